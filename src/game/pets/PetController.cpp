/*
 * Connects the pet windows to the server. Windows raise events on the dispatcher, the handlers
 * here turn them into numbered socket commands, and the replies come back under the same numbers
 * to handlers that update PetModel and redraw what is open. init must run once before any of this
 * works. Windows are made on first use and kept, so a member such as petView_ may be empty and is
 * tested before use. Opening the pet window may take a round trip, during which the intent is held
 * in openOnList_, fromTask_ and wantedTab_ until onPetList picks it up.
 */
#include "game/pets/PetController.hpp"

#include "core/CodeText.hpp"
#include "core/TimerManager.hpp"
#include "game/bag/records.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/mounts/HorseController.hpp"
#include "game/pets/NewPetSkillVO.hpp"
#include "game/pets/PItemType.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "game/pets/view/CelerityBuyView.hpp"
#include "game/pets/view/ChangeCorporeityView.hpp"
#include "game/pets/view/FightSkillIllustratedPanel.hpp"
#include "game/pets/view/PChangeNameView.hpp"
#include "game/pets/view/PTrainingView.hpp"
#include "game/pets/view/PUpQualityView.hpp"
#include "game/pets/view/PetBatchBuyView.hpp"
#include "game/pets/view/PetInfoView.hpp"
#include "game/pets/view/PetNotification.hpp"
#include "game/pets/view/PetShop.hpp"
#include "game/pets/view/PetView.hpp"
#include "game/pets/view/SkillEggView.hpp"
#include "game/pets/view/UsePetStoneView.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shops/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/toastResult.hpp"

#include <cstdint>
#include <utility>

