/// The buffs with a meaning of their own, and the picture and tooltip of any buff.
#pragma once

#include <string>

namespace korivan {

struct BuffNode;

/// A running effect that a new item would replace.
struct ActiveDisguise {
    bool isHave = false;
    std::string goodName{};
};

namespace BuffId {
inline constexpr int kIntimacy = 13;
inline constexpr int kSiegeLord = 20;
inline constexpr int kFestivalMount = 16011;
inline constexpr int kHealthPouch = 23006;
inline constexpr int kManaPouch = 23106;
inline constexpr int kSnowman = 28047;
inline constexpr int kFestivalDress = 31216;
inline constexpr int kFestivalGoddess = 31218;
/// The skill buff that also shows on the role itself.
inline constexpr int kStateOnRole = 90005;
} // namespace BuffId

/// The name of the goods behind a buff that changes the role's shape; empty for any other.
std::string shapeChangeName(int id);

std::string goodsBuffPicture(int id);
std::string skillBuffPicture(int id);

/// "1小时0分钟", "2分钟", "59秒".
std::string buffTimeText(int seconds);
std::string goodsBuffTips(const BuffNode& buff);
std::string skillBuffTips(const BuffNode& buff);

} // namespace korivan
