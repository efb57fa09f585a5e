/*
 * Lays out one chat line as markup: a linked name, an optional VIP mark, a colon and the coloured
 * words. The link's target is kept beside the speaker, and a tap counts as a name tap only when
 * its text equals that target. Layout changes of the text are passed on as RESIZED, so the owner
 * can place its lines again.
 */
#include "game/guild/view/GuildChatMessage.hpp"

#include "base/text.hpp"
#include "display/text/TextField.hpp"
#include "game/chat/FaceText.hpp"
#include "game/chat/chatMarkup.hpp"
#include "game/guild/records.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr std::string_view kNameColor = "FEDB4F";
/// Shown after the name of a speaker with any VIP card.
constexpr std::string_view kVipMark = "<font color='#F8EF38'>[VIP]</font>";

} // namespace

GuildChatMessage::GuildChatMessage(double width) : text_(makeFaceText(width)) {
    addChild(text_);
    // The height can change after addMessage has returned, once the text reports its conversion.
    text_->addEventListener(FaceText::CONVERTED, this, [this] { dispatchEvent(RESIZED); });
    text_->addEventListener(TextEvent::LINK, this, [this](const TextEvent& link) {
        if (link.text == nameTarget_) {
            link.stopPropagation();
            dispatchEvent(NAME_LINK, speaker_);
        }
    });
}

// The speaker and target describe the latest message only; a second call for another speaker would
// leave the first name's link unmatched.
void GuildChatMessage::addMessage(const SCMD40079& line) {
    speaker_ = {.id = line.a_id, .name = line.e_name, .career = line.b_career, .sex = line.c_sex};
    nameTarget_ = chatMarkup::playerTarget(speaker_);
    const std::string name =
        fmt::format("<a href='event:{}'>{}</a>{}: ", nameTarget_,
                    chatMarkup::colored(kNameColor, "<u>" + text::escapeMarkup(line.e_name) + "</u>"),
                    line.d_vipType != 0 ? kVipMark : "");
    // The mask keeps the low 24 bits, so 16777215 gives FFFFFF, and so does -1.
    const std::string color = fmt::format("{:06X}", static_cast<unsigned>(line.f_color) & 0xFFFFFFU);
    text_->appendChatText(name + chatMarkup::colored(color, chatMarkup::playerText(line.g_content)), name);
}

double GuildChatMessage::height() const {
    return text_->height();
}

} // namespace korivan
