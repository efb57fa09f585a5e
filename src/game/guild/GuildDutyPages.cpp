/*
 * Creates the four guild pages together; the view headers supply the full types that the class
 * header only forward-declares.
 */
#include "game/guild/GuildDutyPages.hpp"

#include "game/guild/view/GuildSkillPanel.hpp"
#include "game/guild/view/GuildUniteSprite.hpp"
#include "game/guild/view/GuildWelfare.hpp"
#include "game/guild/view/OtherGuildsSprite.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {

// The members are const references, so these same page objects stay until destruction.
GuildDutyPages::GuildDutyPages(int ownRealm)
    : skills(make<GuildSkillPanel>()),
      welfare(make<GuildWelfare>()),
      unite(make<GuildUniteSprite>()),
      others(make<OtherGuildsSprite>(ownRealm)) {}

} // namespace korivan
