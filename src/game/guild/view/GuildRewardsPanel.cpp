/*
 * Draws what GuildRewardsController holds and turns button taps into bus events; the panel keeps
 * no copy of the kind or the lists. A request goes out on the bus, and GUILD_REWARDS_LISTS leads
 * back to showControllerLists, which redraws both lists and the switch button together. The kind
 * is read from the controller again at each tap, so the buttons follow what was last loaded there.
 */
#include "game/guild/view/GuildRewardsPanel.hpp"

#include "core/GameDispatcher.hpp"
#include "game/guild/GuildRewardsController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/view/GuildWarExploitCellRenderer.hpp"
#include "game/guild/view/GuildWarRewardsCellRenderer.hpp"
#include "game/wars/events.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomList.hpp"

namespace korivan {
namespace {

constexpr double kColumnWidth = 300;
// The right column starts at 312 and so is 708 - 312 = 396 wide, leaving a gap of 12 between the
// two backgrounds.
constexpr double kGoodsLeft = kColumnWidth + 12;
constexpr double kRowHeight = 28;
constexpr unsigned kScrollSkin = 3;
constexpr const char* kSiegeLabel = "查看城战奖励";
constexpr const char* kGuildWarLabel = "查看帮战奖励";

int shownKind() {
    return GuildRewardsController::getInstance().kind();
}

} // namespace

GuildRewardsPanel::GuildRewardsPanel() {
    setName("guildRewardsPanel");
    placeSymbol(*this, "commonBg1", 0, 0, kColumnWidth, kSize.y);
    placeSymbol(*this, "PreSiegeBattleExploitListTitle", 10, 6);
    placeSymbol(*this, "PreGuildWarExploitListHead", 6, 34, kColumnWidth - 12);
    exploitList_ = place<CustomList>(*this, 6, 62);
    exploitList_->setName("exploitList");
    exploitList_->setSize(kColumnWidth - 12, kSize.y - 70);
    exploitList_->setRowHeight(kRowHeight);
    exploitList_->setCellRenderer<GuildWarExploitCellRenderer>();

    placeSymbol(*this, "commonBg1", kGoodsLeft, 0, kSize.x - kGoodsLeft, kSize.y);
    placeSymbol(*this, "GuildWarRewardsTitle", kGoodsLeft + 10, 6);
    rewardsList_ =
        make<CustomVScrollPane>(GuildWarRewardsCellRenderer::kWidth + 16, kSize.y - 86, kScrollSkin);
    rewardsList_->setName("rewardsList");
    rewardsList_->move(kGoodsLeft + 6, 36);
    rewardsList_->setContent(make<ScrollPaneContent>());
    rewardsList_->addedStageWheelEventListener();
    addChild(rewardsList_);
    switchKind_ = addButton(*this, kSiegeLabel,
                            {.x = kGoodsLeft + 14, .y = kSize.y - 44, .width = 108, .name = "switchKind"},
                            {this, [] {
                                 // Asks for the kind that is not shown: with the guild war's
                                 // rewards on view it requests the siege's. The label set in
                                 // showControllerLists follows the same test, so the two must
                                 // change together.
                                 if (shownKind() == GuildRewardsController::KONGBATTLE_REWARDS) {
                                     bus().dispatchEvent(EventName::SIEGEBATTLE_REWARDS_GET_ALL);
                                 } else {
                                     bus().dispatchEvent(EventName::GUILD_REWARDS_GET_ALL);
                                 }
                             }});
    addButton(*this, "自动分配", {.x = kGoodsLeft + 130, .y = kSize.y - 44, .name = "autoAssign"},
              {this, [] {
                   // Unlike the switch button, this acts on the kind that is shown, so the events
                   // stand the other way round.
                   if (shownKind() == GuildRewardsController::KONGBATTLE_REWARDS) {
                       bus().dispatchEvent(EventName::GUILD_REWARDS_AUTO_ASSIGN);
                   } else {
                       bus().dispatchEvent(EventName::SIEGEBATTLE_REWARDS_AUTO_ASSIGN);
                   }
               }});

    // Listening starts before the request below, so that even a reply raised during that dispatch
    // is shown. Until one comes, the panel draws what the controller already has.
    bus().addWeakEventListener(EventName::GUILD_REWARDS_LISTS, this, &GuildRewardsPanel::showControllerLists);
    showControllerLists();
    bus().dispatchEvent(EventName::GUILD_REWARDS_GET_ALL);
}

void GuildRewardsPanel::showControllerLists() {
    const GuildRewardsController& rewards = GuildRewardsController::getInstance();
    updateExploitList(rewards.player());
    updateRewardsList(rewards.goods());
    // The button names the other kind, which it switches to.
    switchKind_->setLabel(rewards.kind() == GuildRewardsController::KONGBATTLE_REWARDS ? kSiegeLabel
                                                                                       : kGuildWarLabel);
}

void GuildRewardsPanel::updateExploitList(const std::vector<GuildWarRewardsExploit>& members) {
    exploitList_->setRows(members);
}

void GuildRewardsPanel::updateRewardsList(const std::vector<Ref<GuildWarRewardsGoods>>& goods) {
    rewardsList_->content()->clear();
    for (const Ref<GuildWarRewardsGoods>& good : goods) {
        // The row takes a reference to this panel, so it must not be used after the panel is gone.
        rewardsList_->content()->addRow(make<GuildWarRewardsCellRenderer>(good, *this));
    }
    rewardsList_->update();
}

// Null while no row is selected, which callers must check. The pointer leads into the list's item,
// so read it at once and do not keep it across updateExploitList, which gives the list new rows.
const GuildWarRewardsExploit* GuildRewardsPanel::chosenMember() const {
    const ListItem* const item = exploitList_->selectedItem();
    return item == nullptr ? nullptr : &item->as<GuildWarRewardsExploit>();
}

} // namespace korivan
