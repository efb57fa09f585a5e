/*
 * Puts notice icons on the message layer and keeps them in one list per kind. A tap runs the
 * icon's action first and then raises LOVE_NOTIFY_COMPLETE on the icon, which makes LoveNotify
 * take it off the screen, out of its list and dispose of it. removeElf does the same clearing
 * without a tap, so the action is not run. Icons are placed from the right and bottom edges and
 * placed again when the screen size changes.
 */
#include "game/dating/view/LoveNotify.hpp"

#include "core/GameDispatcher.hpp"
#include "display/events.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kAboveBottom = 200;
constexpr std::size_t kMostRelations = 1;
constexpr std::size_t kMostElves = 2;

struct KindLook {
    const char* symbol;
    const char* name;
    double fromRight;
};

constexpr KindLook kRelation{"love_relation", "loveRelationNotice", 450};
constexpr KindLook kSweet{"love_sweetheart", "loveSweetNotice", 420};
constexpr KindLook kElf{"love_elf", "loveElfNotice", 390};

} // namespace

LoveIcon::LoveIcon(std::string_view symbol) {
    picture_ = placeSymbol(*this, symbol);
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, &LoveIcon::onTap);
}

void LoveIcon::setTips(const std::string& text) {
    if (!tips_) {
        tips_ = ToolTipManager::getInstance().setToolTip(this, text);
    } else {
        tips_->setTips(text);
    }
}

// The action runs while the icon is still on screen and listed. The local reference keeps the icon
// alive, since the listener of the closing event drops the one in the list. The click listener
// goes before that event, so a further click cannot run the action again.
void LoveIcon::onTap() {
    const Ref<LoveIcon> keep = this;
    if (action_) {
        action_(*this);
    }
    removeEventListener(MouseEvent::CLICK, this, &LoveIcon::onTap);
    dispatchEvent(LoveNotify::LOVE_NOTIFY_COMPLETE, this);
}

void LoveIcon::dispose() {
    removeEventListeners(this);
    action_ = {};
    if (tips_) {
        tips_->dispose();
        tips_ = {};
    }
    if (picture_) {
        removeChild(picture_);
        picture_ = {};
    }
    Sprite::dispose();
}

void LoveNotify::init() {
    bus().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this, [this] { placeAll(); });
}

// While one relation icon is waiting, a further notice is dropped without a sign to the caller,
// and its callback never runs.
void LoveNotify::addRelation(const std::string& text, Callback<LoveIcon&> callback) {
    if (relations_.size() < kMostRelations) {
        add(Kind::Relation, text, std::move(callback));
    }
}

void LoveNotify::addSweet(const std::string& text, Callback<LoveIcon&> callback) {
    add(Kind::Sweet, text, std::move(callback));
}

void LoveNotify::addElf(const std::string& text, Callback<LoveIcon&> callback) {
    if (elves_.size() < kMostElves) {
        add(Kind::Elf, text, std::move(callback));
    }
}

void LoveNotify::removeElf() {
    if (elves_.empty()) {
        return;
    }
    // A copy of the reference, because erasing the list entry would otherwise release the icon
    // before it is cleaned up. New icons are added at the back, so the front is the oldest.
    const Ref<LoveIcon> oldest = elves_.front();
    elves_.erase(elves_.begin());
    oldest->removeEventListeners(this);
    oldest->removeFromParent();
    oldest->dispose();
}

void LoveNotify::add(Kind kind, const std::string& text, Callback<LoveIcon&> callback) {
    const KindLook& look = kind == Kind::Relation ? kRelation : kind == Kind::Sweet ? kSweet : kElf;
    const auto icon = make<LoveIcon>(look.symbol);
    icon->setName(look.name);
    icon->setTips(text);
    icon->setAction(std::move(callback));
    icon->addEventListener(LOVE_NOTIFY_COMPLETE, this,
                           [this, kind](LoveIcon* tapped) { onTapped(kind, tapped); });
    place(kind, *icon);
    LayerManager::msgLayer()->addChild(icon);
    listOf(kind).push_back(icon);
}

std::vector<Ref<LoveIcon>>& LoveNotify::listOf(Kind kind) {
    return kind == Kind::Relation ? relations_ : kind == Kind::Sweet ? sweets_ : elves_;
}

// Icons of one kind share one spot. On a stage 1000 wide and 600 high, a relation icon goes to
// 550, a sweet one to 580 and an elf to 610, all at y 400.
void LoveNotify::place(Kind kind, LoveIcon& icon) const {
    const KindLook& look = kind == Kind::Relation ? kRelation : kind == Kind::Sweet ? kSweet : kElf;
    icon.move(StageProxy::width() - look.fromRight, StageProxy::height() - kAboveBottom);
}

void LoveNotify::onTapped(Kind kind, LoveIcon* icon) {
    const Ref<LoveIcon> keep = icon;
    icon->removeEventListeners(this);
    icon->removeFromParent();
    // The kind was captured when the icon was added, so just that list is searched.
    std::erase(listOf(kind), keep);
    icon->dispose();
}

void LoveNotify::placeAll() {
    for (const Kind kind : {Kind::Relation, Kind::Sweet, Kind::Elf}) {
        for (const Ref<LoveIcon>& icon : listOf(kind)) {
            place(kind, *icon);
        }
    }
}

} // namespace korivan
