/*
 * Draws one application to join the guild and shows with a tick whether the row is selected.
 * show() fills the texts and the VIP mark, while setSelected() moves the tick together with the
 * row's own state.
 */
#include "game/guild/view/RequesitionListCellRenderer.hpp"

#include "game/role/RoleManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

RequesitionListCellRenderer::RequesitionListCellRenderer() {
    setName("applicationRow");
    placeSymbol(*this, "GuildCommonListBg", 0, kHeight - 2, kWidth, 0);
    tick_ = place<CustomCheckBox>(*this, 2, 5, 4);
    // The tick takes no mouse input, so a click cannot change it apart from the row's selection.
    tick_->setMouseEnabled(false);
    tick_->setMouseChildren(false);
    setColumns({22, 105, 60, 55});
}

bool RequesitionListCellRenderer::selected() const {
    return tick_->selected();
}

void RequesitionListCellRenderer::setSelected(bool selected) {
    ListRow::setSelected(selected);
    tick_->setSelected(selected);
}

void RequesitionListCellRenderer::show(const SCMDRequesitionInfo& application) {
    const std::uint32_t color = application.g_isOnline != 0 ? guildText::kOnline : guildText::kOffline;
    const std::string cells[] = {application.f_playerName, guildText::level(application.d_level),
                                 RoleManager::careerName(application.c_classes)};
    for (int i = 0; i < 3; ++i) {
        // Column 0 is the 22 wide space of the tick, so the three texts go into columns 1 to 3.
        column(i + 1)->setColor(color);
        column(i + 1)->setText(cells[i]);
    }
    vip_.show(*this, 24, 3, application.h_vipType);
}

} // namespace korivan
