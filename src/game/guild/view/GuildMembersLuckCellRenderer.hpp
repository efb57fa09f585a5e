/// A row of the members' luck: name, luck, mission, help counts, and what the player can ask of the member.
#pragma once

#include "display/Sprite.hpp"
#include "game/guild/records.hpp"

namespace korivan {

class GuildMembersLuckCellRenderer : public Sprite {
public:
    static constexpr double kWidth = 540;
    static constexpr double kHeight = 30;
    /// Where the columns begin, from the name to the actions.
    static constexpr double kColumns[] = {0, 100, 195, 305, 375, 445};

    explicit GuildMembersLuckCellRenderer(const MemberLuckItem& member);

    const MemberLuckItem& member() const { return member_; }

private:
    void openMenu(const MouseEvent& tap);

    MemberLuckItem member_;
};

} // namespace korivan
