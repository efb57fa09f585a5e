/*
 * Builds the label from small pieces, each an empty string when it does not apply, so the final
 * format needs no cases of its own. The battlefield form is tried first and needs all its
 * conditions: another player, a known side, the battlefield scene and a high enough own level.
 */
#include "game/actors/player/playerNameMarkup.hpp"

#include "base/text.hpp"
#include "game/actors/actorLabels.hpp"
#include "game/actors/player/battlefieldRules.hpp"
#include "game/role/ownRole.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// From this level on, the own role sees no names in the battlefield.
constexpr int kAnonymityLevel = 40;

std::string_view realmPrefixOf(int realm) {
    switch (realm) {
    case PlayerBaseVo::kNewcomerRealm: return "【新】";
    case 1: return "【人】";
    case 2: return "【仙】";
    case 3: return "【妖】";
    default: return {};
    }
}

// An empty result also tells playerNameMarkup() that the group is no side, and the full label is
// used even in the battlefield.
std::string_view battlefieldSideOf(int pkGroup) {
    switch (pkGroup) {
    case 8: return "烈焰";
    case 9: return "寒冰";
    case 10: return "寸芒";
    default: return {};
    }
}

std::string vipTagOf(const PlayerBaseVo& player) {
    if (player.vipType() <= 0) {
        return {};
    }
    return fmt::format("<font color='#ff0000'>[<font  color='#{:x}'>VIP</font>]</font>", player.vipColor());
}

std::string guildLineOf(const PlayerBaseVo& player) {
    if (player.bangName().empty()) {
        return {};
    }
    // Names are cut first and escaped afterwards, so the cut cannot split an escape sequence.
    return fmt::format("<br><p align='center'><font color='#00ff00'>[{}]·{}</font></p>",
                       text::escapeMarkup(text::shortened(player.bangName(), kLongestActorName)),
                       text::escapeMarkup(text::shortened(player.bangCareerName(), kLongestActorName)));
}

} // namespace

std::string playerNameMarkup(const PlayerBaseVo& player, bool isOwnRole) {
    const std::string_view side = battlefieldSideOf(player.PKgroup());
    // At own level 39 the full label still shows; at 40 another player of PKgroup 8 is labelled 烈焰
    // and nothing more.
    if (!isOwnRole && !side.empty() && isInBattlefield() && ownRole().lev() >= kAnonymityLevel) {
        return fmt::format("<p align='center'><font><font face='Arial' color='#{:x}'>{}</font></font></p>",
                           player.nameColor(), side);
    }
    return fmt::format(
        "<p align='center'><font face='Arial'><font color='#{:x}'>{}</font><font color='#{:x}'>{}</font>{}{}</font></p>",
        player.lagerColor(), realmPrefixOf(player.realm), player.nameColor(),
        text::escapeMarkup(text::shortened(player.name(), kLongestActorName)), vipTagOf(player),
        guildLineOf(player));
}

} // namespace korivan
