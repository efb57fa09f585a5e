/*
 * Creates the feature controllers in two fixed sequences by asking each class for its instance.
 * `Main::applicationStart` runs `startEarlyControllers` first, then calls `afterLoading`, then
 * runs `startLateControllers`. Both go through `start`, which keeps a failure to the controller
 * concerned. Where two controllers register for the same event as they are created, the one
 * created earlier has registered first, so moving a line here can change behaviour elsewhere.
 */
#include "app/controllerOrder.hpp"

#include "base/failures.hpp"
#include "core/BackgroundSoundController.hpp"
#include "game/achievements/AchievementController.hpp"
#include "game/arena/ArenaController.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/DropPackController.hpp"
#include "game/bag/WareHouseController.hpp"
#include "game/battlefield/GymkhanaController.hpp"
#include "game/chat/ChatController.hpp"
#include "game/chat/NoticeController.hpp"
#include "game/chat/SystemMessageController.hpp"
#include "game/crossserver/SerGymkSingleController.hpp"
#include "game/crossserver/ServerGymkController.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/dating/LoveController.hpp"
#include "game/dialog/DialogController.hpp"
#include "game/dialog/PlotController.hpp"
#include "game/dialog/TransferController.hpp"
#include "game/dungeons/DemonTowerController.hpp"
#include "game/dungeons/DemonTowerShopController.hpp"
#include "game/dungeons/DungenoController.hpp"
#include "game/dungeons/GenmaFBController.hpp"
#include "game/dungeons/SingleCopyController.hpp"
#include "game/dungeons/TrainPracticeController.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/OnlinePresentsController.hpp"
#include "game/festivals/PresentsController.hpp"
#include "game/friends/FriendController.hpp"
#include "game/guide/FreshmanGuideController.hpp"
#include "game/guide/NoviceGuideController.hpp"
#include "game/guild/GuildBlessingController.hpp"
#include "game/guild/GuildChatController.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/GuildRewardsController.hpp"
#include "game/guild/GuildWareHouseController.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/SettingController.hpp"
#include "game/hud/ShortCutController.hpp"
#include "game/items/InfoGoodsController.hpp"
#include "game/leisure/DoubleCultivationController.hpp"
#include "game/leisure/HotSpringController.hpp"
#include "game/leisure/RunTradeController.hpp"
#include "game/mail/MailController.hpp"
#include "game/map/MapController.hpp"
#include "game/map/SpecialEffectController.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/mentoring/MentoringController.hpp"
#include "game/meridians/MeridianController.hpp"
#include "game/mounts/BeastFightingController.hpp"
#include "game/mounts/HorseController.hpp"
#include "game/pets/PetController.hpp"
#include "game/practice/DoubleExpController.hpp"
#include "game/practice/OffLineController.hpp"
#include "game/quests/BagFilterControl.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "game/quiz/AnswerController.hpp"
#include "game/rankings/RankController.hpp"
#include "game/role/ChangeSexController.hpp"
#include "game/role/FightValueController.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/PhaseController.hpp"
#include "game/role/RoleController.hpp"
#include "game/sealing/SealController.hpp"
#include "game/session/StatisticsController.hpp"
#include "game/shell/PanelKeys.hpp"
#include "game/shops/HonorShopController.hpp"
#include "game/shops/MallController.hpp"
#include "game/shops/MysteriousShopController.hpp"
#include "game/shops/ShiZhuangShopController.hpp"
#include "game/shops/ShopController.hpp"
#include "game/shops/VIPSystemController.hpp"
#include "game/skills/SkillController.hpp"
#include "game/sync/SceneController.hpp"
#include "game/teams/TeamController.hpp"
#include "game/trade/TransactionController.hpp"
#include "game/treasures/SubWeaponController.hpp"
#include "game/wars/BattlegroundController.hpp"
#include "game/wars/BattlegroundShopController.hpp"
#include "game/wars/GodEvilFightingController.hpp"
#include "game/wars/SiegeBattleController.hpp"
#include "game/workshop/BuildController.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

