/// Where the player stands in the cross-server championship, kept for the whole run and across every move
/// between servers.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>

namespace korivan {

class SerGymkSingleManager : public EventDispatcher, public Single<SerGymkSingleManager> {
public:
    static constexpr int kOutside = 0;
    static constexpr int kRestArea = 1;
    static constexpr int kInBoutArena = 2;
    static constexpr int kLeftSide = 0;
    static constexpr int kRightSide = 1;
    static constexpr int kRestAreaScene = 730;
    static constexpr int kArenaScene = 740;

    /// The tooltip of a player without a medal title.
    static std::string medalTips0();

    /// The medal tooltip of a total of 10 or more, with the four amounts spent on the bonuses; a `clickHint`
    /// of 1 adds the hint that a tap opens the medal window. Also kept in `medalTips`.
    std::string getMedalStr(int total, int spent1, int spent2, int spent3, int spent4, int clickHint);

    /// 0 outside the championship's scenes, 1 in the rest area, 2 in the bout arena.
    int state = kOutside;
    /// The last entrance state: 1 sign-up, 2 and 3 the matches, 4 the prizes, 5 the bets.
    int iconState = 0;
    /// The selection and the knock-out notices are still to be shown after an entry.
    bool canReadRegist1 = false;
    bool canReadRegist2 = false;
    /// Where the own fighter stands on the duel bar: 0 on the left, 1 on the right.
    int mySide = kLeftSide;
    /// 1 Monday to 7 Sunday; 0 before the first overview.
    int week = 0;
    int historyNum = 0;
    /// The currency of the own bet, 1 bound copper or 2 bound gold, and its amount.
    int betState = 0;
    int betGold = 0;
    int playerState = 0;
    /// The class that the main window shows: 1 天罡, 2 地煞.
    int viewState = 1;
    int isRegist = 0;
    std::string medalTips;
};

} // namespace korivan
