/// A row of the chat room's member list: a mark for the chief or the online state, the name and the level.
#pragma once

#include "game/guild/records.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"

namespace korivan {

class GuildMemberListCellRenderer : public ListRow<GuildChattingMember> {
public:
    GuildMemberListCellRenderer();

protected:
    void show(const GuildChattingMember& member) override;

private:
    Ref<DisplayObject> mark_;
};

} // namespace korivan
