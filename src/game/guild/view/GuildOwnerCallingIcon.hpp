/// The tray icon of a guild call, which stays until the member has gone or given up.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

namespace korivan {

class GuildOwnerCallingIcon : public IconNotificationBase {
public:
    GuildOwnerCallingIcon(std::string tip, NotificationCallback onPress);

    NotificationKind kind() const override { return NotificationKind::GuildCall; }

    /// Takes it off the tray for good.
    void removeInstance();

protected:
    /// A tap asks again; only the answer removes it.
    void onClickHandler(const MouseEvent& event) override;
};

} // namespace korivan
