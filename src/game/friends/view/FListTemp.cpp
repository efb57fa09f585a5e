/*
 * Shows recent chat partners as rows in a scrolling pane and turns taps on them into bus events. A
 * row draws its own states of hover, selection and flash; the list decides which row is selected.
 * addListItem collects and places the rows, while setDataProvider fills the pane, so a row shows
 * only once it has been given to the latter. Taps are counted while one timer runs, and its end
 * sends the single or double tap.
 */
#include "game/friends/view/FListTemp.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/Shape.hpp"
#include "display/events.hpp"
#include "game/friends/events.hpp"
#include "platform/Timer.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace korivan {
namespace {

constexpr std::uint32_t kOver = 0x2E5662;
constexpr std::uint32_t kFrame = 0x23C8E6;
constexpr double kCorner = 8;
constexpr double kIconSize = 30;
constexpr int kLastCareer = 5;
constexpr std::uint32_t kText = 0xFFE9A0;
constexpr std::uint32_t kFlashText = 0xFFFF00;

} // namespace

FListElementTemp::FListElementTemp() {
    back_ = add<Shape>();
    icon_ = place<Sprite>(*this, 4, (kHeight - kIconSize) / 2);
    text_ = addHtmlLabel(*this, "", {.x = 40, .y = 8, .width = kWidth - 42, .size = 14, .color = kText});
    // This invisible fill spans the whole row, because back_ stays empty while the row is neither
    // hovered nor selected.
    graphics().fillRect({0, 0, kWidth, kHeight}, 0, 0);
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(MouseEvent::ROLL_OVER, this, [this] {
        over_ = true;
        drawBack();
    });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] {
        over_ = false;
        drawBack();
    });
}

void FListElementTemp::setProperty(const StrangerVo& entry) {
    vo_ = entry;
    setName("stranger" + number::toText(vo_.id));
    icon_->removeChildren();
    // A career or sex that the server should never send leaves the icon empty.
    if (vo_.professional >= 1 && vo_.professional <= kLastCareer && (vo_.sex == 1 || vo_.sex == 2)) {
        placeSymbol(*icon_, fmt::format("professional_temp_icon{}{}", vo_.professional, vo_.sex), 0, 0,
                    kIconSize, kIconSize);
    }
    // The field reads markup, so the name is escaped first; otherwise a name with a tag in it
    // would be laid out as formatting.
    text_->setHtmlText(StringTool::changeTxt("{0}({1}级){2}", text::escapeMarkup(vo_.name), vo_.level,
                                             FriendConst::VIP.at(2)));
}

void FListElementTemp::setFlash(bool on) {
    if (on) {
        glow_.beginGlow(text_);
    } else {
        glow_.endGlow();
    }
    flashing_ = on;
    // The glow leaves no mark in this look, so the line lights up while the partner's lines wait.
    text_->setColor(on ? kFlashText : kText);
}

void FListElementTemp::setSelected(bool selected) {
    selected_ = selected;
    drawBack();
}

void FListElementTemp::drawBack() {
    Graphics& back = back_->graphics();
    back.clear();
    // Selection wins over hover. The frame is inset by half its one-unit line, so the stroke stays
    // inside the row: the left edge at 0.5 covers 0 to 1, the right one at 177.5 covers 177 to
    // 178.
    if (selected_) {
        back.lineStyle(1, kFrame).drawRect(0.5, 0.5, kWidth - 1, kHeight - 1);
    } else if (over_) {
        back.beginFill(kOver).drawRoundRect(0, 0, kWidth, kHeight, kCorner).endFill();
    }
}

FListTemp::FListTemp() {
    setName("strangerList");
    pane_ = place<CustomVScrollPane>(*this, 0, 0, kPaneWidth, kPaneHeight, 1);
    pane_->setContent(make<ScrollPaneContent>());
    pane_->setDotVisiable(false);
    pane_->verticalScrollBar()->setVisible(false);
    pane_->addedStageWheelEventListener();
    tapTimer_ = make<Timer>(kTapWindow, 1);
    tapTimer_->onComplete({this, &FListTemp::tapsCounted});
}

void FListTemp::addListItem(const Ref<FListElementTemp>& row) {
    const int id = row->vo().id;
    if (std::ranges::any_of(elements_,
                            [id](const Ref<FListElementTemp>& each) { return each->vo().id == id; })) {
        return;
    }
    row->setY(height_);
    // The row joins elements_ before the event goes out, so that a listener that looks it up by id
    // finds it.
    elements_.push_back(row);
    // The HUD passes this on, and it comes back to switch the row's flash on before this returns.
    GameDispatcher::getInstance().dispatchEvent(EventName::FRIEND_PRIVATE_CHAT_FLASH_GLOW, id);
    // The handler holds a bare pointer: a counted reference to the row inside the row's own
    // listener would keep it alive for good.
    row->addEventListener(MouseEvent::CLICK, this,
                          [this, row = row.get()] { tapped(Ref<FListElementTemp>(row)); });
    height_ += FListElementTemp::kHeight;
}

void FListTemp::setDataProvider(const std::vector<Ref<FListElementTemp>>& rows) {
    pane_->content()->clear();
    for (const Ref<FListElementTemp>& row : rows) {
        pane_->content()->addRow(row);
    }
    pane_->update();
}

void FListTemp::tapped(const Ref<FListElementTemp>& row) {
    if (selectedElement_) {
        selectedElement_->setSelected(false);
    }
    selectedElement_ = row;
    row->setSelected(true);
    // The first tap alone starts the timer, and later ones don't extend it: taps at 0 and 200 ms
    // make a double, at 0 and 300 ms two singles.
    if (taps_++ == 0) {
        tapTimer_->reset();
        tapTimer_->start();
    }
}

void FListTemp::tapsCounted() {
    // Zeroed before the events, so a tap during them begins a new count.
    const int taps = std::exchange(taps_, 0);
    GameDispatcher& bus = GameDispatcher::getInstance();
    if (taps < 2) {
        bus.dispatchEvent(EventName::FLIST_ITEM_CLICK);
    } else if (selectedElement_) {
        bus.dispatchEvent(EventName::FLIST_ITEM_DOUBLE_CLICK, selectedElement_->vo().id);
    }
}

} // namespace korivan
