/*
 * Draws one guild member as a row of columns whose colour tells online from offline. The list
 * hands a record to show, which writes the texts and paints them; the pointer and the selection
 * then only repaint and toggle the frame. A click on the name sends the record out with an event
 * that asks for the member menu. Rows may exist without a record, so hover and openMenu check for
 * one first.
 */
#include "game/guild/view/MemberListCellRenderer.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Shape.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/role/RoleManager.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kName = 0;

} // namespace

MemberListCellRenderer::MemberListCellRenderer() {
    setName("memberRow");
    setColumns({std::begin(kColumns), std::end(kColumns)}, 14);
    frame_ = add<Shape>();
    frame_->graphics().lineStyle(1, guildText::kHover);
    frame_->graphics().drawRect(0, 0, kWidth - 1, kHeight - 1);
    frame_->setVisible(false);
    const Ref<CustomTextfield>& name = column(kName);
    // The name field must take the mouse itself, or the click listener below would get nothing.
    name->setMouseEnabled(true);
    name->setName("memberName");
    name->addEventListener(MouseEvent::CLICK, this, &MemberListCellRenderer::openMenu);
    addEventListener(MouseEvent::ROLL_OVER, this, [this] { hover(true); });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] { hover(false); });
}

std::string MemberListCellRenderer::dutyText(const SCMDMemberInfo& member) {
    const int duty = member.g_duty;
    std::string text(DutyData::nameOf(duty));
    // Posts numbered above the last elder get their department in front; the others show the bare
    // title.
    return duty > GuildDuty::kLastElder ? member.l_department + text : text;
}

void MemberListCellRenderer::show(const SCMDMemberInfo& member) {
    // The order of the cells is the order of the columns, with the name at kName.
    const std::vector<std::string> cells{member.b_name,
                                         guildText::level(member.e_level),
                                         RoleManager::careerName(member.d_classes),
                                         dutyText(member),
                                         number::toText(member.h_contribution.value),
                                         number::toText(member.j_donate.value),
                                         guildText::day(member.f_lastLoginTime)};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        column(static_cast<int>(i))->setText(cells[i]);
    }
    paint(member.i_isOnline != 0 ? guildText::kOnline : guildText::kOffline);
    vip_.show(*this, 2, 3, member.m_vipType);
}

void MemberListCellRenderer::paint(std::uint32_t color) {
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
        // The text is read first and written again after the colour, so a cell keeps its words
        // when repainted.
        const std::string text = column(i)->text();
        column(i)->setColor(color);
        column(i)->setText(text);
    }
}

void MemberListCellRenderer::hover(bool over) {
    // A selected row ignores the pointer, so it keeps the look it had when it was selected.
    if (selected_ || !data().data.has_value()) {
        return;
    }
    frame_->setVisible(over);
    paint(over ? guildText::kHover : (record().i_isOnline != 0 ? guildText::kOnline : guildText::kOffline));
}

void MemberListCellRenderer::setSelected(bool selected) {
    ListRow::setSelected(selected);
    // This must be updated before hover(false), which returns early while selected_ is true and
    // would leave the frame and the highlight in place.
    selected_ = selected;
    if (!selected) {
        hover(false);
    }
}

void MemberListCellRenderer::openMenu(const MouseEvent& event) {
    if (!data().data.has_value()) {
        return;
    }
    // The stage position of the click goes along with the record, so the menu can open at the
    // pointer.
    GameDispatcher::getInstance().dispatchEvent(EventName::GUILD_RISE_MEMBER_MENU,
                                                {.x = event.stageX, .y = event.stageY, .data = record()});
}

} // namespace korivan
