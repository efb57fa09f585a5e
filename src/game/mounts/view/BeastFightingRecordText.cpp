/*
 * Shows one fight record as a single clipped line that widens over a dark background while the
 * pointer is on it. setRecord stores a copy and redraws the text with two links at its end; onLink
 * splits a pressed link's text at the commas and chooses the action by the number of parts.
 * revertEvents and maskEvents switch both the rollover and the links on and off through
 * listening_, which starts off, so a new record does not react until revertEvents is called.
 */
#include "game/mounts/view/BeastFightingRecordText.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Shape.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "display/text/TextField.hpp"
#include "display/text/markup.hpp"
#include "game/chat/ChatController.hpp"
#include "game/chat/events.hpp"
#include "game/items/events.hpp"
#include "game/mounts/BeastFightingModel.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "net/send.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kTipOffset = 2;
constexpr double kPad = 4;
constexpr std::string_view kReportName = "【战报】";

/// Replaces the first `count` occurrences of `from`.
void replaceFirst(std::string& text, std::string_view from, std::string_view to, int count) {
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) {
        at = text.find(from, at);
        if (at == std::string::npos) {
            return;
        }
        text = text.substr(0, at) + std::string(to) + text.substr(at + from.size());
        // The search goes on behind the inserted text, so a replacement that itself contains the
        // searched text is not replaced again.
        at += to.size();
    }
}

} // namespace

BeastFightingRecordText::BeastFightingRecordText() {
    setName("beastFightingRecord");
    text_ =
        addHtmlLabel(*this, "", {.width = textWidth_, .size = 12}, {this, &BeastFightingRecordText::onLink});
    text_->setWordWrap(false);
    text_->setSelectable(false);
}

void BeastFightingRecordText::setTextWidth(double width) {
    textWidth_ = width;
    text_->setWidth(width);
}

void BeastFightingRecordText::setRecord(const BeastFightingRecordSCMD* record) {
    // Null keeps the earlier record and its text.
    if (record == nullptr) {
        return;
    }
    record_ = *record;
    redraw();
}

void BeastFightingRecordText::redraw() {
    // Each link carries three parts: the record's id, a 0 that onLink does not read, and the
    // action. Record 57 gives "57,0,1" for the replay and "57,0,2" for the post. The detail goes
    // in unescaped because its own markup and links must keep working.
    const int id = record_->b_recordID;
    text_->setHtmlText(fmt::format("{}<font color='#e8ef38'><u><a href='event:{},0,1'>战报</a></u> "
                                   "<u><a href='event:{},0,2'>展示</a></u></font>",
                                   record_->a_detail, id, id));
    // Back to the fixed width, so that long text is clipped until the pointer rolls over it.
    text_->setAutoSize(TextFieldAutoSize::NONE);
    text_->setWidth(textWidth_);
}

void BeastFightingRecordText::revertEvents() {
    // Makes repeated calls harmless: the listeners are added once.
    if (listening_) {
        return;
    }
    listening_ = true;
    addEventListener(MouseEvent::ROLL_OVER, this, &BeastFightingRecordText::onOver);
    addEventListener(MouseEvent::ROLL_OUT, this, &BeastFightingRecordText::onOut);
}

void BeastFightingRecordText::maskEvents() {
    listening_ = false;
    removeEventListener(MouseEvent::ROLL_OVER, this, &BeastFightingRecordText::onOver);
    removeEventListener(MouseEvent::ROLL_OUT, this, &BeastFightingRecordText::onOut);
}

void BeastFightingRecordText::onOver(const MouseEvent& /*event*/) {
    // The field must grow to its full text before the background is measured from it below.
    text_->setAutoSize(TextFieldAutoSize::LEFT);
    if (!background_) {
        background_ = make<Shape>();
    }
    background_->graphics()
        .clear()
        .beginFill(0x000000, 0.8)
        .drawRoundRect(0, 0, text_->width() + 2 * kPad, text_->height() + 2 * kPad, 10, 10);
    background_->move(-kPad, -kPad);
    // Index 0 puts the background behind the text.
    addChildAt(background_, 0);
}

