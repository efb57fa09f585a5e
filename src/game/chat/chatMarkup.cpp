/*
 * Assembles chat lines as HTML strings from the inside out: names and contents are prepared,
 * wrapped in a colour, then joined with marks and separators. The sender's state decides which
 * path a content takes, since a game master's text goes in as markup and other players' text is
 * made inert. Player names also travel inside link targets, through an encoding whose two halves
 * must stay exact opposites.
 */
#include "game/chat/chatMarkup.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "formats/Pattern.hpp"
#include "game/chat/ChannelType.hpp"
#include "game/chat/feedCalls.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan::chatMarkup {
namespace {

constexpr std::string_view kGameMasterColor = "FF0000";
constexpr std::string_view kNameColor = "FEDB4F";
constexpr std::string_view kVipMark = "<font color='#F8EF38'>[VIP]</font>";
constexpr std::string_view kTutorMark = "<font color='#F38BE3'> <u>新手辅导员</u> </font>";
constexpr std::string_view kGameMasterMark = "<font color='#FF0000'> <u>GM</u> </font>";
constexpr std::string_view kSeparator = "<font color='#FFFF32'>: </font>";
constexpr std::string_view kHornMark = "<font color='#FF0000'><u>传音符</u></font>";

struct Mark {
    int key;
    std::string_view sign;
    std::string_view color;
};

constexpr Mark kRealmMarks[] = {
    {1, "人", "FFCF00"}, {2, "仙", "990099"}, {3, "妖", "39FF0B"}, {ChatString::kNoRealm, "新", "F38BE3"}};
constexpr Mark kSexMarks[] = {{1, "♂", "3300FF"}, {2, "♀", "FF0066"}};

// An unknown key gives an empty string, so the mark simply drops out of the line. Realm 1 with the
// form "[{}]" gives "[人]" in FFCF00.
std::string markOf(std::span<const Mark> marks, int key, fmt::format_string<const std::string_view&> form) {
    const auto mark = std::ranges::find(marks, key, &Mark::key);
    return mark == marks.end() ? "" : colored(mark->color, fmt::format(form, mark->sign));
}

std::string tagOf(int channel, bool crossServer = false) {
    return colored(ChannelType::colorOf(channel), ChannelType::labelOf(channel, crossServer));
}

std::string withoutHttp(std::string_view html) {
    static const Pattern HYPERLINK_REGEXP("http://", "i");
    return HYPERLINK_REGEXP.replaceAll(text::sanitize(html), "");
}

bool isGameMaster(const ChatString& line) {
    return line.state == ChatString::kGameMaster;
}

/// From the channel tag to the tutor mark.
std::string senderOf(const ChatString& line, std::string_view name, bool crossServer = false) {
    return fmt::format("{} {}{}{}{}{}", tagOf(line.channelType, crossServer),
                       markOf(kRealmMarks, line.realm, "[{}]"), markOf(kSexMarks, line.sex, "{}"), name,
                       line.vip != 0 ? kVipMark : "", line.state == ChatString::kTutor ? kTutorMark : "");
}

// `color` counts for other senders only; a game master's text takes its own colour.
std::string contentOf(const ChatString& line, std::string_view color) {
    return isGameMaster(line) ? colored(kGameMasterColor, line.content)
                              : colored(color, playerText(line.content));
}

// None leaves a line without a tag, which `systemLine` then colours like a system message. A new
// kind ends up there until it gets a case.
std::optional<int> tagChannelOf(int systemType) {
    switch (systemType) {
    case SystemLineKind::kSystem:
    case SystemLineKind::kWelcome: return ChannelType::SYSTEM_MESSAGE;
    case SystemLineKind::kTip: return ChannelType::SYSTEM_TIPS;
    case SystemLineKind::kHearsay:
    case SystemLineKind::kSealing:
    case SystemLineKind::kMinorHearsay:
    case SystemLineKind::kOtherMinorHearsay:
    case SystemLineKind::kScrollingHearsay: return ChannelType::HEARSAY_MESSAGE;
    case SystemLineKind::kWedding: return ChannelType::WEDDING;
    default: return std::nullopt;
    }
}

} // namespace