namespace korivan {
namespace {

// Five minutes between experience requests and one minute between happiness requests.
constexpr int kExperiencePeriodMs = 300'000;
constexpr int kHappinessPeriodMs = 60'000;
constexpr int kFirstPage = 0;
/// Beside the role's own panel, in design pixels.
constexpr Point kPanelPlace{214, 6};

// Code 1 means success for these replies. Here it has no text because onCreated shows the gain
// with a flying item instead; the tables for a single pet and for renaming do carry a text for it.
constexpr CodeText kCreateTexts[] = {
    {0, "女神生成失败"}, {2, "物品不存在"}, {3, "女神信息不存在"},
    {4, "等级不够"},     {5, "铜币不足"},   {6, "女神已满"},
    {7, "物品类型错误"}, {8, "没有召唤卡"}, {9, "现在不能购买此女神或刷新后再购买"},
};
constexpr CodeText kOnePetTexts[] = {
    {0, "获取女神信息失败"},       {1, "获得女神成功"},     {2, "女神不存在"}, {3, "女神不归您所有"},
    {4, "女神正在战斗，不能洗炼"}, {5, "金币不够"},         {6, "物品不存在"}, {7, "物品不归您所有"},
    {8, "物品不能用来洗炼"},       {9, "您没有那么多物品"},
};
constexpr CodeText kReleaseTexts[] = {
    {0, "女神放生失败"}, {2, "女神不存在"}, {3, "女神不归您所有"}, {4, "新手不能放生女神"}};
constexpr CodeText kRenameTexts[] = {{0, "改名失败!"},      {1, "成功"},         {2, "女神不存在"},
                                     {3, "女神不归您所有"}, {4, "新旧名称相同"}, {5, "名字含有敏感词"}};
constexpr CodeText kFightTexts[] = {
    {0, "女神出战失败"},
    {2, "女神不存在"},
    {3, "女神不归您所有"},
    {4, "女神已经处于出战状态"},
    {5, "女神快乐值为0，无法出战"},
    {6, "出战女神数达到上限"},
    {7, "女神训练中"},
    {8, "温泉里，女神无法出战"},
};
constexpr CodeText kHappinessTexts[] = {{0, "获取女神快乐值失败"}};

int ownRoleId() {
    return ownRole().id;
}

} // namespace

// The model is a shared singleton held by reference, so the lists filled here are the ones the
// windows read.
PetController::PetController() : model_(PetModel::getInstance()) {}
PetController::~PetController() = default;

void PetController::init() {
    // The interface is given this same model object, so whoever works through it acts on the data
    // the reply handlers fill.
    Instances::provide<IPetDropTarget>(Ref<PetModel>(&model_));
    listenToReplies();
    // This timer runs from the start of the program's session, with or without a fighting pet;
    // askExperience decides at each tick whether there is anything to ask.
    TimerManager::getInstance().add(kExperiencePeriodMs, {this, &PetController::askExperience});
    listenToWindows();
}

const Ref<PetView>& PetController::petView() {
    // madeOnce creates the window at the first call and returns the same one later, so callers
    // need not care whether it exists.
    return madeOnce(petView_);
}

const Ref<PChangeNameView>& PetController::changeNameView() {
    return madeOnce(changeNameView_);
}

const Ref<PTrainingView>& PetController::petTrainView() {
    return madeOnce(petTrainView_);
}

const Ref<ChangeCorporeityView>& PetController::changeCorporeityView() {
    // The listener is added only together with the window. Adding it on every call would make one
    // press send several requests.
    if (!changeCorporeityView_) {
        madeOnce(changeCorporeityView_)
            ->addEventListener(ChangeCorporeityView::PET_CHANGE_CORPOREITY, this,
                               &PetController::onTransformAsked);
    }
    return changeCorporeityView_;
}

const Ref<PetShop>& PetController::petShopView() {
    if (!petShopView_) {
        const Ref<PetShop>& shop = madeOnce(petShopView_);
        // Both requests go without a body, and their replies arrive under the same numbers at
        // onShopState and onShopRefreshed.
        shop->addEventListener(PetShop::REQUEST_UPDATE_TIME, this, [] { send(41029); });
        shop->addEventListener(PetShop::NOW_UPDATE_TIME, this, [] { send(41030); });
    }
    return petShopView_;
}

const Ref<PetBatchBuyView>& PetController::batchBuyView() {
    return madeOnce(batchBuyView_);
}

std::optional<std::pair<double, double>> PetController::petViewPosition() const {
    // No position is known before the window has been made, and asking for one should not create
    // it.
    if (!petView_) {
        return std::nullopt;
    }
    return std::pair{petView_->x(), petView_->y()};
}

bool PetController::isPetWindowShown() const {
    return petView_ && petView_->isPop();
}

void PetController::showSkillPage() {
    if (isPetWindowShown()) {
        petView_->selectTab(PetView::kUpgradeTab);
    }
}

void PetController::CCMD41008Request() {
    // The list is asked for by the player's own role id, and the answer is handled in onPetList.
    send(41008, CCMD41008{ownRoleId()});
}

void PetController::updatePetListHandler() {
    // A closed window is not redrawn; openPetWindow asks for a new list when it opens it.
    if (petView_ && petView_->isPop()) {
        petView_->updatePetListHandler();
    }
}

void PetController::listenToReplies() {
    // One handler per command number. The order of these lines carries no meaning, but a number
    // has to match the reply type its handler takes.
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(41001, this, &PetController::onCreated);
    socket.addCmdListener(41002, this, &PetController::onReleased);
    socket.addCmdListener(41003, this, &PetController::onRenamed);
    socket.addCmdListener(41004, this, &PetController::onFightState);
    socket.addCmdListener(41006, this, &PetController::onFed);
    socket.addCmdListener(41007, this, &PetController::onOnePet);
    socket.addCmdListener(41008, this, &PetController::onPetList);
    socket.addCmdListener(41009, this, &PetController::onAttributes);
    socket.addCmdListener(41005, this, &PetController::onQuality);
    socket.addCmdListener(41010, this, &PetController::onHappiness);
    socket.addCmdListener(41011, this, &PetController::onLevelled);
    socket.addCmdListener(41012, this, &PetController::onItemCount);
    socket.addCmdListener(41013, this, &PetController::onWashed);
    socket.addCmdListener(41014, this, &PetController::onForgotten);
    socket.addCmdListener(41015, this, &PetController::onGrowth);
    socket.addCmdListener(41016, this, &PetController::onTrainingStarted);
    socket.addCmdListener(41017, this, &PetController::onTrainingStopped);
    socket.addCmdListener(41025, this, &PetController::onIdleSkills);
    socket.addCmdListener(41024, this, &PetController::onSeparated);
    socket.addCmdListener(41027, this, &PetController::onDevoured);
    socket.addCmdListener(41026, this, &PetController::onMerged);
    socket.addCmdListener(41029, this, &PetController::onShopState);
    socket.addCmdListener(41030, this, &PetController::onShopRefreshed);
    socket.addCmdListener(41031, this, &PetController::onBatchSeparated);
    socket.addCmdListener(41035, this, &PetController::onBatchList);
    socket.addCmdListener(41036, this, &PetController::onBatchBought);
    socket.addCmdListener(41037, this, &PetController::onSkillExperience);
    socket.addCmdListener(41038, this, &PetController::onExperienceGained);
    socket.addCmdListener(41039, this, &PetController::onSkillLevelled);
    socket.addCmdListener(41040, this, &PetController::onExtracted);
    socket.addCmdListener(41042, this, &PetController::onEggState);
    socket.addCmdListener(41043, this, &PetController::onEggTaken);
    socket.addCmdListener(41044, this, &PetController::onDrawn);
    socket.addCmdListener(41019, this, &PetController::onTransformed);
    socket.addCmdListener(41021, this, &PetController::onBlended);
    socket.addCmdListener(41022, this, &PetController::onBlendPreview);
    socket.addCmdListener(41041, this, &PetController::onNextForm);
    socket.addCmdListener(41046, this, &PetController::onManualState);
    socket.addCmdListener(41049, this, &PetController::onFightSkillTaken);
    socket.addCmdListener(41050, this, &PetController::onStudied);
    socket.addCmdListener(41047, this, &PetController::onBatchDrawn);
    socket.addCmdListener(41048, this, &PetController::onRedrawn);
    socket.addCmdListener(41051, this, &PetController::onFightSkillForgotten);
    socket.addCmdListener(41052, this, &PetController::onSealed);
    socket.addCmdListener(15017, this, &PetController::onFightSkillBooks);
}

void PetController::listenToWindows() {
    GameDispatcher& bus = dispatcher;
    bus.addEventListener(EventName::SHOW_UI_PET, this, &PetController::onShowUIPet);
    bus.addEventListener(EventName::SHOW_UI_PET_FROM_TASK, this, &PetController::onPetTask);
    bus.addEventListener(EventName::PET_LOAD_LIST, this, &PetController::CCMD41008Request);
    bus.addEventListener(EventName::PET_CREATE_NEW, this, &PetController::onCreate);
    // Orders that need nothing but their own numbers are sent straight from a lambda; those that
    // touch the model or a window have a method.
    bus.addEventListener(EventName::PET_GET_ONE, this, [](int petId) { send(41007, CCMD41007{petId}); });
    bus.addEventListener(EventName::PET_ABANDON, this,
                         [](const Ref<PetVo>& pet) { send(41002, CCMD41002{pet->a_id}); });
    bus.addEventListener(EventName::PET_CHANGE_NAME, this, [](const PetRenaming& renaming) {
        send(41003, CCMD41003{renaming.id, renaming.name});
    });
    bus.addEventListener(EventName::PET_SHOW_CHANGE_NAME, this, &PetController::showRenameWindow);
    bus.addEventListener(EventName::PET_JOIN_FIGHT, this, &PetController::onJoinFight);
    bus.addEventListener(EventName::PET_SLEEP, this, &PetController::onSleep);
    bus.addEventListener(EventName::PET_STATE_CHANGE, this, &PetController::onSceneFightState);
    bus.addEventListener(EventName::GAME_START, this, &PetController::showPanel);
    bus.addEventListener(EventName::PET_LEFT_STATE_BAR, this, [this](const PetFightState& state) {
        // The panel does not exist until GAME_START has led to showPanel, and the server may
        // report a state earlier.
        if (petInfo_) {
            petInfo_->setVisible(state.isFight != 0);
            // The panel stands where the first line of activity icons begins.
            ActivityController::keepFirstLineClear(petInfo_.get(), state.isFight != 0);
        }
    });
    bus.addEventListener(EventName::PET_REFRESH_LEFT_BAR, this, [this](const PetBarState& bar) {
        if (petInfo_) {
            petInfo_->showBar(bar);
        }
        // Outside the test on purpose: the notices depend on the pet's figures, not on whether the
        // panel is there to show them.
        remind(bar);
    });
    bus.addEventListener(EventName::PET_EXP_CHANGE, this, [this](const PetExperience& experience) {
        if (petInfo_) {
            petInfo_->showExperience(experience);
        }
    });
    bus.addEventListener(EventName::PET_HAPPY_CHANGE, this, [this](const PetHappiness& happiness) {
        if (petInfo_) {
            petInfo_->showHappiness(happiness);
        }
        // This is the exact opposite of the condition in remind. Out of 1000, a happiness of 101
        // gives 1010 and clears the notice, while 100 gives 1000 and leaves it. Widening to 64
        // bits keeps the product from overflowing.
        if (std::int64_t{happiness.happy} * 10 > happiness.maxHappy) {
            NotificationsManager::getInstance().removePetNotify(PetNotification::kTend);
        }
    });

    bus.addEventListener(EventName::PET_CHANGE_ATTRIBUTES, this, [](const PetAttributes& points) {
        send(41009, CCMD41009{points.pet_id, points.curStrength, points.curAgility, points.curWit,
                              points.curPhysical});
    });
    bus.addEventListener(EventName::PET_WASH_ABILITY, this, &PetController::onWash);
    bus.addEventListener(EventName::PET_UP_LEVEL, this, &PetController::onUpLevel);
    bus.addEventListener(EventName::PET_FEED, this, [](const PetFeeding& feeding) {
        send(41006, CCMD41006{feeding.id, feeding.goodId, feeding.num});
    });
    bus.addEventListener(EventName::PET_SHOW_FEED, this,
                         [] { send(41012, CCMD41012{PItemType::PET_FEEDID}); });
    bus.addEventListener(EventName::PET_CHANGE_QUALITY, this, [](const PetQualityOrder& order) {
        send(41005, CCMD41005{order.petId, order.qualityOperId, order.useProtectId, order.isAutoType});
    });
    bus.addEventListener(EventName::PET_UPGRADE_QUALITY_PROTECTID, this, [] {
        // A request carries a single item type, so the upgrade item and its protecting item are
        // counted by two requests.
        send(41012, CCMD41012{PItemType::PET_QULATYID});
        send(41012, CCMD41012{PItemType::PET_QULATYID_PROTECTID});
    });
    bus.addEventListener(EventName::PET_UPGRADE_QUALITY, this, [this] { openAtPage(PetView::kQualityTab); });
    bus.addEventListener(EventName::PET_UPGRADE_GROW, this, [this] { openAtPage(PetView::kGrowthTab); });
    bus.addEventListener(EventName::BUY_PET_QUALITY_MSG, this, [this](int count) {
        // The quality page exists only once the pet window has made it, so both levels are tested
        // before the count is passed on.
        if (petView_ && petView_->qualityPage()) {
            petView_->qualityPage()->changeQualityNum(count);
        }
    });
    bus.addEventListener(EventName::SHOP_BUY_END, this, [this](int typeId) {
        // The shop reports the end of any purchase here; those of other item types do not concern
        // the quality page.
        if (typeId == PItemType::PET_QULATYID && petView_ && petView_->qualityPage()) {
            petView_->qualityPage()->showBuyButton();
        }
    });
    bus.addEventListener(EventName::PET_CHANGE_GROW, this,
                         [](const CCMD41015& request) { send(41015, request); });
    bus.addEventListener(EventName::PET_BLEAND_CLICK, this, &PetController::onBlend);
    bus.addEventListener(EventName::PET_HUAXING_CLICK, this, &PetController::onTransformClick);
    bus.addEventListener(EventName::PET_SHOW_TRAININGVIEW, this, &PetController::showTrainingWindow);
    bus.addEventListener(EventName::PET_TRAINING_START, this,
                         [](const CCMD41016& request) { send(41016, request); });
    bus.addEventListener(EventName::PET_TRAINING_STOP, this,
                         [](const CCMD41017& request) { send(41017, request); });
    bus.addEventListener(EventName::PET_OPEN_SHOP, this, &PetController::onOpenShop);

    bus.addEventListener(EventName::PET_SHOW_AB_SKILLS, this, &PetController::refurbishAbruptionSkills);
    bus.addEventListener(EventName::PET_AB_BTN_SKILLS, this,
                         [](int petId) { send(41024, CCMD41024{petId}); });
    bus.addEventListener(EventName::PET_SKILLS_UPGRADE, this, &PetController::onDevour);
    bus.addEventListener(EventName::PET_ALL_SKILLS_UPGRADE, this, [] { send(41026); });
    bus.addEventListener(EventName::PET_BATCH_FREE_ABRUPTION, this,
                         [](int operation) { send(41031, CCMD41031{operation}); });
    bus.addEventListener(EventName::PET_ONE_SKILL_UPGRADE, this,
                         [](const CCMD41039& request) { send(41039, request); });
    bus.addEventListener(EventName::PET_FORGET_SKILL, this, [](const PetSkillSlot& slot) {
        // Windows count skill slots from 0 and the command counts from 1, so the first slot, index
        // 0, is sent as 1. onHappiness reads the slots from 1 as well.
        send(41014, CCMD41014{slot.petId, slot.skillIndex + 1});
    });
    bus.addEventListener(EventName::PET_Extraction_ABRUPTION, this, [] { send(41040, CCMD41040{}); });
    bus.addEventListener(EventName::PET_OPEN_SKILL_EXPEGG, this, [] { send(41042); });
    bus.addEventListener(EventName::PET_EGG_SKILL_EXT_OP, this, [this](int type) {
        // The chosen type is also kept in a member, because the local value is gone by the time
        // the reply comes.
        eggGetType_ = type;
        send(41043, CCMD41043{type});
    });
    bus.addEventListener(EventName::PET_UPDATE_SKILL_FOR_FREE, this, &PetController::onDraw);
    bus.addEventListener(EventName::PET_SHOW_BATCH_BUY, this, &PetController::onShowBatchBuy);
    bus.addEventListener(EventName::OPEN_PET_BATCH_VIEW, this, [](bool open) {
        // The event is raised with true for opening and false for closing, and closing needs no
        // data.
        if (open) {
            send(41035);
        }
    });
    bus.addEventListener(EventName::BATCH_BUY_BUTTON, this, [](int order) { send(41036, CCMD41036{order}); });
    bus.addEventListener(EventName::AUTO_GET_EXP_BY_STEP, this,
                         [](int ladder) { send(41034, CCMD41034{ladder}); });

    bus.addEventListener(EventName::SHOW_FIGHT_SKILLS_BOOKS, this, &PetController::askFightSkillBooks);
    bus.addEventListener(EventName::PET_USE_STONE_SKILL, this, &PetController::onUseManual);
    bus.addEventListener(EventName::PET_GET_FIGHT_SKILL, this,
                         [](const PetStoneUse& use) { send(41049, CCMD41049{use.stoneId, use.type}); });
    bus.addEventListener(EventName::PET_REFRESH_FIGHT_SKILL, this, &PetController::onRefreshFightSkill);
    bus.addEventListener(EventName::PET_OPEN_CELERITY_BUY, this, [this](const PetQuickBuy& good) {
        // madeOnce fills celerityBuyView_, which is why the next line can use the member directly.
        madeOnce(celerityBuyView_)->togglePop();
        celerityBuyView_->setData(good.typeId, good.goodName, good.goodPrice);
    });
    bus.addEventListener(EventName::PET_SKILL_ILLUSTRATED, this,
                         [this] { madeOnce(skillIllView_)->togglePop(); });
    bus.addEventListener(EventName::PET_STUDY_FIGHT_SKILL, this, [](const PetSkillStudy& study) {
        send(41050, CCMD41050{study.petId, study.skillBookId, study.type});
    });
    bus.addEventListener(EventName::PET_FORGET_FIGHT_SKILL, this,
                         [](const PetSkill& skill) { send(41051, CCMD41051{skill.petId, skill.skillId}); });
    bus.addEventListener(EventName::PET_SEAL_FIGHT_SKILL, this,
                         [](const PetSkill& skill) { send(41052, CCMD41052{skill.petId, skill.skillId}); });

    model_.addEventListener(PetModel::UPDATE_PET_LIST, this, &PetController::updatePetListHandler);
    // A change of either pet chosen for blending alters the preview, so both events ask for it
    // anew.
    model_.addEventListener(PetModel::UPDATE_HIGHT_PET_CMD, this, &PetController::askBlendPreview);
    model_.addEventListener(PetModel::UPDATE_LOW_PET_CMD, this, &PetController::askBlendPreview);
    model_.addEventListener(PetModel::UPDATE_LACK_EXP, this, &PetController::onLackExp);
    // Goods are announced by their manager and not by the dispatcher, so the material counts need
    // this separate subscription.
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    &PetController::recountFightMaterials);
}

