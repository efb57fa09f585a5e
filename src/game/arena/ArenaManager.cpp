#include "game/arena/ArenaManager.hpp"

namespace korivan {
namespace {

constexpr int kFirstCareer = 1;
constexpr int kLastCareer = 5;
constexpr int kMale = 1;

} // namespace

int ArenaManager::getPlayerImageType(int career, int sex) {
    if (career < kFirstCareer || career > kLastCareer) {
        return 0;
    }
    return sex == kMale ? 2 * career - 1 : 2 * career;
}

} // namespace korivan
