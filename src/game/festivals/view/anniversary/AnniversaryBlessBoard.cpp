/*
 * Shows the wishes of players in a scrolling list and lets the player write one and attach an item
 * to it. setBlessData rebuilds the list from a server reply. The item is chosen elsewhere and
 * comes back through the CHOOSE_BLESS_GOOD event, and its id is kept until the choice is cleared.
 * Sending checks the text, then the item, and passes both on in a SEND_MY_BLESS event. Hiding the
 * board clears the text and the item.
 */
#include "game/festivals/view/anniversary/AnniversaryBlessBoard.hpp"

#include "base/text.hpp"
#include "core/BlockWordHelper.hpp"
#include "core/GameDispatcher.hpp"
#include "core/Tools.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/anniversary/BlessWordsItem.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr double kDragWidth = 666;
constexpr double kDragHeight = 48;
constexpr double kListX = 32;
constexpr double kListY = 62;
constexpr double kListWidth = 603;
constexpr double kListHeight = 133;
constexpr double kInputY = 206;
constexpr double kInputHeight = 80;
constexpr double kButtonsY = 296;
constexpr double kWishGap = 5;
/// From the centre of the screen.
constexpr Point kOffset{15, -50};

} // namespace

AnniversaryBlessBoard::AnniversaryBlessBoard() {
    setName("blessBoard");
    placeSymbol(*this, "BlessBoardBG");
    const auto dragStrip = placeSymbol<Sprite>(*this, "blessBoardDragStrip", 0, 0, kDragWidth, kDragHeight);
    // Only the strip starts a drag, so pressing in the list or the input does not move the board.
    dragStrip->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { startDrag(); });
    dragStrip->addEventListener(MouseEvent::MOUSE_UP, this, [this] { stopDrag(); });
    // Added after the drag strip, which it overlaps, so that it lies on top and receives its own
    // clicks.
    const auto close = placeSymbol(*this, "BlessCloseBtn", kDragWidth - 44, 8);
    close->setName("blessCloseBtn");
    onTap(close, {this, [this] { setIsPop(false); }});
    setCloseButton(close);

    pane_ = korivan::place<CustomVScrollPane>(*this, kListX, kListY, kListWidth, kListHeight);
    pane_->setContent(make<ScrollPaneContent>());
    // The scroll bar is hidden below, so the wheel is what moves the list.
    pane_->addedStageWheelEventListener();
    pane_->verticalScrollBar()->setVisible(false);

    input_ = addLabel(*this, "",
                      {.x = kListX,
                       .y = kInputY,
                       .width = kListWidth,
                       .size = 14,
                       .bold = true,
                       .wrap = true,
                       .name = "blessInput"});
    // A label is made for display, so typing, mouse input and selection are switched on one by
    // one.
    input_->setType(TextFieldType::INPUT);
    input_->setMouseEnabled(true);
    input_->setSelectable(true);
    // Automatic sizing has to be off for the fixed height to hold; otherwise the field would
    // follow its text.
    input_->setAutoSize(TextFieldAutoSize::NONE);
    input_->setHeight(kInputHeight);
    input_->setBorder(true);
    input_->setBorderColor(0xFFFFFF);
    input_->setMaxChars(kMostCharacters);
    input_->setMultiline(true);

    addButton(*this, "发送祝福", {.x = kListX, .y = kButtonsY, .name = "sendBless"},
              {this, &AnniversaryBlessBoard::onClickSendBlessHandler});
    addButton(*this, "祈愿物品", {.x = kListX + 100, .y = kButtonsY, .name = "chooseBlessGood"},
              {this, [] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_BLESS_GOODBOARD); }});
    // Shows "无" as long as chosenGood_ is 0; clearChose restores that pair together.
    itemLabel_ = addHtmlLabel(
        *this, "无",
        {.x = kListX + 195, .y = kButtonsY + 8, .width = 200, .size = 15, .name = "blessGoodLabel"});
    addButton(*this, "刷新", {.x = kListX + kListWidth - 83, .y = kButtonsY, .name = "refreshBless"},
              {this, [] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_BLESS_WORDSBOARD); }});

    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addEventListener(EventName::CHOOSE_BLESS_GOOD, this,
                         &AnniversaryBlessBoard::onChooseBlessGoodHandler);
    // Centres the board again whenever the screen size changes; the direct call below does it for
    // the first time.
    bus.addEventListener(EventName::SCREENSIZE_CHANGE, this, &AnniversaryBlessBoard::place);
    place();
}