void PetController::onShowUIPet(bool open) {
    // The cross-server check comes before the direction is looked at, so a refusal stops a request
    // to close as well as one to open.
    if (refusedByCrossServerShield()) {
        return;
    }
    if (open) {
        openPetWindow();
        return;
    }
    // A request to close covers both halves of the pet and mount pair, whichever of them is on
    // show.
    HorseController::getInstance().closeHorseView();
    if (petView_ && petView_->isPop()) {
        petView_->setIsPop(false);
    }
}

void PetController::openPetWindow() {
    // An empty list can mean two things, and listKnown_ tells them apart: after a reply it means
    // the player owns no pet and goes to the shop, before one it means nothing is known yet.
    if (model_.petList().empty()) {
        if (listKnown_) {
            dispatcher.dispatchEvent(EventName::PET_OPEN_SHOP, std::nullopt);
        } else {
            // Nothing has asked for the list yet: its reply decides between the window and the shop.
            openOnList_ = true;
            CCMD41008Request();
        }
        return;
    }
    if (petView_ && petView_->isPop()) {
        return;
    }
    // The window appears at once with the pets already held, and the list asked for afterwards
    // brings it up to date.
    showPetWindow();
    CCMD41008Request();
}

void PetController::showPetWindow() {
    // Makes the rename window ahead of its first use; it is not opened here.
    changeNameView();
    if (!petView()->isPop()) {
        petView_->openWindow();
    }
    // The first page is chosen whether the window was just opened or already stood open, so a
    // caller that wants another page has to select it after this method.
    petView_->selectTab(kFirstPage);
    // The mount window is the other half of the pair and gives way to the pet window.
    HorseController::getInstance().closeHorseView();
}

