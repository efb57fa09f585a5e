/*
 * Turns levels, times and realms into the texts and colours of the guild windows, and keeps a VIP
 * mark with its tooltip up to date as a row is given other players.
 */
#include "game/guild/view/guildTexts.hpp"

#include "base/number.hpp"
#include "core/DateUtil.hpp"
#include "display/MovieClip.hpp"
#include "game/rankings/RankArg.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {

namespace guildText {

std::string level(int level) {
    return "Lv." + number::toText(level);
}

std::string day(int seconds) {
    // Adding three zeros to the text turns seconds into milliseconds without a multiplication that
    // would overflow an int: 1394150400 becomes "1394150400000".
    return DateUtil::transDate(number::toText(seconds) + "000");
}

std::uint32_t realmColor(int realm) {
    switch (realm) {
    case 1: return 0xFFCF00;
    case 2: return 0x990099;
    case 3: return 0x39FF0B;
    default: return 0xF38BE3;
    }
}

} // namespace guildText

void VipMark::show(DisplayObjectContainer& row, double x, double y, int vipType) {
    const int type = std::clamp(vipType, 0, static_cast<int>(RankArg::vipName.size()) - 1);
    if (!mark_) {
        // A mark that already exists is not skipped for type 0, as it has to go back to its first
        // frame.
        if (type == 0) {
            return;
        }
        mark_ = placeSymbol<MovieClip>(row, "vipStone", x, y);
        mark_->setName("vipStone");
        mark_->setScaleX(0.8);
        mark_->setScaleY(0.8);
    }
    // Frames count from 1, so type 2 shows frame 3, or the last frame if there are fewer.
    mark_->gotoAndStop(std::min(type + 1, mark_->totalFrames()));
    // The tooltip is replaced only when the type changes. The initial -1 matches no clamped type,
    // so the first mark gets its tooltip.
    if (tipFor_ == type) {
        return;
    }
    tipFor_ = type;
    if (tip_) {
        tip_->stopToolTips();
        tip_ = nullptr;
    }
    if (type > 0) {
        tip_ = ToolTipManager::getInstance().setToolTip(
            mark_, std::string(RankArg::vipName.at(static_cast<std::size_t>(type))));
    }
}

} // namespace korivan
