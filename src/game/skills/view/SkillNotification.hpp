/// The tray icon that says that a skill can be learned, and opens the skill window.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"
#include "game/skills/SkillController.hpp"

namespace korivan {

class SkillNotification : public IconNotificationBase {
public:
    SkillNotification() : IconNotificationBase("SkillNotifyIcon") {
        NotificationBase::setCallback({&SkillController::getInstance(), &SkillController::openSkillHandler});
    }

    NotificationKind kind() const override { return NotificationKind::Skill; }
};

} // namespace korivan