void PetController::onPetTask() {
    // Unlike openPetWindow this waits for a fresh list even when pets are already held; onPetList
    // opens the window when the flag is set.
    fromTask_ = true;
    CCMD41008Request();
}

void PetController::onPetList(const SCMD41008& reply) {
    listKnown_ = true;
    // Reads and clears the flag in one step, so one request to open is answered by one reply and
    // later lists do not open the window again.
    const bool opens = std::exchange(openOnList_, false);
    // A page wished for belongs to the opening that is under way. For any other list it is
    // dropped, so that an ordinary refresh cannot move the player to another tab.
    if (!opens) {
        wantedTab_.reset();
    }
    // Result 0 is taken as having no pets: the model is emptied, an existing window is closed, and
    // a pending request to open leads to the shop instead.
    if (reply.a_result == 0) {
        model_.setPetList({});
        if (petView_) {
            petView_->setIsPop(false);
        }
        if (opens) {
            dispatcher.dispatchEvent(EventName::PET_OPEN_SHOP, std::nullopt);
        }
        return;
    }
    // The window is opened before the model takes the list, because updatePetListHandler passes
    // over a window that is not on show.
    if (fromTask_ || opens) {
        showPetWindow();
        fromTask_ = false;
    }
    model_.setPetList(reply.b_list);
    // This comes after showPetWindow, which has just chosen the first page, and after the list is
    // in place for the page to draw from. The wish is cleared even if the window turns out to be
    // closed.
    if (const std::optional<int> tab = std::exchange(wantedTab_, std::nullopt); tab && isPetWindowShown()) {
        petView_->selectTab(*tab);
    }
    continueTransform();
}

