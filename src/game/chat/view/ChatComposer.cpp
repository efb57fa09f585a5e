/*
 * Gathers typed text, faces and item links in one input field and turns them into a line for the
 * current channel. Typed texts and battle reports share one send path: it checks pause and
 * membership, starts the pause, and then either dispatches the line on the game bus or hands a
 * spam text back as a local echo. After that the field is emptied and the text is kept for recall
 * with the arrow keys.
 */
#include "game/chat/view/ChatComposer.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/chat/chatMarkup.hpp"
#include "game/chat/itemTokens.hpp"
#include "game/chat/view/HornView.hpp"
#include "game/chat/view/chatInput.hpp"
#include "game/role/ownRole.hpp"
#include "platform/Input.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr std::size_t kMostRecalled = 5;
constexpr int kFirstHornColor = 1;

} // namespace

ChatComposer::ChatComposer(double width, double height)
    : input_(chatInput::addField(*this, {0, 0, width, height})) {
    input_->setMaxChars(chatInput::kMostTyped);
    input_->addEventListener(KeyboardEvent::KEY_DOWN, this, &ChatComposer::onKeyDown);

    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addWeakEventListener(EventName::SEND_GOOD, this, &ChatComposer::insertItem);
    bus.addWeakEventListener(EventName::CHAT_SEND_BEASTFIGHTING_RECORD, this, &ChatComposer::sendReport);
}

void ChatComposer::setInputText(std::string_view text) {
    chatInput::focus(*input_);
    chatInput::replaceAll(*input_, text);
}

void ChatComposer::focusInput() {
    chatInput::focus(*input_);
}

void ChatComposer::insertFace(const std::string& faceName) {
    if (input_->length() < chatInput::kMostTyped) {
        chatInput::insertAtCaret(*input_, faceName);
    }
}

void ChatComposer::insertItem(const ItemLink& item) {
    ItemTokenRegistry& tokens = ItemTokenRegistry::getInstance();
    tokens.alignCounters();
    if (input_->length() <= chatInput::kMostTyped && itemsInserted_ < chatInput::kMostItemsASend) {
        chatInput::insertAtCaret(*input_, tokens.add(item, tokens.INDEX));
        ++itemsInserted_;
    }
}

void ChatComposer::onKeyDown(const KeyboardEvent& event) {
    if (chatInput::takesEnter(event)) {
        sendMessage();
    } else if (event.keyCode == KeyCode::UP || event.keyCode == KeyCode::DOWN) {
        event.preventDefault();
        recall(event.keyCode == KeyCode::UP ? -1 : 1);
    }
}

void ChatComposer::recall(int step) {
    const int count = static_cast<int>(inputMessageHistroy_.size());
    if (count == 0 || (step > 0 && !currentHistroyMessageIndex_)) {
        return;
    }
    // No index yet counts as one past the newest. With three texts kept, Up gives 3 - 1 = 2,
    // further Ups give 1 and 0, where it stays; Down climbs back to 2 and stops there.
    const int index = std::clamp(currentHistroyMessageIndex_.value_or(count) + step, 0, count - 1);
    currentHistroyMessageIndex_ = index;
    chatInput::replaceAll(*input_, inputMessageHistroy_[index]);
}

void ChatComposer::sendMessage() {
    const std::string text = text::trim(input_->text());
    // The checks stop at the first refusal, so the player gets one message at most, and no pause
    // starts for a text that stays in the field.
    if (text.empty() || coolDownRefuses() || membershipRefuses()) {
        return;
    }
    // Started before the sending, so a text that ends as a spam echo costs the pause too.
    if (channel != ChannelType::WORLD) {
        (channel == ChannelType::SPEAKING_TUBE ? hornCoolDown_ : otherCoolDown_).start();
    }
    send(chatMarkup::typedText(text));

    setInputText("");
    // Recall brings back the trimmed text as typed, without the markup given to `send`. A sixth
    // text pushes out the oldest.
    inputMessageHistroy_.push_back(text);
    if (inputMessageHistroy_.size() > kMostRecalled) {
        inputMessageHistroy_.pop_front();
    }
    currentHistroyMessageIndex_.reset();
    itemsInserted_ = 0;
}

void ChatComposer::sendReport() {
    const SendCoolDown& pause = channel == ChannelType::SPEAKING_TUBE ? hornCoolDown_ : otherCoolDown_;
    // Asks `running()` rather than `refuses()`, so that this toast replaces the general waiting
    // message. Unlike a refused typed text, the report is cleared from the field.
    if (channel != ChannelType::WORLD && pause.running()) {
        toast("您发言太快了，请稍后再展示战报");
        setInputText("");
        itemsInserted_ = 0;
        return;
    }
    sendMessage();
}

bool ChatComposer::coolDownRefuses() const {
    if (channel != ChannelType::SPEAKING_TUBE) {
        return channel != ChannelType::WORLD && otherCoolDown_.refuses();
    }
    // Tested before the pause, so a player without horns gets this notice even while the pause
    // runs.
    if (HornView::hornsInBag() <= 0) {
        raiseSystemMessage("传音符个数不足，请购买！");
        GameDispatcher::getInstance().dispatchEvent(ChatEvent::SHOW_UI_HORN);
        return true;
    }
    return hornCoolDown_.refuses();
}

bool ChatComposer::membershipRefuses() const {
    const PlayerBaseVo& self = ownRole();
    if (channel == ChannelType::TEAM_GROUP && self.team <= 0) {
        raiseSystemMessage("您还没加入任何队伍！");
    } else if (channel == ChannelType::FACTION_INFO && self.bangID <= 0) {
        raiseSystemMessage("您还没加入任何帮派！");
    } else if (channel == ChannelType::HORDE && self.realm == ChatString::kNoRealm) {
        raiseSystemMessage("您还没加入任何阵营！");
    } else {
        return false;
    }
    return true;
}

void ChatComposer::send(const std::string& text) {
    std::string content = ItemTokenRegistry::getInstance().expandForChannel(withoutBlockWords(text));
    // Scored on the text before stars and item expansion, so a starred word still counts. The echo
    // shows the content that would have been sent.
    if (spamScore(text) >= kSpamScore) {
        dispatchEvent(LOCAL_ECHO, ownEcho(channel, std::move(content), "FFF000"));
        return;
    }
    ChatSend line{.channel = channel, .content = std::move(content)};
    if (channel == ChannelType::SPEAKING_TUBE) {
        line.color = kFirstHornColor;
    }
    GameDispatcher::getInstance().dispatchEvent(ChatEvent::CHAT_WORLD, line);
}

} // namespace korivan
