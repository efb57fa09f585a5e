/*
 * Lays the slot clips out on an arc, one page visible at a time, and turns drops and number keys
 * into calls on the shortcut model and its entries. init subscribes to the model; initShort takes
 * the clips later, and until then slot events find no slot and do nothing. A change in the model
 * comes back as an event that rebuilds the slot's icon or only its count, so addItem writes to the
 * model and draws nothing itself.
 */
#include "game/hud/view/ShortCutView.hpp"

#include "display/Graphics.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/hud/ShortCutController.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/hud/useShortCut.hpp"
#include "game/hud/view/ShortCutBtn.hpp"
#include "game/hud/view/ShortCutItem.hpp"
#include "game/role/ownRole.hpp"
#include "ui/place.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

/// The top left corners of the places on the arc.
constexpr Point kPlaces[ShortCutView::kSlotsOnPage] = {
    {310, 210}, {305, 290}, {285, 365}, {210, 385}, {130, 390}};
constexpr Point kIconPlace{-5, -11};
constexpr Point kPageButtonPlace{338, 410};
constexpr Point kPageNumberPlace = kPageButtonPlace + Point(0, 10);
constexpr int kKeysInRow = 8;
/// How far either side of the line of the arc's places a tap belongs to the bar: a little more than a slot's
/// ring, so that a finger that lands between two slots, or just misses one, reaches no one in the world
/// beneath.
constexpr double kArcReach = 34;

} // namespace

ShortCutView::ShortCutView() = default;
ShortCutView::~ShortCutView() = default;

void ShortCutView::init() {
    layer1->setMouseEnabled(false);
    Instances::provide<IShortcutDropTarget>(this);
    ShortListManage& model = ShortListManage::getInstance();
    model.addEventListener(ShortListManage::SLOT_CHANGED, this, &ShortCutView::updata);
    model.addEventListener(ShortListManage::COUNT_CHANGED, this, &ShortCutView::updataNumber);
}

void ShortCutView::initShort(const Ref<Sprite>& shortcutClip) {
    // A second call would double the slots and their buttons.
    if (!slots_.empty()) {
        return;
    }
    for (int slot = 0; slot < ShortListManage::kSlotCount; ++slot) {
        const auto clip = shortcutClip->child<Sprite>(fmt::format("__short_{}", slot + 1));
        slots_.push_back({.clip = clip, .button = make<ShortCutBtn>(slot, clip)});
        // The slot must be in the list by now, as updata passes over an index beyond its end.
        updata(slot);
    }
    takeTapsAlongTheArc(*shortcutClip);
    addPageButton();
    // Steps from -1 to page 0. It follows addPageButton so that the page number has a field to
    // appear in.
    changePage();
    Stage::getInstance().addEventListener(KeyboardEvent::KEY_DOWN, this, &ShortCutView::onKey);
}

void ShortCutView::takeTapsAlongTheArc(Sprite& shortcutClip) {
    // One band from each place to the next, about the gap between their slots, which take their own boxes.
    const Point half(kSlotSize / 2, kSlotSize / 2);
    for (int place = 0; place + 1 < kSlotsOnPage; ++place) {
        const Point from = kPlaces[place] + half;
        const Point to = kPlaces[place + 1] + half;
        const Point along = to - from;
        const double length = std::hypot(along.x, along.y);
        // A vector at right angles to the band, kArcReach long. The middles of places 0 and 1 are
        // (340, 240) and (335, 320), so along is (-5, 80), its length about 80.2 and across about
        // (-33.9, -2.1); the band is 68 wide.
        const Point across(-along.y / length * kArcReach, along.x / length * kArcReach);
        const auto piece = make<Sprite>();
        piece->setName("shortCutArc");
        piece->graphics()
            .beginFill(0, 0)
            .moveTo(from.x + across.x, from.y + across.y)
            .lineTo(to.x + across.x, to.y + across.y)
            .lineTo(to.x - across.x, to.y - across.y)
            .lineTo(from.x - across.x, from.y - across.y)
            .lineTo(from.x + across.x, from.y + across.y)
            .endFill();
        // Beneath the slots and the page button, which take their own taps.
        shortcutClip.addChildAt(piece, 0);
    }
}

void ShortCutView::addPageButton() {
    pageButton_ = placeSymbol(*layer1, "SkillChangePageButton", kPageButtonPlace.x, kPageButtonPlace.y);
    pageButton_->setName("SkillChangePageButton");
    onTap(pageButton_, {this, [] { ShortCutController::getInstance().changePage(); }});
    pageNumber_ =
        placeSymbol<TextField>(*layer1, "shortCutPageNumber", kPageNumberPlace.x, kPageNumberPlace.y);
    // The number is added after the button and starts 10 below its corner, so it could otherwise
    // take taps meant for the button.
    pageNumber_->setMouseEnabled(false);
}

