/*
 * Builds a complete row from one member's record: the name, a luck star, the mission, two counts
 * and the buttons. Everything is fixed in the constructor, so a change needs a new row. The member
 * who has asked for help is marked in yellow, and the player's own row has a label instead of
 * buttons. The buttons only send requests with the member's id, and a tap on the name opens a menu
 * through the controller.
 */
#include "game/guild/view/GuildMembersLuckCellRenderer.hpp"

#include "base/text.hpp"
#include "display/Stage.hpp"
#include "game/guild/GuildBlessingController.hpp"
#include "game/guild/GuildBlessingMissionManager.hpp"
#include "game/guild/guildMissionLuck.hpp"
#include "game/guild/view/GuildBlessingMainWindow.hpp"
#include "game/guild/view/GuildMembersLuck.hpp"
#include "game/guild/view/GuildMissionLuckStar.hpp"
#include "game/role/ownRole.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kTextY = 5;
constexpr std::uint32_t kAskerColor = 0xFFFF00;

// Mission 0 means that none has been taken, so it must be answered before the lookup by id.
// Otherwise the mission's name is escaped and put in the colour of its grade.
std::string missionText(const MemberLuckItem& member) {
    if (member.f_missionID == 0) {
        return "<font color='#9a9a9a'>未获取</font>";
    }
    return fmt::format(
        "<font color='{}'>{}</font>", GuildMissionLuck::GetColor(member.g_missionColor),
        text::escapeMarkup(GuildBlessingMissionManager::getInstance().GetMission(member.f_missionID).name));
}

} // namespace

GuildMembersLuckCellRenderer::GuildMembersLuckCellRenderer(const MemberLuckItem& member) : member_(member) {
    setName(fmt::format("memberLuck{}", static_cast<int>(member.a_id)));
    placeSymbol(*this, "blessingMemberRowBg", 0, 0, kWidth, kHeight - 2);
    // Read once here; it colours both the name and the refresh button.
    const bool asker = GuildBlessingController::getInstance().memberNeedHelpID() == member.a_id;
    const auto name = addHtmlLabel(*this, fmt::format("<u>{}</u>", text::escapeMarkup(member.b_name)),
                                   {.x = kColumns[0] + 6,
                                    .y = kTextY,
                                    .width = 100,
                                    .size = 14,
                                    .color = asker ? kAskerColor : 0xFFFFFF,
                                    .name = "name"});
    // The label takes clicks over its whole width of 100, not just on the letters.
    name->setMouseEnabled(true);
    name->addEventListener(MouseEvent::CLICK, this, &GuildMembersLuckCellRenderer::openMenu);
    place<GuildMissionLuckStar>(*this, kColumns[1], 7, member.e_luck);
    addHtmlLabel(*this, missionText(member), {.x = kColumns[2], .y = kTextY, .size = 14});
    addLabel(*this, std::to_string(member.h_helpOtherTimes),
             {.x = kColumns[3], .y = kTextY, .width = 60, .size = 14, .align = TextAlign::Center});
    addLabel(*this, std::to_string(member.i_beenHelpTimes),
             {.x = kColumns[4], .y = kTextY, .width = 60, .size = 14, .align = TextAlign::Center});
    // Nobody can ask himself for help or refresh himself here, so the row ends with the label and
    // the buttons below are never made.
    if (member.a_id == ownRole().id) {
        addLabel(*this, "自己", {.x = kColumns[5] + 20, .y = kTextY, .size = 14, .color = 0x9A9A9A});
        return;
    }
    // A plain copy for the two handlers, which run long after the constructor's argument is gone.
    const int id = member.a_id;
    // The first button runs from 12 left of the column to 36 right of it, and the second starts at
    // 38, so 2 remain between them.
    addButton(*this, "求助", {.x = kColumns[5] - 12, .y = 1, .width = 48, .height = 26, .name = "ask"},
              {this, [id] { send(40075, CCMD40075{.a_id = id}); }});
    const auto refresh = addButton(
        *this, "帮刷", {.x = kColumns[5] + 38, .y = 1, .width = 48, .height = 26, .name = "refresh"},
        {this, [id] { send(40073, CCMD40073{.a_id = id}); }});
    if (asker) {
        refresh->setTextColor(kAskerColor);
    }
}

// Needs the main window and its luck window, both reached through the controller. The pointer is
// converted from the stage to the luck window, as the menu's place is given in that window's
// coordinates.
void GuildMembersLuckCellRenderer::openMenu(const MouseEvent& tap) {
    tap.stopPropagation();
    GuildBlessingController& controller = GuildBlessingController::getInstance();
    const Ref<GuildMembersLuck>& window = controller.mainWindow()->OtherMembersLuckWindow();
    const Point at = window->globalToLocal(Stage::getInstance().pointer());
    controller.ShowTipBtn(member_, at.x, at.y);
}

} // namespace korivan