// Inserts `html` as it is, so a caller must escape plain text first.
std::string colored(std::string_view color, std::string_view html) {
    return fmt::format("<font color='#{}'>{}</font>", color, html);
}

std::string escapeAngles(std::string_view text) {
    return text::replaceAll(text::replaceAll(text, "<", "&lt;"), ">", "&gt;");
}

// The ampersand goes first. After the brackets it would also hit the entities just made, and "<"
// would end as "&amp;lt;" instead of "&lt;".
std::string typedText(std::string_view typed) {
    return escapeAngles(text::replaceAll(typed, "&", "&amp;"));
}

// "&#91;" becomes "&amp;#91;", while a named entity such as "&lt;" stays, as `typedText` makes it.
std::string inertText(std::string_view content) {
    // A numeric entity could spell the brackets of an item token, or a line end and another player's line.
    return text::replaceAll(escapeAngles(content), "&#", "&amp;#");
}

std::string playerText(std::string_view content) {
    return inertText(withoutHttp(content));
}

std::string realmDot(int realm) {
    return markOf(kRealmMarks, realm, "{} ● ");
}

// The percent sign goes first, so that the one in a comma's "%2C" is not encoded again: the name
// "a,b%" becomes "a%2Cb%25".
std::string playerTarget(const ChatPartner& player) {
    const std::string name = text::replaceAll(text::replaceAll(player.name, "%", "%25"), ",", "%2C");
    return fmt::format("{},{},{},{}", player.id, text::escapeMarkup(name), player.career, player.sex);
}

// Needs four fields, with the leading "1" of `nameLink` already taken off. Decoding runs in
// reverse order: a name "%2C" travels as "%252C", which the first step leaves alone and the second
// restores. The other way round it would end as a comma.
ChatPartner playerOfTarget(std::span<const std::string> fields) {
    return {.id = number::parseInt(fields[0]),
            .name = text::replaceAll(text::replaceAll(text::trim(fields[1]), "%2C", ","), "%25", "%"),
            .career = number::parseInt(fields[2]),
            .sex = number::parseInt(fields[3])};
}

std::string nameLink(const ChatString& line) {
    const std::string name = fmt::format("<u>{}</u>", text::escapeMarkup(line.name));
    return fmt::format("<a href='event:1,{}'>{}</a>",
                       playerTarget({line.id, line.name, line.career, line.sex}),
                       colored(isGameMaster(line) ? kGameMasterColor : kNameColor, name));
}

std::string channelLine(const ChatString& line, bool crossServer) {
    return fmt::format("{}{}{}{}", senderOf(line, nameLink(line), crossServer),
                       isGameMaster(line) ? kGameMasterMark : "", kSeparator,
                       contentOf(line, ChannelType::colorOf(line.channelType)));
}

std::string hornLine(const ChatString& line) {
    return fmt::format("{}{}{}{}", senderOf(line, text::escapeMarkup(line.name)), kSeparator, kHornMark,
                       contentOf(line, line.color));
}

std::string bannerLine(const ChatString& line) {
    const std::string content = contentOf(line, line.color);
    return fmt::format("{}{}{}", senderOf(line, text::escapeMarkup(line.name)), kSeparator,
                       isGameMaster(line) ? withoutHttp(content) : content);
}

std::string systemLine(int systemType, std::string_view html) {
    const std::optional<int> channel = tagChannelOf(systemType);
    const std::string_view color = ChannelType::colorOf(channel.value_or(ChannelType::SYSTEM_MESSAGE));
    // A call is taken apart first, so that its marks do not show: the text gets the line's colour
    // and the link follows outside it.
    const std::optional<feedCalls::FeedCall> call = feedCalls::parse(html);
    const std::string content =
        call ? fmt::format("{} {}", colored(color, call->text), call->link) : colored(color, html);
    return channel ? fmt::format("{}  {}", tagOf(*channel), content) : content;
}

} // namespace korivan::chatMarkup
