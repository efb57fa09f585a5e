/*
 * Shows a role's medal, its level digits and a matching tooltip. showMedalsOf() derives level and
 * band from the medal total, so it has to be called again when that total changes; a tap merely
 * sends an event.
 */
#include "game/role/view/MedalBadge.hpp"

#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/medals.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kDigitsY = -2;

// Text for level 0, with the total filled in as progress towards 10: a total of 4 reads "4/10".
std::string untitledTip(int total) {
    return fmt::format(
        "<font color='#FFFF00'>战功称号：无</font>\n战功等级 0\n霸者战功：{}/10\n\n（点击可打开战功面板）\n{}",
        total, Medals::exStr);
}

} // namespace

MedalBadge::MedalBadge() {
    medal_ = placeSymbol<MovieClip>(*this, "medal_bg");
    digits_ = place<Sprite>(*this, 0, kDigitsY);
    onTap(this,
          {this, [] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_MEDAL_SERGYMKSINGLE); }});
}

void MedalBadge::showMedalsOf(const PlayerBaseVo& role) {
    const int total = Medals::totalOf(role);
    const int level = Medals::levelOf(total);
    const int band = Medals::bandOf(total);
    // At level 0 the picture stays on its current frame, while the digits and the tip are still
    // renewed.
    if (level > 0) {
        medal_->gotoAndStop(band);
    }
    Medals::showLevelDigits(*digits_, band, level);
    setTip(level > 0 ? Medals::getMedalStr(total, Medals::spentOf(role), true) : untitledTip(total));
}

} // namespace korivan
