/*
 * Stands between the achievement window and the server. `init` must run first: it ties interface
 * events to numbered requests, and replies to their handlers. Replies with achievement or title
 * lists go into the shared AchievementModel, those about pearls to the window's pearl panel, and
 * title changes to FigureController. After a successful claim or pearl change the affected list is
 * requested again. Notices of a completion, a lost title or a ready reward wait for their art
 * before they are shown.
 */
#include "game/achievements/AchievementController.hpp"

#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "game/achievements/AchievementModel.hpp"
#include "game/achievements/events.hpp"
#include "game/achievements/records.hpp"
#include "game/achievements/view/AchievePearlPanel.hpp"
#include "game/achievements/view/AchievementFrame.hpp"
#include "game/achievements/view/AchievementView.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/rankings/RankController.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/DelayloadedManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"

namespace korivan {
namespace {

// Each result table below gives success the code 1.
constexpr int kDone = 1;
// The type in a claim's reply by which `onClaimed` picks the newcomer list to reload.
constexpr int kNewcomerList = 1;
/// The first achievement is not announced, nor any before this level.
constexpr int kUnannouncedAchievement = 101;
constexpr int kFirstAnnouncedLevel = 12;
constexpr char kOpenAchievement[] = "open_achievement";
// Comes as the argument of SHOW_UI_ACHIEVEMENT, which this controller also dispatches itself from
// a reward notice.
constexpr char kOpenAward[] = "open_achievement_award";
constexpr char kCompletionArt[] = "assets/ui/achievecomplete";
constexpr char kNoticeArt[] = "assets/ui/jingmai";
constexpr char kTitleTaken[] = "<font color='#00FF00'>您的称号：{0}已经易主了！</font>";
// {0} takes the achievement's `info` and {1} the name of the goods it earns.
constexpr char kRewardReady[] = "<font color='#00ff00'>{0}，奖励<u>{1}</u>，请打开成就面板领取！</font>";

constexpr CodeText kClaimRewardResults[] = {{0, "系统错误！"},
                                            {1, "成功领取！"},
                                            {2, "已经领取过了！"},
                                            {3, "还无法领取"},
                                            {4, "背包空间不足，请整理后再领取！"},
                                            {5, "物品不存在！"}};
constexpr CodeText kPearlResults[] = {{1, "成功！"},           {3, "物品不存在！"},
                                      {4, "物品不是您的！"},   {5, "物品位置有问题！"},
                                      {6, "物品类型不正确！"}, {7, "低级八神珠不能替换高级八神珠！"}};
constexpr CodeText kUseResults[] = {
    {0, "系统错误"},       {1, "使用称号成功！"},           {2, "称号不存在！"},
    {3, "称号还未领取！"}, {4, "称号已过期，请重新领取！"}, {5, "称号已经在使用中了！"}};
constexpr CodeText kCancelResults[] = {{1, "取消成功！"}, {2, "发生错误！"}, {3, "称号已取消！"}};
constexpr CodeText kClaimResults[] = {{0, "系统错误"}, {1, "获取成功"},       {2, "称号不存在"},
                                      {3, "条件不足"}, {4, "您不属于该阵营"}, {5, "该称号已经领取过了！"}};

/// Tells the player the result, and gives whether it is a success.
bool report(std::span<const CodeText> results, int code) {
    toastResult(results, code);
    return code == kDone;
}

// Goes up before the requests for achievement and pearl lists. Claims, pearl changes and title
// requests are sent without it.
void openWait() {
    PopUpManager::createPopUp<Loading>();
}

/// A reply whose body ends before its lists, or has none at all, leaves the lists empty.
template <class Reply>
Reply reached(const Reply* reply) {
    return reply != nullptr ? *reply : Reply{};
}

// Completion and reward notices are dropped silently under the shield; opening the window goes
// through `refusedByCrossServerShield` instead.
bool isShielded() {
    return ServerGymkManager::getInstance().shielded();
}

} // namespace

AchievementController::AchievementController() = default;
AchievementController::~AchievementController() = default;

// Use this where the window is needed, and `view_` itself where a window that does not exist yet
// should stay that way.
const Ref<AchievementView>& AchievementController::view() {
    return madeOnce(view_);
}

void AchievementController::init() {
    dispatcher.addEventListener(EventName::SHOW_UI_ACHIEVEMENT, this, &AchievementController::onShowUI);
    dispatcher.addEventListener(EventName::ACHIEVEMENT_GET_NEW_INFO, this, [] {
        openWait();
        send(38014);
    });
    dispatcher.addEventListener(EventName::ACHIEVEMENT_GET_TREASURE_INFO, this, [] {
        openWait();
        send(38002);
    });
    dispatcher.addEventListener(EventName::ACHIEVEMENT_GET_TREASURE_REWARDS, this,
                                [](const AchievementClaim& claim) {
                                    send(38003, CCMD38003{.a_type = claim.type, .b_id = claim.id});
                                });
    dispatcher.addEventListener(EventName::ACHIEVEMENT_TREASURE_JUMP_TO_ACHIEVEDETAIL, this,
                                [this](int id) { view()->findLinkAchieve(id); });
    dispatcher.addEventListener(EventName::ACHIEVEMENT_OPEN_PEARL, this, &AchievementController::openPearls);
    dispatcher.addEventListener(EventName::ACHIEVEMENT_EQUIP_PEARL, this, [](const PearlEquip& pearl) {
        send(38006, CCMD38006{.a_id = pearl.id, .b_equip = pearl.equip});
    });
    dispatcher.addEventListener(EventName::ACHIEVEMENT_ROLE_TITLE, this, [] { send(38008); });
    dispatcher.addEventListener(EventName::ACHIEVEMENT_USE_TITLE, this,
                                [](int id) { send(38009, CCMD38009{id}); });
    // Cancelling a title needs the same single id as using one, so it sends the body of 38009
    // under the number 38010.
    dispatcher.addEventListener(EventName::ACHIEVEMENT_CANCEL_TITLE, this,
                                [](int id) { send(38010, CCMD38009{id}); });
    dispatcher.addEventListener(EventName::ACHIEVEMENT_GET_TITLE, this,
                                [](int id) { send(38011, CCMD38011{id}); });

    auto& socket = CustomSocket::getInstance();
    // The list handlers keep this reference, so the model must live as long as they stay
    // registered.
    AchievementModel& model = AchievementModel::getInstance();
    // Handlers that take a pointer can be called without a body; `reached` then gives the model an
    // empty reply, which is handled like any other.
    socket.addCmdListener(38000, this,
                          [&model](const SCMD38000* reply) { model.updateAchievement(reached(reply)); });
    socket.addCmdListener(38001, this,
                          [&model](const SCMD38001* reply) { model.updateRecentList(reached(reply)); });
    socket.addCmdListener(38002, this,
                          [&model](const SCMD38002* reply) { model.updateTreasureList(reached(reply)); });
    socket.addCmdListener(38014, this,
                          [&model](const SCMD38014* reply) { model.updateNewList(reached(reply)); });
    socket.addCmdListener(38008, this,
                          [&model](const SCMD38008* titles) { model.updateTitleList(reached(titles)); });
    socket.addCmdListener(38003, this, &AchievementController::onClaimed);
    // Equipped and loose pearls come in separate replies, 38004 and 38005, matching the two
    // requests in `openPearls`.
    socket.addCmdListener(38004, this, [this](const SCMD38004* reply) {
        view()->achievePearlPanel()->updateEquipPearl(reached(reply).a_equiped);
    });
    socket.addCmdListener(38005, this, [this](const SCMD38005* reply) {
        view()->achievePearlPanel()->updateUnEquipPearl(reached(reply).a_unequip);
    });
    socket.addCmdListener(38006, this, &AchievementController::onPearlChanged);
    socket.addCmdListener(38009, this, [](const SCMD38009& reply) {
        if (report(kUseResults, reply.a_result)) {
            FigureController::getInstance().useTitle(reply.b_id, true);
        }
    });
    socket.addCmdListener(38010, this, [](const SCMD38010& reply) {
        // Code 3, a title already cancelled, does not count as success, so the figure is left as
        // it is.
        if (report(kCancelResults, reply.a_result)) {
            FigureController::getInstance().useTitle(reply.b_id, false);
        }
    });
    socket.addCmdListener(38011, this, [](const SCMD38011& reply) {
        if (report(kClaimResults, reply.a_result)) {
            FigureController::getInstance().getAndUseTitle(reply.b_id);
        }
    });
    // Nothing here requests 38007, 38015 or 38016: they are notices that the server sends of its
    // own accord.
    socket.addCmdListener(38007, this, &AchievementController::onCompleted);
    socket.addCmdListener(38015, this, &AchievementController::onTitleTaken);
    socket.addCmdListener(38016, this, &AchievementController::onRewardsReady);
}

void AchievementController::onShowUI(const std::string& action) {
    // Other actions can arrive with the same event and are left alone.
    if (action != kOpenAchievement && action != kOpenAward) {
        return;
    }
    if (refusedByCrossServerShield()) {
        return;
    }
    const Ref<AchievementView>& window = view();
    // Must be tested before `togglePop` changes the state. A plain open requests the lists each
    // time; going to the award page requests them only if the window is not up yet.
    if (action == kOpenAchievement || !window->isPop()) {
        openWait();
        send(38000);
        send(38001);
    }
    window->togglePop();
    if (action == kOpenAward) {
        window->gotoAwardPage();
    }
}

void AchievementController::openPearls() {
    openWait();
    send(38004);
    send(38005);
}

// Success changes no list directly but asks for it again, so what is shown comes from the server.
// Type 1 reloads the newcomer list with 38014, any other type the treasure list with 38002. A
// failure ends with its message.
void AchievementController::onClaimed(const SCMD38003& reply) {
    if (report(kClaimRewardResults, reply.b_result)) {
        openWait();
        send(reply.a_type == kNewcomerList ? 38014 : 38002);
    }
}

void AchievementController::onPearlChanged(const SCMD38006& reply) {
    if (!report(kPearlResults, reply.a_result)) {
        return;
    }
    AchievePearlPanel& pearls = *view()->achievePearlPanel();
    // 1 means that the pearl was put on; any other value is handled as taken off.
    if (reply.b_equip == 1) {
        pearls.updateSinglePearl(reply.c_id, reply.d_typeId, reply.e_position);
    } else {
        pearls.deleteSinglePearl(reply.c_id, reply.d_typeId, reply.e_position);
    }
    // The panel was updated for one pearl above, while the loose pearls are fetched again as a
    // whole.
    openWait();
    send(38005);
}

// Skips achievement 101 and players below level 12: at level 11 nothing appears, at 12 it does.
// Until the art is there, the work goes on from the loader's callback; afterwards it goes on at
// once.
void AchievementController::onCompleted(const SCMD38007& notice) {
    if (isShielded() || notice.a_id == kUnannouncedAchievement || ownRole().lev() < kFirstAnnouncedLevel) {
        return;
    }
    // `refreshAfterCompletion` takes the id from the model, so after a wait for the art it shows
    // the latest one stored.
    AchievementModel::getInstance().completeId = notice.a_id;
    if (completionArtLoaded_) {
        refreshAfterCompletion();
        return;
    }
    DelayloadedManager::getInstance().initComponent(kCompletionArt,
                                                    {this,
                                                     [this] {
                                                         // The flag is set only once the art has arrived, so
                                                         // a completion that comes during loading goes
                                                         // through the loader as well.
                                                         Loading::removeOpen();
                                                         completionArtLoaded_ = true;
                                                         refreshAfterCompletion();
                                                     }},
                                                    false);
}

void AchievementController::refreshAfterCompletion() {
    const int completed = AchievementModel::getInstance().completeId;
    // An id without a definition shows no frame, but an open window is still refreshed below.
    if (AchievementModel::getInstance().definition(completed) != nullptr) {
        // Made when first needed and used again for later completions.
        if (!frame_) {
            frame_ = make<AchievementFrame>();
        }
        frame_->setIsPop(true);
        frame_->updateInfo(completed);
    }
    // Tests `view_` rather than calling `view()`, so a completion does not build the window just
    // to refresh it. A closed window can wait, because a plain open requests 38000 and 38001
    // itself.
    if (view_ && view_->isPop()) {
        openWait();
        send(38000);
        send(38001);
        send(38002);
    }
}

void AchievementController::onTitleTaken(const SCMD38015& notice) {
    const AchievementVo* const title = AchievementModel::getInstance().definition(notice.a_id);
    // The flag comes from the checkbox on an earlier notice, read in `onNoticeClosed`.
    if (ignoresTitleNotices_ || title == nullptr) {
        return;
    }
    // The title's text is copied into the callback, which may run after this method has returned.
    DelayloadedManager::getInstance().initComponent(
        kNoticeArt,
        {this,
         [this, text = title->title] {
             NotificationsManager& tray = NotificationsManager::getInstance();
             // Keeps one lost-title notice in the tray: a newer one takes the place of the last.
             if (titleNotice_) {
                 tray.removeNotification(titleNotice_);
             }
             const auto notice = make<PopNotification>(
                 StringTool::changeTxt(kTitleTaken, text),
                 NotificationCallback(this, [] { RankController::getInstance().showMadeRankView(); }));
             // Adds the checkbox that `onNoticeClosed` reads. Reward notices are made without it.
             notice->createIgonre();
             notice->addEventListener(PopNotification::CLOSE, this, &AchievementController::onNoticeClosed);
             titleNotice_ = notice;
             tray.addPopNotify(notice);
         }},
        false);
}

// Each item that passes the checks gets a notice of its own; one that fails them is skipped and
// the rest go on.
void AchievementController::onRewardsReady(const SCMD38016& notice) {
    if (isShielded()) {
        return;
    }
    const AchievementModel& model = AchievementModel::getInstance();
    for (const SCMD48016Item& item : notice.a_array) {
        const AchievementVo* const found = model.definition(item.a_id);
        // The pointer must be tested before `goodsId`. An id of 0 or less means that no goods are
        // tied to the achievement.
        if (found == nullptr || found->goodsId <= 0) {
            continue;
        }
        const Ref<GoodsBasic> goods = GoodsListManage::getInstance().getBasicGood(found->goodsId);
        // The callback below has a flag in the model for these two kinds only.
        const bool isRewardKind =
            found->typeId == AchievementVo::kTreasureKind || found->typeId == AchievementVo::kNewcomerKind;
        if (!goods || !isRewardKind) {
            continue;
        }
        // The loader may call back after the loop has moved on, so kind, text and name are
        // captured by value, and `found` and `goods` are not used inside.
        DelayloadedManager::getInstance().initComponent(
            kNoticeArt,
            {this,
             [this, kind = found->typeId, info = found->info, name = goods->goods_name] {
                 const auto pop = make<PopNotification>(
                     StringTool::changeTxt(kRewardReady, info, name),
                     NotificationCallback(this, [this, kind] {
                         // The flag for the reward's kind is set before the event goes out, so it
                         // is already in the model when `onShowUI` turns to the award page.
                         AchievementModel& achievements = AchievementModel::getInstance();
                         (kind == AchievementVo::kTreasureKind ? achievements.treaRect
                                                               : achievements.newerRect) = true;
                         dispatcher.dispatchEvent(EventName::SHOW_UI_ACHIEVEMENT, kOpenAward);
                     }));
                 pop->addEventListener(PopNotification::CLOSE, this, &AchievementController::onNoticeClosed);
                 NotificationsManager::getInstance().addPopNotify(pop);
             }},
            false);
    }
}

void AchievementController::onNoticeClosed(const Ref<PopNotification>& notice) {
    // Title and reward notices share this handler. Without a checkbox the earlier choice stands;
    // with one, an unticked box stores false and lets title notices through again.
    if (notice->igonre) {
        ignoresTitleNotices_ = notice->igonre->selected();
    }
    // Ends the CLOSE listener added when the notice was made, so the closed notice no longer
    // refers to this controller.
    notice->removeEventListeners(this);
    titleNotice_.reset();
}

} // namespace korivan
