/*
 * Lists the players of the current scene, leaving out the own one, and offers actions on the row
 * picked last. The constructor builds the frame and buttons once, while each showing or refresh
 * throws the rows away and makes new ones from the scene manager. The picked row's data is kept
 * apart from the rows, and the action buttons read only that copy. Whoever rebuilds the list must
 * therefore drop the selection as well, as both the refresh button and the showing do.
 */
#include "game/friends/view/NearPlayerView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/chat/events.hpp"
#include "game/friends/events.hpp"
#include "game/friends/records.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/trade/events.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 430;
constexpr Point kListAt{5, 40};
constexpr double kListWidth = 390;
constexpr double kListHeight = 250;
constexpr const char* kLeaderMark = "(队长)";

// Flattens a player into texts ready for display, so the row needs no further access to the
// player. Level 45 becomes "45级", while career and realm numbers become their names.
NearRowData rowOf(const PlayerBaseVo& player) {
    return {.id = player.id,
            .name = player.isLeader() == 1 ? player.name() + kLeaderMark : player.name(),
            .level = std::to_string(player.lev()) + "级",
            .career = player.career,
            .sex = player.sex(),
            .camps = RoleManager::careerName(player.career),
            .tribes = RoleManager::realmName(player.realm),
            .corps = player.bangName()};
}

} // namespace

NearPlayerView::NearPlayerView() {
    setName("nearWindow");
    setSize(kWidth, kHeight);
    setImageTitle("fujingTxt");
    placeSymbol(*this, "commonBg1", 4, 8, kWidth - 8, kListHeight + 36);
    placeSymbol(*this, "nearListTitle", 12, 12);
    pane_ = place<CustomVScrollPane>(*this, kListAt.x + 8, kListAt.y, kListWidth - 12, kListHeight, 1);
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    pane_->verticalScrollBar()->setVisible(false);

    // Wraps a button's action so that it runs with the selected row's data and does nothing while
    // no row is selected. The action is copied into the listener because this helper ends with the
    // constructor.
    const auto act = [this](auto action) {
        return Listener<MouseEvent>{this, [this, action] {
                                        if (selection_) {
                                            action(*selection_);
                                        }
                                    }};
    };
    GameDispatcher& bus = GameDispatcher::getInstance();
    addButton(*this, "查看资料", {.x = 40, .y = 310, .name = "checkInfo"},
              act([](const NearRowData& row) { ButtomController::showIDPlayer(row.id); }));
    // The new rows start without a highlight, so the kept selection is dropped too; otherwise the
    // other buttons would act on a player no row shows as picked.
    addButton(*this, "更新列表", {.x = 158, .y = 310, .name = "refresh"}, {this, [this] {
                                                                               selectPage();
                                                                               selection_.reset();
                                                                           }});
    addButton(*this, "加为好友", {.x = 276, .y = 310, .name = "addFriend"},
              act([&bus](const NearRowData& row) {
                  bus.dispatchEvent(EventName::FRIEND_ADD_FRIEND, {row.id, "", CCMD14001::kFromNearby});
              }));
    addButton(*this, "和他私聊", {.x = 40, .y = 360, .name = "privateChat"},
              act([&bus](const NearRowData& row) {
                  bus.dispatchEvent(ChatEvent::CREATE_PRIVATE_CHAT,
                                    {.id = row.id, .name = row.name, .career = row.career, .sex = row.sex});
              }));
    addButton(*this, "发起交易", {.x = 276, .y = 360, .name = "trade"}, act([&bus](const NearRowData& row) {
        bus.dispatchEvent(EventName::CCMD_18000, {row.id, row.name});
    }));
    // The list's heading reaches into the frame's corner: the close button comes back on top of it.
    setHasCloseBtn(true);
}

// Hiding leaves the rows and the selection as they were; it is the next showing that replaces
// them.
void NearPlayerView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        setCenter();
        selection_.reset();
        selectPage();
    }
}

void NearPlayerView::selectPage(int /*index*/) {
    // The pane's content and `rows_` hold the same rows and have to be emptied together, or
    // `select` would go on visiting rows that are no longer listed.
    pane_->content()->clear();
    rows_.clear();
    for (const auto& [id, player] : SceneManager::getInstance().playerDic()) {
        if (id == ownRole().id) {
            continue;
        }
        // The data is taken at this moment: a player who levels up or leaves the map stays listed
        // unchanged until the next refresh.
        const auto row = make<NearScrollRender>(rowOf(*player));
        // A plain pointer is enough, since the listener belongs to the row it points to, and a
        // `Ref` here would keep the row alive through itself.
        row->addEventListener(NearScrollRender::SELECT, this, [this, row = row.get()] { select(*row); });
        pane_->content()->addRow(row);
        rows_.push_back(row);
    }
    pane_->update();
    pane_->setVisible(true);
}

// Clears the highlight on the other rows, leaving the one that raised the event alone, and so
// keeps the choice single. The data is copied, so it stays valid even after the rows are rebuilt.
void NearPlayerView::select(NearScrollRender& row) {
    for (const Ref<NearScrollRender>& each : rows_) {
        if (each.get() != &row) {
            each->setSelected(false);
        }
    }
    selection_ = row.data();
}

} // namespace korivan
