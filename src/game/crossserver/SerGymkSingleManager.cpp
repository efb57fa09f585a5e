/*
 * Supplies the medal tooltips: a fixed text for players without a title, and one that Medals
 * computes, which also stays in medalTips for readers that come later.
 */
#include "game/crossserver/SerGymkSingleManager.hpp"

#include "game/crossserver/medals.hpp"

namespace korivan {

std::string SerGymkSingleManager::medalTips0() {
    return "<font color='#FFFF00'>功勋称号：无</font>\n功勋等级 0\n霸者功勋：0/10\n\n" +
           std::string(Medals::exStr);
}

std::string SerGymkSingleManager::getMedalStr(int total, int spent1, int spent2, int spent3, int spent4,
                                              int clickHint) {
    medalTips = Medals::getMedalStr(total, {spent1, spent2, spent3, spent4}, clickHint == 1);
    return medalTips;
}

} // namespace korivan
