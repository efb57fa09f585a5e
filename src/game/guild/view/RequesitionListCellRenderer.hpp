/// A row of the applications to join: a tick that follows the row's selection, VIP mark, name, level and
/// career.
#pragma once

#include "game/guild/records.hpp"
#include "game/guild/view/guildTexts.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"

namespace korivan {

class CustomCheckBox;

class RequesitionListCellRenderer : public ListRow<SCMDRequesitionInfo> {
public:
    static constexpr double kWidth = 265;
    static constexpr double kHeight = 30;

    RequesitionListCellRenderer();

    bool selected() const;
    void setSelected(bool selected) override;
    void setMouseState(MouseState) override {}

protected:
    void show(const SCMDRequesitionInfo& application) override;

private:
    Ref<CustomCheckBox> tick_;
    VipMark vip_;
};

} // namespace korivan
