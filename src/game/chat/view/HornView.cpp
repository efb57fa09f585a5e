/*
 * Builds a window in which the player buys horns and writes a line to send. `onSend` checks the
 * bag, the text and the cool-down, then `send` decides whether the line goes out as a world chat
 * event or only comes back as the sender's own echo. The pickers and the item links all work on
 * the one input field, and its text colour is also the colour that is sent. The count on show
 * follows the bag's change events, and drops by one for an own echo in between.
 */
#include "game/chat/view/HornView.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "formats/Pattern.hpp"
#include "game/chat/ChannelType.hpp"
#include "game/chat/ChatController.hpp"
#include "game/chat/ChatMessageModel.hpp"
#include "game/chat/chatMarkup.hpp"
#include "game/chat/itemTokens.hpp"
#include "game/chat/view/ColorList.hpp"
#include "game/chat/view/FacePanel.hpp"
#include "game/chat/view/chatInput.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// Wide enough for the face picker.
constexpr Point kSize{580, 356};
constexpr int kMostBought = 10'000;
/// Below this level anything that looks like a price is taken for an advert.
constexpr int kTrustedLevel = 15;
constexpr std::uint32_t kCaptionColor = 0xF0D890;

} // namespace

int HornView::hornsInBag() {
    return GoodsListManage::getInstance().getGoodsNumByTypeId(HORNID);
}

HornView::HornView() {
    setName("hornWindow");
    setSize(kSize.x, kSize.y);
    setImageTitle("title_horn");
    buildShop();
    buildInput();
    addButton(*this, "发送", {.x = 190, .y = 304}, {this, &HornView::onSend});
    addButton(*this, "关闭", {.x = 307, .y = 304}, {this, [this] { setIsPop(false); }});
    buildPickers();
    // These two calls write into labels that `buildShop` and `buildInput` make, so they must come
    // after both.
    showCount(hornsInBag());
    showRemaining();

    // The shared dispatcher raises this event whether the window is shown or not, so `insertItem`
    // has to check `isPop` itself.
    dispatcher.addWeakEventListener(EventName::SEND_GOOD, this, &HornView::insertItem);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    [this] { showCount(hornsInBag()); });
}

void HornView::buildShop() {
    placeSymbol(*this, "commonBg1", 14, 32, 552, 122);
    placeSymbol(*this, "ImageBg", 70, 62);
    place<PicLoadingContent>(*this, 73.5, 65.5, fmt::format("assets/icon/mallPic/{}.png", HORNID), nullptr,
                             55, 55);

    addLabel(*this, "传音符剩余数量：", {.x = 180, .y = 44, .color = kCaptionColor});
    countLabel_ = addLabel(*this, "", {.x = 312, .y = 44, .name = "count"});

    const Ref<GoodsBasic> horn = GoodsListManage::getInstance().getBasicGood(HORNID);
    addLabel(*this, "单价：", {.x = 180, .y = 76, .color = kCaptionColor});
    const auto price = addLabel(*this, std::to_string(horn ? horn->price : 0), {.x = 232, .y = 76});
    // The icon stands 4 to the right of the price, so the label must have its text before its
    // width is read.
    placeSymbol(*this, "icon_gold", price->x() + price->width() + 4, 77);

    addLabel(*this, "购买数量：", {.x = 180, .y = 112, .color = kCaptionColor});
    quantity_ = place<CustomNumericStepper>(*this, 266, 109);
    quantity_->setName("quantity");
    quantity_->setSize(90, 28);
    quantity_->setMaximum(kMostBought);
    quantity_->setMinimum(1);
    quantity_->setValue(1);
    addButton(*this, "购买", {.x = 370, .y = 105}, {this, &HornView::askToBuy});
}

void HornView::buildInput() {
    placeSymbol(*this, "commonTxtBg1", 14, 162, 552, 92);
    input_ = chatInput::addField(*this, {20, 167, 540, 82});
    input_->setWordWrap(true);
    input_->setMaxChars(chatInput::kMostTyped);
    input_->setTextColor(ColorList::COLOR1);
    input_->addEventListener(TextField::CHANGE, this, &HornView::showRemaining);
    input_->addEventListener(KeyboardEvent::KEY_DOWN, this, [this](const KeyboardEvent& event) {
        if (chatInput::takesEnter(event)) {
            onSend();
        }
    });
    remainingLabel_ = addLabel(*this, "", {.x = 366, .y = 266, .width = 196, .align = TextAlign::Right});
}

