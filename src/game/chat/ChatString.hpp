/// One line on its way to the chat panel.
#pragma once

#include <cstdint>
#include <string>

namespace korivan {

/// The kinds of system line. One that is not listed goes to the history, untagged, and to the legend line.
namespace SystemLineKind {
inline constexpr int kSystem = 1;
inline constexpr int kHearsay = 2;
inline constexpr int kSealing = 3;
inline constexpr int kNotice = 4;
inline constexpr int kTip = 5;
/// The two kinds of hearsay that the player can turn off.
inline constexpr int kMinorHearsay = 6;
inline constexpr int kOtherMinorHearsay = 7;
inline constexpr int kWelcome = 8;
inline constexpr int kWedding = 9;
inline constexpr int kLegend = 10;
inline constexpr int kScrollingHearsay = 11;
inline constexpr int kBlessing = 12;
inline constexpr int kToast = 13;
} // namespace SystemLineKind

struct ChatString {
    enum class Type : std::uint8_t { Channel = 1, Horn = 2, System = 3 };

    /// The values of `state`.
    static constexpr int kTutor = 2;
    static constexpr int kGameMaster = 3;
    /// The `realm` of a player without a camp.
    static constexpr int kNoRealm = 100;

    int channelType = 0;
    int id = 0;
    std::string name{};
    int career = 0;
    int realm = 0;
    int sex = 0;
    int vip = 0;
    int state = 0;
    std::string content{};
    /// Of a horn line, as hexadecimal digits.
    std::string color{};
    int systemType = 0;
    Type type = Type::Channel;
};

} // namespace korivan
