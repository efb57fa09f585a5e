/// A row of the guild list: name, chief, realm, level and members, with the buttons to apply and to look.
#pragma once

#include "game/guild/records.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"

namespace korivan {

class Shape;

class GuildListCellRenderer : public ListRow<SCMDGuildInfo> {
public:
    static constexpr double kWidth = 656;
    static constexpr double kHeight = 40;
    static constexpr double kColumns[] = {150, 120, 80, 70, 80};

    GuildListCellRenderer();

    /// The list's choice is kept but not shown.
    void setSelected(bool selected) override { chosen_ = selected; }
    void setMouseState(MouseState) override {}

protected:
    void show(const SCMDGuildInfo& guild) override;

private:
    void paint(bool over);

    Ref<Shape> frame_;
    bool chosen_ = false;
};

} // namespace korivan
