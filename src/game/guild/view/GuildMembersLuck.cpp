/*
 * Sets up a titled table with a scroll pane and a line for the refreshes left today. Each new list
 * throws away the old rows and builds one row per member, in the order received. Titles and rows
 * take their positions from the same column table, so they stay aligned.
 */
#include "game/guild/view/GuildMembersLuck.hpp"

#include "game/guild/records.hpp"
#include "game/guild/view/GuildMembersLuckCellRenderer.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr Point kSize{590, 435};
constexpr double kListLeft = 20;
constexpr unsigned kScrollSkin = 3;
// Must follow the order in which the row places its cells, and may not have more entries than the
// row's kColumns, which is indexed by it.
constexpr const char* kColumnTitles[] = {"角色名称", "运势", "任务", "助人次数", "被助次数", "操作"};

} // namespace

GuildMembersLuck::GuildMembersLuck() {
    setName("guildMembersLuck");
    setSize(kSize.x, kSize.y);
    setImageTitle("otherMemberLuckTitle");
    placeSymbol(*this, "listTitleBg", 14, 12, kSize.x - 28, 30);
    for (std::size_t column = 0; column < std::size(kColumnTitles); ++column) {
        // Rows sit inside a pane that starts at kListLeft, so the titles, placed on the window,
        // add that offset themselves.
        addLabel(*this, kColumnTitles[column],
                 {.x = kListLeft + GuildMembersLuckCellRenderer::kColumns[column],
                  .y = 17,
                  .size = 15,
                  .color = 0xFFE38A});
    }
    placeSymbol(*this, "commonBg1", 14, 46, kSize.x - 28, 340);
    memberLuckList_ = make<CustomVScrollPane>(GuildMembersLuckCellRenderer::kWidth + 16, 326, kScrollSkin);
    memberLuckList_->setName("memberLuckList");
    memberLuckList_->move(kListLeft, 52);
    memberLuckList_->setContent(make<ScrollPaneContent>());
    memberLuckList_->addedStageWheelEventListener();
    addChild(memberLuckList_);
    limitTimes_ = addHtmlLabel(*this, "",
                               {.x = 14,
                                .y = 396,
                                .width = kSize.x - 28,
                                .size = 15,
                                .align = TextAlign::Center,
                                .name = "limitTimes"});
}

// A row decides at its making whether its member is the asker, so a new asker is highlighted only
// when the list is built again. The pane is updated last, once all rows are in.
void GuildMembersLuck::GetAllData(const SCMD40072& list) {
    memberLuckList_->content()->clear();
    for (const MemberLuckItem& member : list.b_allMemberLuck) {
        memberLuckList_->content()->addRow(make<GuildMembersLuckCellRenderer>(member));
    }
    memberLuckList_->update();
    limitTimes_->setHtmlText(fmt::format("<b><font color='#ffff00'>今天还可刷新任务：</font>{}次</b>",
                                         static_cast<int>(list.a_limitReflashTimes)));
}

} // namespace korivan
