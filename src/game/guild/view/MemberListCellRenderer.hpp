/// A row of the guild's member list: VIP mark, name, level, career, post, contribution, donation and last
/// login.
#pragma once

#include "game/guild/records.hpp"
#include "game/guild/view/guildTexts.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"

namespace korivan {

class Shape;

class MemberListCellRenderer : public ListRow<SCMDMemberInfo> {
public:
    static constexpr double kWidth = 575;
    static constexpr double kHeight = 30;
    /// The widths of the columns, which the window's header follows.
    static constexpr double kColumns[] = {110, 55, 60, 105, 80, 75, 90};

    MemberListCellRenderer();

    /// "帮主", "长老", or the department's name before "堂主" or "弟子".
    static std::string dutyText(const SCMDMemberInfo& member);

    void setSelected(bool selected) override;
    void setMouseState(MouseState) override {}

protected:
    void show(const SCMDMemberInfo& member) override;

private:
    void paint(std::uint32_t color);
    void hover(bool over);
    void openMenu(const MouseEvent& event);

    Ref<Shape> frame_;
    VipMark vip_;
    bool selected_ = false;
};

} // namespace korivan