void HornView::buildPickers() {
    // Places a picker's button with its caption, and hides the picker until the button is tapped.
    // A tap toggles that one picker and leaves the other as it is.
    const auto addOpener = [this](std::string_view symbol, std::string_view caption, double x,
                                  Sprite* picker) {
        const auto button = placeSymbol(*this, symbol, x, 261);
        button->setName(std::string(symbol));
        addLabel(*this, caption, {.x = x + 35, .y = 266, .color = kCaptionColor});
        onTap(button, {this, [this, picker] {
                           // Made the last child again before it shows, so that it is drawn over
                           // whatever was added to the window after it.
                           addChild(picker);
                           picker->setVisible(!picker->visible());
                       }});
        picker->setVisible(false);
    };

    colors_ = place<ColorList>(*this, 14, 80);
    colors_->addEventListener(ColorList::CLICK_COLOR, this, [this](std::uint32_t color) {
        // The field itself holds the chosen colour: `send` reads it back from there.
        input_->setTextColor(color);
        colors_->setVisible(false);
    });
    addOpener("ColorList_Button", "颜色", 24, colors_.get());

    faces_ = place<FacePanel>(*this, 14, 65);
    faces_->addEventListener(FaceEvent::INSERT_FACE, this, [this](const std::string& faceName) {
        insert(faceName);
        faces_->setVisible(false);
    });
    addOpener("FaceIcon", "表情", 116, faces_.get());
}

// Showing the window reads the count from the bag again, which replaces whatever the echoes have
// subtracted. Hiding it drops the draft and closes both pickers.
void HornView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        showCount(hornsInBag());
        return;
    }
    input_->setText("");
    showRemaining();
    colors_->setVisible(false);
    faces_->setVisible(false);
}

void HornView::showCount(int count) {
    // The floor matters for `onRefreshNumSelfHandler`: an echo at a count of 0 asks for -1, and 0
    // is kept.
    count_ = std::max(count, 0);
    countLabel_->setText(fmt::format("{}个", count_));
}

// Runs on the field's change event, and is called directly wherever this class clears the text or
// inserts into it. A text longer than the limit shows 0, not a negative number.
void HornView::showRemaining() {
    const int remaining = std::max(chatInput::kMostTyped - input_->length(), 0);
    remainingLabel_->setText(StringTool::changeTxt("(还可以输入{0}个字)", remaining));
}

void HornView::insert(std::string_view text) {
    chatInput::insertAtCaret(*input_, text);
    showRemaining();
}

// Registers the item and puts only its token into the text; `send` has the same registry expand
// the token. The item is ignored, without a message, when the window is hidden, the text is over
// the limit, or the allowance for one line is used up. `itemsInserted_` counts insertions since
// the last line was sent.
void HornView::insertItem(const ItemLink& item) {
    if (isPop() && input_->length() <= chatInput::kMostTyped && itemsInserted_ < chatInput::kMostItemsASend) {
        ItemTokenRegistry& tokens = ItemTokenRegistry::getInstance();
        insert(tokens.add(item, tokens.INDEX_HORN));
        ++itemsInserted_;
    }
}

void HornView::askToBuy() {
    const int quantity = number::toInt(quantity_->value());
    if (quantity > RoleManager::getInstance().roleInfo->glod()) {
        Message::show("您的元宝不足，无法购买！");
        return;
    }
    // Nothing is bought until the question's callback runs. It holds the quantity by value, so
    // turning the stepper while the question is open does not change what is ordered.
    Alert::show(StringTool::changeTxt("您确定要购买  {0}个传音符吗", quantity), "", Alert::kQuestion,
                {this, [this, quantity] {
                     dispatcher.dispatchEvent(
                         EventName::BUY_GOOD,
                         {.id = HORNID, .num = quantity, .mallType = 1, .mallSubType = 0});
                 }});
}

// Serves both the button and the Enter key. A line refused for want of horns, for being blank or
// by the cool-down stays in the field, and only an accepted line starts the cool-down and resets
// the item allowance. The focus is set first, so the player can go on typing after a refusal too.
void HornView::onSend() {
    chatInput::focus(*input_);
    // The count shown falls twice for a line whose bag update comes before its echo, so the bag decides.
    if (hornsInBag() <= 0) {
        Message::show("传音符个数不足，请购买！");
        return;
    }
    const std::string text = text::trim(input_->text());
    if (text.empty() || coolDown_.refuses()) {
        return;
    }
    coolDown_.start();
    send(chatMarkup::typedText(text));
    input_->setText("");
    showRemaining();
    itemsInserted_ = 0;
}

// Spam is judged on the text as it came from `onSend`, before the block words are dealt with and
// the item tokens expanded, so neither step can change the verdict. The pattern test applies to
// newcomers alone: a role of level 14 is one, a role of level 15 is not.
void HornView::send(const std::string& text) {
    const bool isNewcomer = ownRole().lev() < kTrustedLevel;
    const bool isSpam =
        spamScore(text) >= kSpamScore || (isNewcomer && ChatMessageModel::filterDataReg().test(text));
    // The block words are dealt with first, so that their filter never runs over the text that the
    // tokens expand to.
    const std::string content = ItemTokenRegistry::getInstance().expandForHorn(withoutBlockWords(text));
    const int color = ColorList::getColorType(input_->textColor());
    if (isSpam) {
        // A line judged to be spam raises no `CHAT_WORLD` event. It is handed to the controller as
        // an own echo, with the colour number turned back into a colour for display.
        ChatController::getInstance().onTubeChatSelf(
            ownEcho(ChannelType::SPEAKING_TUBE, content, ColorList::dencodeColorType(color)));
    } else {
        dispatcher.dispatchEvent(ChatEvent::CHAT_WORLD, {ChannelType::SPEAKING_TUBE, content, color});
    }
}

} // namespace korivan
