/// The bus events that the network and the sound raise or hear.
#pragma once

#include "base/Event.hpp"
#include "core/SettingInfo.hpp"

#include <string>

namespace korivan {

struct IntoScene {
    int id = 0;
    std::string name;
    /// The scene's map resource, which several scenes may share.
    int resId = 0;
};

struct TestMessage {
    std::string content;
};

namespace EventName {
inline constexpr Event<IntoScene> INTOSCENE{"intoScene"};
inline constexpr Event<TestMessage> TEST_MESSAGE{"testMessage"};
/// True when the player has muted the game.
inline constexpr Event<bool> SETTING_MUTE{"settingMute"};
inline constexpr Event<SettingInfo> SETTING_CHANGED{"settingChanged"};
} // namespace EventName

} // namespace korivan
