/*
 * Turns the text of push 40000 into a plan of what the client is to do. readGuildNotice splits the
 * content, picks a case by the result code and fills a GuildNotice with state changes, loads,
 * window and words. It sends nothing and changes no role itself; the caller carries the plan out.
 * What a value's place means differs from case to case, so an index holds only within its own
 * case.
 */
#include "game/guild/GuildNotice.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "game/guild/records.hpp"

namespace korivan {
namespace {

using Load = GuildNotice::Load;
using Window = GuildNotice::Window;

constexpr int kNoPost = 12;
constexpr int kChief = 1;

/// The values between the "|", of which a case reads up to four; missing ones are empty.
class Values {
public:
    explicit Values(std::string_view content) : values_(text::split(content, "|")) {}

    const std::string& text(std::size_t index) const {
        // The reference returned has to outlive the call, so missing values share one static empty
        // string.
        static const std::string kNone;
        return index < values_.size() ? values_[index] : kNone;
    }
    /// As markup shows it as it stands.
    std::string name(std::size_t index) const { return text::escapeMarkup(text(index)); }
    int number(std::size_t index) const { return number::parseInt(text(index)); }

private:
    std::vector<std::string> values_;
};

std::string_view escortWords(std::string_view state) {
    if (state == "1") {
        return "帮派运镖者正在被攻击，请速支援";
    }
    if (state == "2") {
        return "帮派运镖者血量剩下20%，请速支援";
    }
    if (state == "3") {
        return "帮派运镖者血量剩下50%，请速支援";
    }
    return {};
}

/// Cases 5 and 15: the own role may have become chief.
void becomeChiefIf(bool own, GuildNotice& notice) {
    if (own) {
        notice.duty = kChief;
        // Appended after what the case already loads: case 5 then asks for members, guild
        // information, skills and advanced skills, while case 15 asks for the two kinds of skills
        // alone.
        notice.loads.insert(notice.loads.end(), {Load::Skills, Load::AdvancedSkills});
        notice.checksPermissions = true;
    }
}

} // namespace

GuildNotice readGuildNotice(const SCMD40000& record, int duty, int ownId) {
    const Values f(record.b_content);
    GuildNotice notice;
    switch (record.a_result) {
    case 1:
        // The name is stored as it came and escaped only in the message. The caller reads duty
        // whenever joined is set, so the two have to be filled together.
        notice.joined = GuildInvitation{.guildId = f.number(2), .guildName = f.text(3)};
        notice.duty = kNoPost;
        notice.loads = {Load::GuildInfo, Load::Members, Load::Skills, Load::AdvancedSkills};
        notice.window = Window::Guild;
        notice.message = StringTool::changeTxt("{0}已经通过了您的申请", f.name(3));
        break;
    case 2:
        notice.loads = {Load::Invitations};
        notice.invitation = GuildInvitation{
            .guildId = f.number(0), .guildName = f.text(1), .inviterId = f.number(2), .inviter = f.text(3)};
        break;
    case 3:
        notice.freed = true;
        notice.closesChatRoom = true;
        // Being sent out changes the window only if the guild window is open; disbanding, case 11,
        // changes it regardless.
        notice.window = Window::NonGuildIfOpen;
        notice.message = StringTool::changeTxt("您已经被{0}请出了{1}", f.name(1), f.name(3));
        break;
    case 4: {
        const int post = f.number(2);
        // A lower number ranks higher. From post 5 to 3, 3 > 5 is false and the word is promotion;
        // from 3 to 5 it is demotion. duty therefore has to be the post held before this notice.
        const std::string_view word = post > duty ? "降级" : "提升";
        notice.duty = post;
        notice.loads = {Load::Members, Load::GuildInfo, Load::Skills};
        notice.checksPermissions = true;
        notice.message = StringTool::changeTxt("{0}将您{1}为{2}", f.name(1), word, f.name(3));
        break;
    }
    case 5:
        notice.loads = {Load::Members, Load::GuildInfo};
        // For anyone but the new chief the own post stays unset; members and guild information are
        // loaded either way.
        becomeChiefIf(f.number(0) == ownId, notice);
        notice.message = StringTool::changeTxt("{0}将帮主之位传给了{1}", f.name(1), f.name(3));
        break;
    case 6:
        notice.loads = {Load::GuildInfo, Load::Members, Load::Skills};
        notice.unlocksLevelUp = true;
        notice.message = StringTool::changeTxt("{0}从等级{1}升级为等级{2}", f.name(1), f.name(2), f.name(3));
        break;
    case 7: notice.message = StringTool::changeTxt("{0}拒绝了您的加入帮派邀请", f.name(1)); break;
    case 8: notice.message = StringTool::changeTxt("{0}拒绝了您的加入帮派申请", f.name(1)); break;
    case 9:
        notice.loads = {Load::Members};
        notice.message = StringTool::changeTxt("{0}授予了您{1}的称号", f.name(1), f.name(2));
        break;
    case 10:
        notice.loads = {Load::GuildInfo, Load::Skills, Load::AdvancedSkills};
        notice.message = StringTool::changeTxt("帮派技能:{0}升级为等级{1}", f.name(2), f.name(3));
        break;
    case 11:
        notice.freed = true;
        notice.window = Window::NonGuild;
        notice.message = StringTool::changeTxt("{0}解散了{1}", f.name(2), f.name(1));
        break;
    case 12: notice.message = StringTool::changeTxt("{0}升级为等级{1}", "", f.name(1)); break;
    case 13: notice.message = StringTool::changeTxt("{0}捐献了{1}个帮派技能令", f.name(0), f.name(1)); break;
    case 14: notice.message = std::string(escortWords(f.text(0))); break;
    case 15:
        becomeChiefIf(f.number(0) == ownId, notice);
        notice.message =
            StringTool::changeTxt("{0}成功弹劾久未上线的{1}，成为新任帮主。", f.name(1), f.name(3));
        break;
    // An unknown code leaves the notice as built: no loads, no window change, no message.
    default: break;
    }
    return notice;
}

} // namespace korivan
