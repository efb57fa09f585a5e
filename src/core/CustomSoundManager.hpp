/// Plays the short built-in sounds at the player's effect volume.
#pragma once

#include "base/Instances.hpp"
#include "base/bytes.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korivan {

/// The symbols of the sound effects.
namespace CustomSoundName {
inline constexpr std::string_view OPEN_WINDOWS = "sd1";
inline constexpr std::string_view PUT_ON_EQUIP = "sd2";
inline constexpr std::string_view ZHUXIE = "sd3";
inline constexpr std::string_view ATTACK = "sd4";
inline constexpr std::string_view BUY_GOODS = "sd5";
inline constexpr std::string_view CLOSE_WINDOWS = "sd6";
inline constexpr std::string_view BUILDER = "sd7";
inline constexpr std::string_view LEVEL_UP = "sd8";
inline constexpr std::string_view CHUAN_SONG = "sd9";
inline constexpr std::string_view PRIVATE_CHAT = "sd10";
inline constexpr std::string_view TEAM = "sd11";
inline constexpr std::string_view PUT_OUT_EQUIP = "sd12";
inline constexpr std::string_view SELECT_PAGE = "sd13";
} // namespace CustomSoundName

class CustomSoundManager : public Object, public Single<CustomSoundManager> {
public:
    /// False when effects are off or the name is no sound.
    bool play(std::string_view name);

    /// From 0 to 100. Until it is set, it is that of the settings.
    void setVolume(double volume) { volume_ = volume; }

protected:
    void init() override;

private:
    std::map<std::string, Bytes, std::less<>> sounds_;
    std::optional<double> volume_;
};

} // namespace korivan
