/// The tray icon of an invitation to double cultivation.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

#include <string>

namespace korivan {

class DoubleCultivaMsg : public IconNotificationBase {
public:
    DoubleCultivaMsg(int sponsor, std::string name, NotificationCallback onPress,
                     NotificationCallback onTimeOut = {});

    NotificationKind kind() const override { return NotificationKind::DoubleCultivation; }

    const int sponsorId;
    const std::string sponsorName;
};

} // namespace korivan
