/// One complete set of the player's settings, handled as a value.
#pragma once

#include <optional>

namespace korivan {

struct SettingInfo {
    bool hideOtherPlayerAndPet = false;
    bool hideSkillEffect = false;
    bool disableFriendInvite = false;
    bool disableTeamInvite = false;
    /// Hides rumour lines in the chat and the message strip.
    bool disableLegend = false;
    /// Volumes in percent; 0 is off.
    int music = 50;
    int soundEffect = 50;
    /// True shows the role without its costume.
    bool showupModule = false;
    bool buildDirect = true;

    bool operator==(const SettingInfo&) const = default;
};

/// How the layers below the game read the current settings. The settings controller provides it.
class ISettingSource {
public:
    virtual ~ISettingSource() = default;

    /// None until the server has sent the stored settings.
    virtual std::optional<SettingInfo> currentSettings() const = 0;
};

/// None as well while nothing provides an `ISettingSource`.
std::optional<SettingInfo> playerSettings();

} // namespace korivan
