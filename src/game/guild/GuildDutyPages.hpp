/// The pages of the guild window that the guild's duties fill, made once by the controller and placed by the
/// window: the skills page, the welfare box of the overview, the merge page and the other guilds with the
/// allies.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class GuildSkillPanel;
class GuildUniteSprite;
class GuildWelfare;
class OtherGuildsSprite;

class GuildDutyPages : public Object {
public:
    /// The realm of the other-guilds page and of the alliance slots stays as it is now.
    explicit GuildDutyPages(int ownRealm);

    const Ref<GuildSkillPanel> skills;
    const Ref<GuildWelfare> welfare;
    const Ref<GuildUniteSprite> unite;
    const Ref<OtherGuildsSprite> others;
};

} // namespace korivan