/// A controller that fails to start does not keep the others from starting.
template <class T>
void start() {
    // The instance returned is not used; the call is made for the creation it brings about. If the
    // instance already exists, because other code asked for it earlier, nothing is created here
    // and its place in the order is the earlier one.
    contain("starting a controller", [] { T::getInstance(); });
}

} // namespace

// Runs 60 starts in sequence, before `Main` sets `isLoadComplete` and calls `afterLoading`. A
// controller that must hear something sent during that call belongs here, since the late ones do
// not exist yet unless other code has asked for them. `LoginController`, `ChangeLineController`
// and `MainController` are absent from both lists; `Main::adderHandler` gets them before the
// start-up load begins.
void startEarlyControllers() {
    start<TrainPracticeController>();
    start<SceneController>();
    start<PopManage>();
    start<PanelKeys>();
    start<StatisticsController>();
    start<RoleController>();
    start<ActivityController>();
    start<SystemMessageController>();
    // `BagController` comes before `TaskController`: if both register for one event on creation,
    // the bag's listener is the earlier one. Swapping the two lines would swap the listeners.
    start<BagController>();
    start<TaskController>();
    start<FigureController>();
    start<ShopController>();
    start<PetController>();
    start<FriendController>();
    start<SkillController>();
    start<BuildController>();
    start<PhaseController>();
    start<ShortCutController>();
    start<WareHouseController>();
    // The guild features are split: this one and the guild warehouse start here, while rewards,
    // blessing and chat wait for `startLateControllers`, and so come after it in the order of
    // listeners.
    start<GuildController>();
    start<GuildWareHouseController>();
    start<SubWeaponController>();
    start<MapController>();
    start<AutoMFController>();
    start<NoticeController>();
    start<DialogController>();
    start<TaskFollowController>();
    start<ChatController>();
    start<MailController>();
    start<MallController>();
    start<TeamController>();
    start<GenmaFBController>();
    start<SingleCopyController>();
    start<RankController>();
    start<DropPackController>();
    start<MeridianController>();
    start<InfoGoodsController>();
    start<TransactionController>();
    start<MentoringController>();
    start<SealController>();
    start<OffLineController>();
    start<BackgroundSoundController>();
    start<PresentsController>();
    start<OnlinePresentsController>();
    start<SettingController>();
    start<NoviceGuideController>();
    start<TransferController>();
    start<DailyTaskController>();
    start<GymkhanaController>();
    start<ServerGymkController>();
    start<SerGymkSingleController>();
    start<DoubleExpController>();
    start<HonorShopController>();
    start<DungenoController>();
    start<VIPSystemController>();
    start<BattlegroundShopController>();
    start<BattlegroundController>();
    start<AnswerController>();
    start<RunTradeController>();
    // The last of this list to be started before `afterLoading` is called. A new line after it
    // still counts as early, and leaves the order of the 60 above as it is.
    start<PlotController>();
}

// Runs 23 starts after `afterLoading` has returned. They happen in the same call of
// `applicationStart`, so there is no return to the loop between the request and the last of them;
// a reply handled from the loop thus finds them in place, except one whose start failed.
void startLateControllers() {
    start<DemonTowerController>();
    start<DemonTowerShopController>();
    start<BagFilterControl>();
    start<SpecialEffectController>();
    start<FreshmanGuideController>();
    start<LoveController>();
    start<ShiZhuangShopController>();
    start<GuildRewardsController>();
    start<AchievementController>();
    start<HotSpringController>();
    start<ChangeSexController>();
    start<GuildBlessingController>();
    start<GuildChatController>();
    start<DoubleCultivationController>();
    start<KaiFuActivityController>();
    start<FightValueController>();
    start<GodEvilFightingController>();
    start<SiegeBattleController>();
    start<MarryController>();
    start<HorseController>();
    start<MysteriousShopController>();
    start<ArenaController>();
    // A new controller that need not hear anything sent during `afterLoading` can go at the end,
    // which leaves the order of the others as it is.
    start<BeastFightingController>();
}

} // namespace korivan
