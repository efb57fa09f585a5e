/// The faces of chat text. A face code is the prefix and a number of three digits.
#pragma once

#include <array>
#include <string_view>

namespace korivan::FaceLib {

inline constexpr std::string_view FACE_TAG_PREFIX = "a";
/// Stands in front of the number in the name of a face's symbol.
inline constexpr std::string_view FACE_NAME_SUFFIX = "a";
inline constexpr int kCodeLength = 4;
/// The faces above it are the still pictures of the private chat's actions.
inline constexpr int kLastAnimated = 199;

/// The codes of the picker, in its order.
inline constexpr auto FACE_ONE = std::to_array<std::string_view>({
    "a000", "a001", "a002", "a003", "a004", "a005", "a006", "a007", "a008", "a009",
    "a010", "a011", "a012", "a013", "a014", "a015", "a016", "a017", "a018", "a019",
    "a020", "a021", "a022", "a023", "a024", "a025", "a026", "a027",
});

/// The numbers that a line recognises.
inline constexpr auto FACE_TWO = std::to_array<std::string_view>({
    "000", "001", "002", "003", "004", "005", "006", "007", "008", "009", "010", "011", "012", "013", "014",
    "015", "016", "017", "018", "019", "020", "021", "022", "023", "024", "025", "026", "027", "200", "201",
    "202", "203", "204", "205", "206", "207", "208", "209", "210", "211", "212", "213", "214", "215",
});

/// The codes of the actions, and their captions.
inline constexpr auto FACE_THREE = std::to_array<std::string_view>({
    "a200",
    "a201",
    "a202",
    "a203",
    "a204",
    "a205",
    "a206",
    "a207",
    "a208",
    "a209",
    "a210",
    "a211",
    "a212",
    "a213",
    "a214",
    "a215",
});
inline constexpr auto FACE_FOUR = std::to_array<std::string_view>({
    "调戏",
    "问候",
    "捶背",
    "拥抱",
    "颁奖",
    "媚眼",
    "火星",
    "亲吻",
    "讨食",
    "刷卡",
    "送花",
    "心疼",
    "晚餐",
    "狂抽",
    "白眼",
    "告别",
});
static_assert(FACE_THREE.size() == FACE_FOUR.size());

} // namespace korivan::FaceLib