void ShortCutView::changePage() {
    page_ = (page_ + 1) % kPageCount;
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        // Slot 7 belongs to page 7 / 5 = 1 and stands at place 7 % 5 = 2, which is (285, 365).
        // Slots of the other pages are hidden and moved to the origin.
        const bool shown = slot / kSlotsOnPage == page_;
        slots_[slot].clip->setVisible(shown);
        slots_[slot].clip->move(shown ? kPlaces[slot % kSlotsOnPage] : Point());
    }
    if (pageNumber_) {
        pageNumber_->setText(std::to_string(page_ + 1));
    }
}

void ShortCutView::addItem(int slot, int kind, int id) {
    ShortListManage::getInstance().addItem(slot, kind, id);
}

bool ShortCutView::hasSlot(int slot) const {
    return slot >= 0 && slot < std::ssize(slots_);
}

Ref<ShortCutItem> ShortCutView::iconOf(int slot) const {
    return hasSlot(slot) ? slots_[slot].icon : nullptr;
}

void ShortCutView::updata(int slot) {
    if (!hasSlot(slot)) {
        return;
    }
    Slot& shown = slots_[slot];
    // The icon leaves the slot before it is disposed, so iconOf does not hand it out meanwhile,
    // and a slot that the model has emptied stays without one.
    if (const Ref<ShortCutItem> old = std::exchange(shown.icon, nullptr)) {
        old->dispose();
    }
    ShortListManage& model = ShortListManage::getInstance();
    if (model.getShortCut(slot)) {
        shown.icon = place<ShortCutItem>(*shown.clip, kIconPlace.x, kIconPlace.y, slot);
    }
    if (model.isAutoUseSkill()) {
        model.setIsAutoUseSkill(true);
    }
}

void ShortCutView::updataNumber(int slot) {
    if (const Ref<ShortCutItem> icon = iconOf(slot)) {
        icon->showCount();
    }
}

void ShortCutView::updateTip() {
    for (const Slot& slot : slots_) {
        if (slot.icon) {
            slot.icon->updateTip();
        }
    }
}

void ShortCutView::shortIndex(int slot) {
    if (const Ref<ShortInfoVo> entry = ShortListManage::getInstance().getShortCut(slot)) {
        useShortCut(*entry);
    }
}

std::optional<int> ShortCutView::slotAt(Point stagePoint) const {
    constexpr Rect box{0, 0, kSlotSize, kSlotSize};
    for (int slot = 0; slot < std::ssize(slots_); ++slot) {
        const Sprite& clip = *slots_[slot].clip;
        // The point is brought into the clip's own coordinates, so the 60 x 60 box holds at
        // whatever scale the bar is shown. Hidden slots must be passed over, since they lie
        // together at the origin.
        if (clip.visible() && box.contains(clip.globalToLocal(stagePoint))) {
            return slot;
        }
    }
    return std::nullopt;
}

std::optional<double> ShortCutView::leftOfSlots() const {
    std::optional<double> left;
    for (const Slot& slot : slots_) {
        if (slot.clip->isShown()) {
            const double x = slot.clip->stageBounds().left();
            left = left ? std::min(*left, x) : x;
        }
    }
    return left;
}

bool ShortCutView::isPageButtonAt(Point stagePoint) const {
    // A slot wins where it overlaps the button's bounds, so no point counts as both.
    return pageButton_ && !slotAt(stagePoint) && pageButton_->stageBounds().contains(stagePoint);
}

void ShortCutView::onKey(const KeyboardEvent& event) {
    const int key = event.keyCode - '1';
    // The key 3 gives slot 2, and with Shift slot 10. Shift with 8 gives 15, one past the last
    // slot, which hasSlot turns away.
    const int slot = key + (event.shiftKey ? kKeysInRow : 0);
    if (key < 0 || key >= kKeysInRow || !hasSlot(slot) || event.isRepeat) {
        return;
    }
    // A digit typed into a text field must not use a slot as well.
    const bool isTyping = static_cast<bool>(Stage::getInstance().focus().as<TextField>());
    if (keyBoardEnable && !isTyping && !PopUpManager::hasModal() && ownRole().hp() > 0) {
        shortIndex(slot);
    }
}

} // namespace korivan
