/*
 * Redraws a row of equal pictures for each accepted grade and binds one tooltip to the whole row;
 * the constructor and later changes share this path through SetStar.
 */
#include "game/guild/view/GuildMissionLuckStar.hpp"

#include "game/guild/guildMissionLuck.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr double kGap = 2;
constexpr char kLuckHint[] = "运势星级越高刷新出好任务颜色的奖励的几率越大，可找运势好的帮派成员帮忙刷新任务";

} // namespace

GuildMissionLuckStar::GuildMissionLuckStar(int grade) {
    setMouseChildren(false);
    SetStar(grade);
}

void GuildMissionLuckStar::SetStar(int grade) {
    if (grade < GuildMissionLuck::kLowest || grade > GuildMissionLuck::kHighest) {
        return;
    }
    grade_ = grade;
    removeChildren();
    double x = 0;
    // The grade sets both the count and the picture: with pictures 16 wide, grade 3 puts them at x
    // 0, 18 and 36.
    for (int star = 0; star < grade; ++star) {
        const auto picture = placeSymbol(*this, GuildMissionLuck::starPicture(grade), x, 0);
        x += picture->width() + kGap;
    }
    make<TipHelps>()->setToolTips(this, GuildMissionLuck::GetLuckName(grade) + "\n" + kLuckHint);
}

} // namespace korivan