AnniversaryBlessBoard::~AnniversaryBlessBoard() = default;

// Rounds the centred position down to whole pixels before the offset is added. On a stage 1001
// wide, a board 666 wide gets 167 + 15 = 182 as its x.
void AnniversaryBlessBoard::place() {
    move(std::floor((StageProxy::width() - width()) / 2) + kOffset.x,
         std::floor((StageProxy::height() - height()) / 2) + kOffset.y);
}

void AnniversaryBlessBoard::setBlessData(const std::vector<SCMD30016Node>& wishes) {
    const Ref<ScrollPaneContent>& content = pane_->content();
    // The member is emptied before the loop, so wishes_ does not hold items already disposed of.
    // Each item owns a tooltip, which is why it is disposed of and not just dropped from the pane.
    for (const Ref<BlessWordsItem>& wish : std::exchange(wishes_, {})) {
        wish->dispose();
    }
    content->clear();
    if (wishes.empty()) {
        return;
    }
    for (const SCMD30016Node& wish : wishes) {
        const auto item = make<BlessWordsItem>(BlessReceiveWordsNode{
            .a_name = wish.a_name, .b_blesswords = wish.b_blesswords, .c_goodId = wish.c_goodId});
        content->addRow(item, kWishGap);
        // Kept beside the pane's own row so that the next call can dispose of the items.
        wishes_.push_back(item);
    }
    // Runs after the last row, when the content has its full height.
    pane_->update();
}

void AnniversaryBlessBoard::clearChose() {
    chosenGood_ = 0;
    words_.clear();
    input_->setText("");
    itemLabel_->setHtmlText("无");
}

// Hiding clears the choice first, then takes the board out of the pop-up manager and off its
// parent. The close button comes through here as well.
void AnniversaryBlessBoard::setIsPop(bool shown) {
    isPop_ = shown;
    if (shown) {
        PopManage::getInstance().addContainer(this);
    } else {
        clearChose();
        PopManage::getInstance().removeContainer(this);
        removeFromParent();
    }
}

void AnniversaryBlessBoard::onClickSendBlessHandler() {
    const std::string typed = input_->text();
    if (typed.empty()) {
        toast("请先输入祝福语句");
        return;
    }
    // Either check returning true rejects the wish. Both look at the text as typed, before it is
    // trimmed.
    if (Tools::checkHanEnNum(typed) || BlockWordHelper::checkBlockWord(typed)) {
        toast("输入的祝福语句含有非法字符");
        return;
    }
    words_ = text::trim(typed);
    // Nothing is sent without an item. Agreeing only opens the picker, so the player has to press
    // send again after choosing.
    if (chosenGood_ == 0) {
        Alert::show(
            "您还没有选择祈愿物品，是否选择祈愿物品？", "注意", Alert::kQuestion,
            {this, [] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_BLESS_GOODBOARD); }}, {},
            "是", "否");
        return;
    }
    // The input and the chosen item stay as they are after this; clearChose is what resets them.
    GameDispatcher::getInstance().dispatchEvent(EventName::SEND_MY_BLESS,
                                                BlessSendWordNode{.goodId = chosenGood_, .blessMsg = words_});
}

// Keeps the id even if the catalogue has no such item; the label then shows an empty name in the
// colour of quality 0. The closing event goes out last, once the choice is stored.
void AnniversaryBlessBoard::onChooseBlessGoodHandler(int typeId) {
    chosenGood_ = typeId;
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(typeId);
    itemLabel_->setHtmlText("<b><font color='" + GoodsTables::qualityColor(item ? item->color : 0) + "'>" +
                            (item ? item->goods_name : "") + "</font></b>");
    GameDispatcher::getInstance().dispatchEvent(EventName::CLOSE_BLESS_GOODBOARD);
}

} // namespace korivan
