/*
 * Shows player rows in a scroll pane and runs the menu that opens on a clicked row. A click marks
 * the row, remembers its data as the selection and puts the menu beside it; a click in the menu
 * then hands the entry's key and that selection to act(). Subclasses override act() for their own
 * keys and pass the rest on to the one here.
 */
#include "game/friends/view/BaseListContainer.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/events.hpp"
#include "game/chat/events.hpp"
#include "game/friends/events.hpp"
#include "game/friends/view/FuncBox.hpp"
#include "game/mail/events.hpp"
#include "game/role/events.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "platform/Desktop.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/confirm.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kRowGap = 2;

} // namespace

BaseListContainer::BaseListContainer(double width, double height) : width_(width), height_(height) {
    pane_ = place<CustomVScrollPane>(*this, 0, 0, width, height, 1);
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    empty_ = addLabel(*this, "",
                      {.y = height / 2 - 20, .width = width, .color = 0xB0A890, .align = TextAlign::Center});
}

void BaseListContainer::setRows(const std::vector<RelationRow>& rows, std::string_view empty) {
    // The menu and the selection belong to the old rows, so both go before the rows do; a menu
    // left open would have nothing to act on.
    removeBox();
    selection_.reset();
    pane_->content()->clear();
    rows_.clear();
    for (const RelationRow& each : rows) {
        const auto row = make<FCellRenderer>(each);
        // The listener holds a plain pointer because it is kept by the row itself: a counted
        // reference there would keep the row alive for good. The reference is made only for the
        // length of the call.
        row->addEventListener(MouseEvent::CLICK, this,
                              [this, row = row.get()] { select(Ref<FCellRenderer>(row)); });
        pane_->content()->addRow(row, kRowGap);
        rows_.push_back(row);
    }
    pane_->update();
    empty_->setText(rows.empty() ? empty : "");
}

void BaseListContainer::setMenu(const std::vector<MenuEntry>& entries, double width) {
    box = make<FuncBox>(width);
    for (const MenuEntry& entry : entries) {
        box->addItem(entry.label, entry.key);
    }
    box->setName("rowMenu");
    box->addEventListener(FuncBox::CLICK, this, [this](const std::string& key) {
        // The menu closes on any entry, even when nothing is selected and no action follows.
        removeBox();
        if (selection_) {
            act(key, *selection_);
        }
    });
}

void BaseListContainer::select(const Ref<FCellRenderer>& row) {
    for (const Ref<FCellRenderer>& each : rows_) {
        each->setSelected(each == row);
    }
    // Set before the check for a menu, so a page without one still records its selection.
    selection_ = row->data();
    if (!box) {
        return;
    }
    // Beside the row's right end, and above it where there is no room below.
    const Point at = globalToLocal(
        row->localToGlobal({FCellRenderer::kWidth - kMenuWidth - 10, FCellRenderer::kHeight - 6}));
    const double height = box->height();
    // The menu may reach 40 below the list before it flips. With a list height of 300, a menu 200
    // high at y 250 would end at 450, past 340, so it moves above the row, overlapping its top
    // edge by 6 just as it overlaps the bottom edge otherwise. The result is never above the
    // list's top.
    box->move(at.x, at.y + height > height_ + 40 ? std::max(0.0, at.y - height - FCellRenderer::kHeight + 12)
                                                 : at.y);
    addChild(box);
}

// May be called at any time: it does nothing without a menu or while the menu is not shown.
void BaseListContainer::removeBox() {
    if (box && contains(box)) {
        removeChild(box);
    }
}

void BaseListContainer::removeAfterAsking(std::string_view question, const RelationRow& row,
                                          const Event<int>& event) {
    // The name is escaped because the question is shown as markup, where a player's name could
    // otherwise be read as tags. The id is copied, as the answer comes after this call has
    // returned.
    askToConfirm(StringTool::changeTxt(question, text::escapeMarkup(row.name)),
                 {this, [this, id = row.id, event] {
                      GameDispatcher::getInstance().dispatchEvent(event, id);
                      reload_();
                  }});
}

// Handles the entries that pages share; an unknown key is ignored.
void BaseListContainer::act(const std::string& key, const RelationRow& row) {
    GameDispatcher& bus = GameDispatcher::getInstance();
    if (key == "privateChat") {
        bus.dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT,
                          {.id = row.id, .name = row.name, .career = row.career, .sex = row.sex});
    } else if (key == "inviteGroup") {
        bus.dispatchEvent(EventName::CCMD_24006, {.id = row.id});
    } else if (key == "requestDeal") {
        bus.dispatchEvent(EventName::CCMD_18000, {row.id, row.name});
    } else if (key == "sendMail") {
        bus.dispatchEvent(EventName::SHOW_UI_WRITEMAIL, {.sender = row.name});
    } else if (key == "checkInfo") {
        bus.dispatchEvent(EventName::SHOW_OTHER_PLAYER, row.id);
    } else if (key == "add2Black") {
        bus.dispatchEvent(EventName::FRIEND_ADD_BLACK, row.id);
    } else if (key == "copyName") {
        Instances::require<Clipboard>().setText(row.name);
    }
}

} // namespace korivan
