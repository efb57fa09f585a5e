/*
 * Copies the request into the button, so data() still has it once the caller's record is gone.
 */
#include "game/guild/view/GuildBlessingMsgButton.hpp"

namespace korivan {

GuildBlessingMsgButton::GuildBlessingMsgButton(const SCMD40076& request)
    : IconNotificationBase("blessingButton"), data_(request) {
    setId(request.a_id);
    setTips("帮派成员请您帮忙刷新祝福任务");
}

} // namespace korivan
