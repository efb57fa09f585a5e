/*
 * Connects the treasure windows with the server: events on the bus open windows or become
 * requests, and the replies update the model, the purse and the windows. A query's reply names
 * only the role, so requestTreasure queues who asked and takePosition matches the answer to it.
 * Upgrade replies mostly do not carry the new treasure; their handlers ask for it again, and
 * onTreasure then feeds the model and the page. Windows are built on first use, so handlers check
 * that one exists before touching it.
 */
#include "game/treasures/SubWeaponController.hpp"

#include "core/CodeText.hpp"
#include "core/GameDispatcher.hpp"
#include "game/crossserver/events.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/FigurePage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "game/treasures/records.hpp"
#include "game/treasures/view/LearnSwSkillView.hpp"
#include "game/treasures/view/RefreshSubweapon.hpp"
#include "game/treasures/view/SubWeaponView.hpp"
#include "game/treasures/view/UpColorSubweapon.hpp"
#include "game/treasures/view/UpFamiliarSubweapon.hpp"
#include "game/treasures/view/UpStepSubweapon.hpp"
#include "game/treasures/view/UpTopSubweapon.hpp"
#include "game/treasures/view/ViewAllSubWeapon.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <charconv>

namespace korivan {
namespace {

constexpr int kTreasure = 46000;
constexpr int kRankedTreasure = 46010;
constexpr const char* kLuckUp = "提升失败，幸运值增加5点";
constexpr const char* kFailed = "失败";
constexpr const char* kDone = "成功";

// Code 0 is left out because onQuality words that case itself, and 6 because tell answers it with
// an alert. The potential and bottleneck tables below follow the same scheme, with 7 as the
// alert's code.
constexpr CodeText kQualityTexts[] = {
    {1, kDone}, {2, "材料不足"}, {3, "铜币不足"}, {4, "材料删除失败"}, {5, "法宝不存在"},
};
constexpr int kQualityNoGold = 6;

constexpr CodeText kPotentialTexts[] = {
    {1, kDone}, {2, "角色等级不足"}, {3, "材料不足"}, {4, "铜币不足"}, {5, "材料删除失败"}, {6, "法宝不存在"},
};
constexpr int kPotentialNoGold = 7;

constexpr CodeText kFamiliarityTexts[] = {
    {0, kFailed},
    {2, "背包没精炼石"},
    {3, "熟练度已经满了，可以突破瓶颈了"},
};
constexpr int kFamiliarityNoGold = 4;

constexpr CodeText kBottleneckTexts[] = {
    {1, kDone}, {2, "熟练度未满"}, {3, "材料不足"}, {4, "材料删除失败"}, {5, "法宝不存在"}, {6, "铜币不足"},
};
constexpr int kBottleneckNoGold = 7;

constexpr CodeText kWashTexts[] = {{0, kFailed}, {2, "灵力不足"}, {3, "铜币不足"}, {4, "材料不足"}};
constexpr int kWashNoGold = 5;

constexpr CodeText kLearnTexts[] = {
    {0, kFailed},    {1, kDone},          {2, "前置技能未学习"}, {3, "技能已学习"},
    {4, "修为不足"}, {5, "熟练等级不足"}, {6, "铜币不足"},       {7, "物品删除失败"},
};

/// The result's text, or the alert that the gold cannot pay for the automatic purchase.
void tell(std::span<const CodeText> texts, int result, int noGold) {
    if (result == noGold) {
        Alert::show("您身上的元宝不足以支付自动购买的费用。", "提示信息", Alert::kCancelOnly, {}, {}, {},
                    "取消");
    } else {
        toastResult(texts, result);
    }
}

// Takes the totals as the server reports them, not differences, so writing the same reply twice
// does no harm.
void writePurse(int gold, int copper, int lockCopper) {
    PlayerInfoVo& purse = *RoleManager::getInstance().roleInfo;
    purse.setGlod(gold);
    purse.setCopper(copper);
    purse.setLockCopper(lockCopper);
}

// Narrows a condition to the one-byte 0 or 1 that the requests carry.
std::int8_t flag(bool on) {
    return on ? 1 : 0;
}

} // namespace

SubWeaponController::SubWeaponController() = default;

SubWeaponController::~SubWeaponController() = default;

// The reference is to the member that holds the window, so the instance made on the first call is
// stored there and shown again by later ones.
template <class Window>
void SubWeaponController::show(Ref<Window>& window) {
    if (!window) {
        window = makeScaled<Window>();
    }
    window->setIsPop(true);
}

Ref<DisplayObject> SubWeaponController::treasurePage() {
    if (!page_) {
        page_ = make<SubWeaponView>();
        // The model may hold no treasure yet, in which case the page starts with a null one;
        // onTreasure and refreshWindows hand it the data later.
        page_->setData(SubweaponModel::getInstance().subweaponVO);
    }
    return page_;
}

// Without a treasure in the model the page cannot open yet: the wish is kept in pageAwaited_, and
// onTreasure opens the page if the reply brings one.
void SubWeaponController::openTreasurePage() {
    if (SubweaponModel::getInstance().subweaponVO) {
        FigureController::getInstance().openOn(FigurePage::kTreasure);
        return;
    }
    pageAwaited_ = true;
    requestOwnTreasure();
}

// A window that has not been opened yet is null and is skipped. The learning window is absent here
// because it is filled from a skill book each time it opens.
void SubWeaponController::refreshWindows() {
    if (page_) {
        page_->setData(SubweaponModel::getInstance().subweaponVO);
    }
    if (viewAll_) {
        viewAll_->initData();
    }
    if (upColor_) {
        upColor_->initData();
    }
    if (upStep_) {
        upStep_->initData();
    }
    if (upFamiliar_) {
        upFamiliar_->initData();
    }
    if (upTop_) {
        upTop_->initData();
    }
    if (refresh_) {
        refresh_->initData();
    }
}

void SubWeaponController::showLearning(int itemId, int typeId) {
    if (!learn_) {
        learn_ = makeScaled<LearnSwSkillView>();
    }
    // The window opens at once even when the own treasure is unknown; the request only makes sure
    // that the model gets filled.
    if (!SubweaponModel::getInstance().subweaponVO) {
        requestOwnTreasure();
    }
    learn_->setData(itemId, typeId);
    learn_->setIsPop(true);
}

void SubWeaponController::init() {
    GameDispatcher& dispatcher = bus();
    dispatcher.addEventListener(EventName::SHOW_UI_SUBWEAPON_VIEWALL, this, [this] { show(viewAll_); });
    dispatcher.addEventListener(EventName::SHOW_UI_SUBWEAPON_UPCOLOR, this, [this] { show(upColor_); });
    dispatcher.addEventListener(EventName::SHOW_UI_SUBWEAPON_UPSTEP, this, [this] { show(upStep_); });
    dispatcher.addEventListener(EventName::SHOW_UI_SUBWEAPON_UPFAMILIAR, this, [this] { show(upFamiliar_); });
    dispatcher.addEventListener(EventName::SHOW_UI_SUBWEAPON_UPTOP, this, [this] { show(upTop_); });
    dispatcher.addEventListener(EventName::SHOW_UI_SUBWEAPON_REFRESH, this, [this] { show(refresh_); });
    dispatcher.addEventListener(
        EventName::SHOW_UI_SUBWEAPON_LEARNSKILL, this,
        [this](const TreasureSkillBook& book) { showLearning(book.id, book.typeId); });
    dispatcher.addEventListener(EventName::SUBWEAPON_CHANGE, this, &SubWeaponController::refreshWindows);
    dispatcher.addEventListener(GymkEvent::ENTER_SERGYMK, this, [this] {
        if (page_) {
            page_->hideBtn();
        }
    });
    dispatcher.addEventListener(GymkEvent::LEAVE_SERGYMK, this, [this] {
        if (page_) {
            page_->showBtn();
        }
    });
    dispatcher.addEventListener(EventName::GAME_START, this, [this] {
        // The exchange returns the old value, so the first GAME_START sends the request and later
        // ones do nothing.
        if (!std::exchange(started_, true)) {
            requestTreasure(ownRole().id, kPosController);
        }
    });
    dispatcher.addEventListener(EventName::SUBWEAPON_GETINFO, this,
                                [this](const TreasureQuery& query) { requestTreasure(query.id, query.pos); });
    dispatcher.addEventListener(EventName::SUBWEAPON_UPCOLOR, this, [](const TreasureOrder& order) {
        send(46002, CCMD46002{.isAuto = flag(order.isAuto != 0)});
    });
    dispatcher.addEventListener(EventName::SUBWEAPON_UPSTEP, this, [](const TreasureOrder&) {
        // Unlike its neighbours, this takes the automatic purchase from the model and ignores the
        // flag in the order.
        send(46003, CCMD46003{.isAuto = flag(SubweaponModel::getInstance().isAutoBuyUpStep)});
    });
    dispatcher.addEventListener(EventName::SUBWEAPON_UPFAMILIAR, this, [](const TreasureOrder& order) {
        send(46004, CCMD46004{.a_operaType = order.operaType, .b_auto = flag(order.isAuto != 0)});
    });
    dispatcher.addEventListener(EventName::SUBWEAPON_UPTOP, this, [](const TreasureOrder& order) {
        send(46005, CCMD46005{.a_isAuto = flag(order.isAuto != 0)});
    });
    dispatcher.addEventListener(EventName::SUBWEAPON_FRESH_PROP, this, [](const TreasureOrder& order) {
        // Command 46006 has the same body as 46004, an operation type and the automatic flag, so
        // that record is reused.
        send(46006, CCMD46004{.a_operaType = order.operaType, .b_auto = flag(order.isAuto != 0)});
    });
    dispatcher.addEventListener(EventName::SUBWEAPON_CHOOSE_PROP, this, [](const TreasureOrder& order) {
        send(46007, CCMD46007{.a_changeType = order.operaType});
    });
    dispatcher.addEventListener(EventName::SUBWEAPON_LEARNSKILL, this, [](const TreasureSkillBook& book) {
        send(46008, CCMD46008{.a_skillTypeId = book.typeId, .b_skillId = book.id});
    });

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(46000, this, &SubWeaponController::onTreasure);
    // The client never asks for it, so its answer changes nothing.
    socket.addCmdListener(46001, this, [] {});
    socket.addCmdListener(46002, this, &SubWeaponController::onQuality);
    socket.addCmdListener(46003, this, &SubWeaponController::onPotential);
    socket.addCmdListener(46004, this, &SubWeaponController::onFamiliarity);
    socket.addCmdListener(46005, this, &SubWeaponController::onBottleneck);
    socket.addCmdListener(46006, this, &SubWeaponController::onWash);
    socket.addCmdListener(46007, this, &SubWeaponController::onChoice);
    socket.addCmdListener(46008, this, &SubWeaponController::onLearned);
    socket.addCmdListener(46010, this, &SubWeaponController::onRanked);
}

// Each command and role pair has its own queue of askers, since the same role can be queried from
// several places before the first answer arrives. The position is queued before sending, so it is
// there whenever the reply comes.
void SubWeaponController::requestTreasure(int roleId, const std::string& pos) {
    const int command = pos == kPosRankView ? kRankedTreasure : kTreasure;
    pending_[{command, roleId}].push_back(pos);
    // Both commands share this body; only the number differs.
    send(command, CCMD46000{.a_roleId = roleId});
}

void SubWeaponController::requestOwnTreasure() {
    requestTreasure(ownRole().id);
}

// Hands out the askers oldest first, which relies on replies to the same command and role coming
// in the order of the requests. If A and then B ask about role 7, the queue is A, B; the first
// reply gets A, the second B, and a third gets an empty string.
std::string SubWeaponController::takePosition(int command, int roleId) {
    const auto waiting = pending_.find({command, roleId});
    if (waiting == pending_.end() || waiting->second.empty()) {
        return {};
    }
    std::string pos = std::move(waiting->second.front());
    waiting->second.pop_front();
    if (waiting->second.empty()) {
        // Dropping the emptied queue keeps the map from growing by one entry for every role ever
        // looked at.
        pending_.erase(waiting);
    }
    return pos;
}

void SubWeaponController::onTreasure(const SCMD46000& reply) {
    if (reply.a_playerId == 0) {
        return;
    }
    TreasureInfo info;
    // The order of the condition matters: for another role's reply the exchange is not evaluated,
    // so the page goes on waiting for the own one.
    const bool own = reply.a_playerId == ownRole().id;
    // Whatever the answer, the page waits no longer; it opens only on a treasure.
    const bool pageAwaited = own && std::exchange(pageAwaited_, false);
    // An empty name stands for a role without a treasure. The own treasure goes into the model and
    // is not put into the event; another role's travels in the event and leaves the model alone.
    if (!reply.b_subWeaponName.empty()) {
        if (own) {
            // The model has to be filled first, because the page is given its data from there and
            // may be opened right after.
            SubweaponModel::getInstance().initMineDate(reply);
            if (page_) {
                page_->setData(SubweaponModel::getInstance().subweaponVO);
            }
            if (pageAwaited) {
                FigureController::getInstance().openOn(FigurePage::kTreasure);
            }
        } else {
            info.subweaponVO = SubweaponModel::setDate(reply);
        }
    }
    // Reached with or without a treasure, so that the asker's entry leaves the queue and the asker
    // hears of the answer.
    info.pos = takePosition(kTreasure, reply.a_playerId);
    bus().dispatchEvent(EventName::SUBWEAPON_INFO_BACK, info);
}

// Fills a treasure of its own from the shorter ranking record and leaves the model untouched. It
// answers through the same event as onTreasure, but takes the position from the queue of the
// ranked command.
void SubWeaponController::onRanked(const SCMD46010& reply) {
    if (reply.a_userID == 0) {
        return;
    }
    const auto treasure = make<SubweaponVO>();
    treasure->playerId = reply.a_userID;
    treasure->subWeaponName = reply.b_subweaponName;
    treasure->familiarLev = reply.c_familiarLev;
    treasure->color = reply.d_color;
    treasure->step = reply.e_step;
    treasure->skillArr = reply.f_skillArr;
    treasure->Prop1Arr = reply.g_propArr;
    bus().dispatchEvent(EventName::SUBWEAPON_INFO_BACK,
                        {.subweaponVO = treasure, .pos = takePosition(kRankedTreasure, reply.a_userID)});
}

void SubWeaponController::onQuality(const SCMD46002& reply) {
    // Both a failed attempt (0) and a success (1) change the treasure, so it is fetched again.
    // Higher codes are refusals that leave it as it was.
    if (reply.a_resultCode == 0 || reply.a_resultCode == 1) {
        requestOwnTreasure();
    }
    // Any code above 0 ends the automatic run, success included; only a failed attempt lets it
    // continue below.
    if (reply.a_resultCode > 0 && upColor_) {
        upColor_->setAutoUpstate(false);
    }
    if (reply.a_resultCode == 0) {
        if (upColor_) {
            upColor_->continueUpColor();
        }
        // Below the maximum the toast speaks of risen luck, at the maximum only of failure: 95 of
        // 100 gives the first, 100 of 100 the second.
        toast(reply.d_colorLuck < reply.e_colorLuckMax ? kLuckUp : kFailed);
    } else {
        tell(kQualityTexts, reply.a_resultCode, kQualityNoGold);
    }
    writePurse(reply.f_gold, reply.g_copper, reply.h_copperLock);
}

// Follows the pattern of onQuality, but has no automatic run to stop or continue.
void SubWeaponController::onPotential(const SCMD46003& reply) {
    if (reply.a_resultCode == 0 || reply.a_resultCode == 1) {
        requestOwnTreasure();
    }
    if (reply.a_resultCode == 0) {
        toast(reply.e_stepLuck < reply.f_stepLuckMax ? kLuckUp : kFailed);
    } else {
        tell(kPotentialTexts, reply.a_resultCode, kPotentialNoGold);
    }
    writePurse(reply.g_gold, reply.h_copper, reply.i_copperLock);
}

void SubWeaponController::onFamiliarity(const SCMD46004& reply) {
    tell(kFamiliarityTexts, reply.a_resultCode, kFamiliarityNoGold);
    // The reply carries the new familiarity itself, so the model is updated directly, without
    // another request. It has no purse fields to write.
    SubweaponModel::getInstance().updateProp3(reply.b_familiar, reply.c_familiarMax, reply.d_familiarLev);
}

void SubWeaponController::onBottleneck(const SCMD46005& reply) {
    if (reply.a_resultCode == 0 || reply.a_resultCode == 1) {
        requestOwnTreasure();
    }
    if (reply.a_resultCode > 0 && upTop_) {
        upTop_->setAutoUpstate(false);
    }
    if (reply.a_resultCode == 0) {
        if (upTop_) {
            upTop_->continueUptop();
        }
        toast(reply.f_familiarLuck < reply.g_familiarLuckMax ? kLuckUp : kFailed);
    } else {
        // Code 1 has already stopped the automatic run above; here it also plays the success
        // effect before the toast.
        if (reply.a_resultCode == 1 && upTop_) {
            upTop_->showSuccEff();
        }
        tell(kBottleneckTexts, reply.a_resultCode, kBottleneckNoGold);
    }
    writePurse(reply.h_gold, reply.i_copper, reply.j_copperLock);
}

void SubWeaponController::onWash(const SCMD46006& reply) {
    // Only a successful wash switches the window to choosing; the model takes the property lists
    // from the reply whatever the code.
    if (reply.a_resultCode == 1 && refresh_) {
        refresh_->setChooseState(true);
    }
    tell(kWashTexts, reply.a_resultCode, kWashNoGold);
    SubweaponModel::getInstance().updateProp5(reply.e_Prop1Arr, reply.f_Prop2Arr, reply.g_proChangeArr);
    writePurse(reply.b_gold, reply.c_copper, reply.d0_copperLock);
    // The amount travels as text. from_chars leaves its target alone when it cannot parse, so an
    // empty or unreadable text gives the starting 0, while "1200.5" gives 1200.5.
    double spirit = 0;
    const std::string& text = reply.d1_lingli;
    std::from_chars(text.data(), text.data() + text.size(), spirit);
    RoleManager::getInstance().roleInfo->setLingli(spirit);
}

void SubWeaponController::onChoice(const SCMD46007& reply) {
    // The two empty lists replace those that onWash stored, so the model is left with just the
    // properties that the server settled on.
    SubweaponModel::getInstance().updateProp5(reply.a_propArr, std::vector<SubWeaponProp>{},
                                              std::vector<SubWeaponPropState>{});
}

void SubWeaponController::onLearned(const SCMD46008& reply) {
    // Only a success closes the window and fetches the treasure; after any other code it stays
    // open. The remaining points and the purse are written in both cases.
    if (reply.a_resultCode == 1) {
        requestOwnTreasure();
        if (learn_) {
            learn_->setIsPop(false);
        }
    }
    toastResult(kLearnTexts, reply.a_resultCode);
    PlayerInfoVo& purse = *RoleManager::getInstance().roleInfo;
    purse.setXiuwei(reply.b_xiuwei);
    writePurse(reply.c_gold, reply.d_copper, reply.e_lockcopper);
}

} // namespace korivan