void BeastFightingRecordText::onOut(const MouseEvent& /*event*/) {
    text_->setAutoSize(TextFieldAutoSize::NONE);
    text_->setWidth(textWidth_);
    if (background_) {
        background_->removeFromParent();
    }
}

void BeastFightingRecordText::onLink(const TextEvent& link) {
    // The link callback belongs to the text field and stays attached when maskEvents runs, so
    // masking has to be tested here.
    if (!listening_) {
        return;
    }
    const std::vector<std::string> parts = text::split(link.text, ",");
    const Point pointer = Stage::getInstance().pointer();
    GameDispatcher& bus = GameDispatcher::getInstance();
    // One part is a player's id, from a name in the detail; two parts are a goods id and its
    // owner; three parts are this record's own replay and post links.
    if (parts.size() == 1) {
        bus.dispatchEvent(EventName::SHOW_OTHER_PLAYER, number::parseInt(parts[0]));
    } else if (parts.size() == 2) {
        bus.dispatchEvent(EventName::VIEW_GOOD, {.goodsID = number::parseInt(parts[0]),
                                                 .playerID = number::parseInt(parts[1]),
                                                 .type = HorseManager::HORSE_CHAT_SHOW_TYPE,
                                                 .sitPoint = {pointer.x + kTipOffset, pointer.y}});
    } else if (parts.size() == 3 && parts[2] == "1") {
        send(16047, CCMD16047{number::parseInt(parts[0])});
    } else if (parts.size() == 3 && parts[2] == "2") {
        post();
    }
}

void BeastFightingRecordText::post() {
    BeastFightingModel& model = BeastFightingModel::getInstance();
    // The flag lives in the model, so a post from one record also holds back the posts of the
    // others.
    if (model.sendingFightingRecord()) {
        toast("请不要那么频繁展示战报");
        return;
    }
    ChatController& chat = ChatController::getInstance();
    // If the chat does not take the text, nothing is sent and the flag stays down, so the player
    // can try again at once.
    if (!chat.setInputText(versusText(record_->a_detail, ownRole().name()))) {
        return;
    }
    GameDispatcher& bus = GameDispatcher::getInstance();
    // The text is in the input by now; the record's token is added to it, and the send request
    // comes last.
    bus.dispatchEvent(EventName::SEND_GOOD,
                      {.id = record_->b_recordID,
                       .name = std::string(kReportName),
                       .type = BeastFightingModel::CHAT_TYPE_SHOW_BEAST_BATTLEFEILD_REPORT});
    bus.dispatchEvent(EventName::CHAT_SEND_BEASTFIGHTING_RECORD);
    model.setSendingFightingRecord(true);
}

// With the own name 李四, "今天，您的白马战胜了张三的黑马" first becomes "今天，李四的白马战胜了张三的黑马", then
// "今天，李四-白马战胜了张三-黑马", and the cut leaves "李四-白马战胜了张三-黑马". Text without a full-width comma is
// returned whole.
std::string BeastFightingRecordText::versusText(std::string_view detail, std::string_view ownName) {
    std::string text = markup::plainText(detail);
    replaceFirst(text, "您", ownName, 2);
    replaceFirst(text, "的", "-", 2);
    const std::size_t comma = text.find("，");
    // The full-width comma takes several bytes, so the cut skips its whole length and not one
    // character.
    return comma == std::string::npos ? text : text.substr(comma + std::string_view("，").size());
}

void BeastFightingRecordText::dispose() {
    maskEvents();
    removeChildren();
    // From here on the setters must not be called, as they use the field without testing it.
    text_.reset();
    background_.reset();
    Sprite::dispose();
}

} // namespace korivan
