/// The tray icon of a member's request to have his blessing mission refreshed.
#pragma once

#include "game/guild/records.hpp"
#include "game/shell/tray/IconNotificationBase.hpp"

namespace korivan {

class GuildBlessingMsgButton : public IconNotificationBase {
public:
    /// Its id is the asker's, by which the tray counts a repeated request once.
    explicit GuildBlessingMsgButton(const SCMD40076& request);

    NotificationKind kind() const override { return NotificationKind::GuildBlessing; }
    const SCMD40076& data() const { return data_; }

private:
    SCMD40076 data_;
};

} // namespace korivan
