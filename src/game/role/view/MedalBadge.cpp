#include "game/role/view/MedalBadge.hpp"

#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/medals.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

#include <numeric>

namespace korivan {
namespace {

constexpr double kDigitsY = -2;
constexpr double kDigitPitch = 10;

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
    const std::array spent{role.medalNum1(), role.medalNum2(), role.medalNum3(), role.medalNum4()};
    const std::int64_t sum = std::accumulate(spent.begin(), spent.end(), std::int64_t{role.medalNum()});
    const int total = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    const int level = Medals::levelOf(total);
    const int band = Medals::bandOf(total);
    if (level > 0) {
        medal_->gotoAndStop(band);
    }
    digits_->removeChildren();
    for (const char digit : fmt::format("{:02}", level)) {
        placeSymbol(*digits_, fmt::format("medalNum{}{}", band, digit), kDigitPitch * digits_->numChildren());
    }
    setTip(level > 0 ? Medals::getMedalStr(total, spent, true) : untitledTip(total));
}

} // namespace korivan