void PetController::onCreate(const PetCreation& pet) {
    send(41001, CCMD41001{pet.id, pet.cardId});
}

void PetController::onCreated(const SCMD41001& reply) {
    toastResult(kCreateTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    // The reply brings little more than the ids, so the full record is asked for and added to the
    // model by onOnePet.
    send(41007, CCMD41007{reply.d_petId});
    PlayerInfoVo& info = *RoleManager::getInstance().roleInfo;
    info.setCopper(reply.b_leftCopper);
    info.setLockCopper(reply.c_leftBindingCopper);
    // Summoning may have used up an offer, so the shop's state is asked for again; the answer
    // reaches onShopState.
    send(41029);
    // The new pet's picture starts its flight from the middle of the stage.
    LootItemEffectHelper::addItem({reply.e_petTypeId}, StageProxy::width() / 2, StageProxy::height() / 2,
                                  false, LootItemEffectHelper::PET_MOVE_TYPE);
}

void PetController::onOnePet(const SCMD41007& reply) {
    toastResult(kOnePetTexts, reply.a_aresult);
    if (reply.a_aresult == 1) {
        model_.addVo(reply);
        updatePetListHandler();
    }
}

void PetController::onReleased(const SCMD41002& reply) {
    toastResult(kReleaseTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    model_.deleteVo(reply.b_petId);
    // When the last pet has gone the list is asked for again, and a reply of 0 makes onPetList
    // close the window.
    if (model_.petList().empty()) {
        CCMD41008Request();
    }
}

void PetController::onRenamed(const SCMD41003& reply) {
    toastResult(kRenameTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    // The name is taken from the reply, not from what was typed. A pet no longer in the list is
    // passed over, and the redraw then shows the list as it is.
    if (const Ref<PetVo> pet = model_.searchPetList(reply.b_petId)) {
        pet->d_name = reply.c_petName;
    }
    updatePetListHandler();
}

void PetController::showRenameWindow(const Ref<PetVo>& pet) {
    changeNameView()->setData(pet);
    changeNameView_->openWindow();
}

void PetController::onJoinFight(const Ref<PetVo>& pet) {
    // One event serves both directions: a pet whose p_fight is 0 is sent out with 1, and any other
    // is called back with 0.
    send(41004, CCMD41004{pet->a_id, pet->p_fight == 0 ? 1 : 0});
}

void PetController::onSleep() {
    send(41004, CCMD41004{model_.curFightPetId, 0});
    // Cleared after the send, which still needs the id, and without waiting for the reply, so that
    // askHappiness stops asking straight away.
    model_.curFightPetId = -1;
}

void PetController::onFightState(const SCMD41004& reply) {
    toastResult(kFightTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    // The record in the model is changed in place, so the redraw that follows already shows the
    // new state.
    if (const Ref<PetVo> pet = model_.searchPetList(reply.b_petId)) {
        pet->p_fight = reply.c_fight;
    }
    updatePetListHandler();
}

void PetController::onSceneFightState(const PetFightState& state) {
    // -1 marks that no pet is fighting, and askHappiness tests for an id above 0.
    if (state.isFight == 0) {
        model_.curFightPetId = -1;
        return;
    }
    TimerManager::getInstance().add(kHappinessPeriodMs, {this, &PetController::askHappiness});
    model_.curFightPetId = state.petId;
    // The first request goes out at once, since the timer alone would leave the bar without
    // figures for up to a minute.
    send(41010, CCMD41010{state.petId});
}

void PetController::showPanel() {
    // GAME_START may come more than once; the panel made the first time is kept.
    if (petInfo_) {
        return;
    }
    petInfo_ = makeScaled<PetInfoView>();
    // The place is given in design pixels and has to shrink or grow with the panel: at a scale of
    // 0.5, 214 and 6 become 107 and 3.
    petInfo_->move(kPanelPlace.x * petInfo_->scaleX(), kPanelPlace.y * petInfo_->scaleY());
    if (const Ref<Sprite> layer = LayerManager::uiLayer()) {
        layer->addChild(petInfo_);
    }
}

void PetController::remind(const PetBarState& bar) {
    NotificationsManager& tray = NotificationsManager::getInstance();
    // All three notices share this action, which takes the same way as the menu event and so
    // passes the cross-server check too.
    const auto openWindow = NotificationCallback(this, [this] { onShowUIPet(true); });
    // A notice that is still wanted stays in the row: the pet's bar is told again and again, and a notice
    // made afresh each time would fly in from the left edge over and over, over what stands there.
    const auto nudge = [&](int kind, bool wanted) {
        if (!wanted) {
            tray.removePetNotify(kind);
        } else if (!tray.holdsPetNotify(kind)) {
            tray.addPetNotify(make<PetNotification>(kind, openWindow));
        }
    };
    // Wanted at a tenth of the maximum or less: with 1000 as the limit, 100 raises it and 101 does
    // not. A limit of 0 means the figures are missing, and without the first test 0 out of 0 would
    // raise a notice here and on the next line.
    nudge(PetNotification::kTend, bar.maxHappy > 0 && std::int64_t{bar.happy} * 10 <= bar.maxHappy);
    nudge(PetNotification::kLevel, bar.maxExp > 0 && bar.exp >= bar.maxExp);
    // Unspent points are not part of the bar and come from the model; if the pet is not in the
    // list yet, the notice is removed.
    const Ref<PetVo> pet = model_.searchPetList(bar.petId);
    nudge(PetNotification::kPoints, pet && pet->j_residualPoints > 0);
}

void PetController::askHappiness() {
    // The timer is not removed when the pet is called back, so this test is what keeps it quiet in
    // the meantime.
    if (model_.curFightPetId > 0) {
        send(41010, CCMD41010{model_.curFightPetId});
    }
}

void PetController::askExperience() {
    if (const Ref<PetVo> pet = model_.fightPet()) {
        send(41032, CCMD41032{pet->a_id});
    }
}

void PetController::onHappiness(const SCMD41010& reply) {
    toastResult(kHappinessTexts, reply.a_result);
    if (reply.a_result != 1) {
        return;
    }
    // The bar is filled from the reply alone, so it can be shown even if the pet list has not
    // arrived. The reply gives no maximum for happiness, so the constant 1000 stands in.
    PetBarState bar{.petName = reply.g_petName,
                    .exp = reply.d_exp,
                    .maxExp = reply.f_maxExp,
                    .happy = reply.c_happy,
                    .maxHappy = PItemType::PET_MAX_HAPPY,
                    .level = reply.e_level,
                    .typeId = reply.h_petType,
                    .petId = reply.b_petId};
    if (const Ref<PetVo> pet = model_.searchPetList(reply.b_petId)) {
        pet->g_curExp = reply.d_exp;
        pet->i_curHappy = reply.c_happy;
        pet->f_level = reply.e_level;
        updatePetListHandler();
        // The skills have to be stored before the loop, which reads them back slot by slot.
        model_.setPetSkillListVO(reply.q_skillArray, *pet);
        for (int slot = 1; slot <= PetVo::kSkillSlots; ++slot) {
            const Ref<NewPetSkillVO> skill = pet->skillVO(slot);
            // An empty slot is entered as 0 and not left out, so that a position in either array
            // still names the slot: with slot 2 empty, the second entry of both is 0.
            bar.skillArr.push_back(skill ? skill->skillId : 0);
            bar.skillEffectArr.push_back(skill ? skill->skillEffect : 0);
        }
    }
    // The listener for this event updates the panel and then calls remind, so each happiness reply
    // also re-evaluates the notices.
    dispatcher.dispatchEvent(EventName::PET_REFRESH_LEFT_BAR, bar);
}

} // namespace korivan
