/*
 * Builds the invitation's text once, at construction, and uses it as the icon's tip.
 */
#include "game/guild/view/InviteNotification.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"

namespace korivan {

// The parameter guildName is already moved from when msg is built, hence this->guildName; msg must
// stay declared after it. Escaping keeps markup in a name from taking effect.
InviteNotification::InviteNotification(int guildId, std::string guildName, int inviterId, std::string inviter,
                                       NotificationCallback onPress)
    : IconNotificationBase("GuildNotifyIcon"),
      guildId(guildId),
      guildName(std::move(guildName)),
      inviterId(inviterId),
      inviter(std::move(inviter)),
      msg(StringTool::changeTxt(
          "帮派<font color='#e8ef38'><a href ='event:2,{0}'>{1}</a></font>\n邀请您加入帮派，是否同意？",
          guildId, text::escapeMarkup(this->guildName))) {
    setId(guildId);
    setTips(msg);
    setCallback(std::move(onPress));
}

} // namespace korivan
