/// What a one-against-one fight starts with on the duel bar: both fighters, left and right.
#pragma once

#include <string>

namespace korivan {

struct BattleValueBarInitDataVO {
    std::string leftPlayerName;
    int leftPlayerLevel = 0;
    /// 1 to 5; with the sex it picks the head picture.
    int leftPlayerCareer = 0;
    int leftPlayerSex = 0;
    int leftPlayerHPMax = 0;
    int leftPlayerMPMax = 0;
    std::string rightPlayerName;
    int rightPlayerLevel = 0;
    int rightPlayerCareer = 0;
    int rightPlayerSex = 0;
    int rightPlayerHPMax = 0;
    int rightPlayerMPMax = 0;
};

} // namespace korivan
