/*
 * Connects the workshop windows with the server and keeps BuildModel's copy of the bag current.
 * Events on the global dispatcher open and close windows, which are made on first use. Orders
 * raised on channel_ are turned into numbered commands, and the replies go back as channel events,
 * mostly through relay, or to a handler here when more has to happen. loadBackpackData refreshes
 * the copied records, which the compose orders then look up by id. Call init before relying on any
 * of this, since it registers all three groups of listeners.
 */
#include "game/workshop/BuildController.hpp"

#include "base/SingleGuard.hpp"
#include "base/isListed.hpp"
#include "core/CodeText.hpp"
#include "core/CustomSoundManager.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/bag/records.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/events.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BatchCompose.hpp"
#include "game/workshop/view/BlessView.hpp"
#include "game/workshop/view/BuildView.hpp"
#include "game/workshop/view/DestroyWeaponVIew.hpp"
#include "game/workshop/view/EquipBagView.hpp"
#include "game/workshop/view/EquipComposeView.hpp"
#include "game/workshop/view/EquipmentStrengthen.hpp"
#include "game/workshop/view/EquipmentUpgradeView.hpp"
#include "game/workshop/view/GoodsBuildView.hpp"
#include "game/workshop/view/GoodsSmeltView.hpp"
#include "game/workshop/view/StoneBuildView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"

#include <algorithm>
#include <set>

namespace korivan {
namespace {

// The first level let in: level 10 is refused, level 11 passes.
constexpr int kFirstWorkshopLevel = 11;
constexpr int kQuestFusionDone = 100;
// Quest weapons by career, starting from career 1, so career 3 has 13006. The order of the entries
// matters.
constexpr int kCareerWeapons[] = {11006, 12006, 13006, 14006, 15006};
/// The quest weapon replaces the plain one three templates below it.
constexpr int kPlainWeaponOffset = 3;
// Sent with command 15014 when the event names no place or names 0.
constexpr int kBagPlaceByDefault = 4;
// The item types that loadBackpackData copies into BuildModel. Bag items of other types never get
// a record from it.
constexpr int kMirroredTypes[] = {GoodTypes::EQUIPMENT, GoodTypes::STONE, GoodTypes::LUCKYCHARM,
                                  GoodTypes::SKILLBOOK};

constexpr CodeText kRerollTexts[] = {
    {1, "洗练成功"},     {2, "物品不存在"}, {3, "物品不属于您所有"},     {4, "物品位置不正确"},
    {5, "物品类型错误"}, {6, "铜币不足"},   {9, "请选择合适的洗练材料"}, {10, "物品类型不正确"},
};

void playWorkshopSound() {
    CustomSoundManager::getInstance().play(CustomSoundName::BUILDER);
}

// The commands carry the auto-buy setting as a number. It is read when an order is sent, so a
// change takes effect with the next order.
int autoFlag() {
    return BuildModel::getInstance().autoBuyRune() ? 1 : 0;
}

// Makes a reply listener that passes the reply on unchanged as a channel event. The event's type
// fixes the reply type, so a command has to be paired with an event that carries the same struct.
// The channel is captured as a Ref, which keeps it alive as long as the listener, and the sound
// comes after the event's listeners have been called.
template <class Reply>
auto relay(const Ref<EventDispatcher>& channel, Event<Reply> result, bool withSound = false) {
    return [channel, result, withSound](const Reply& reply) {
        channel->dispatchEvent(result, reply);
        if (withSound) {
            playWorkshopSound();
        }
    };
}

} // namespace

// Registers no listeners; that is left to init.
BuildController::BuildController() {
    guardSingle(typeid(BuildController), "单例对象，不能直接被实例化。");
}
BuildController::~BuildController() = default;

void BuildController::init() {
    listenToTheBus();
    listenToReplies();
    listenToRequests();
}

// Makes the window on the first call and returns the same one afterwards, as do the getters below.
// Code that must not create a window just to look at it tests the member instead, as
// anyWindowShown does.
const Ref<BuildView>& BuildController::buildView() {
    if (!buildView_) {
        buildView_ = makeScaled<BuildView>();
    }
    return buildView_;
}

const Ref<StoneBuildView>& BuildController::stoneBuildView() {
    if (!stoneBuildView_) {
        stoneBuildView_ = makeScaled<StoneBuildView>();
    }
    return stoneBuildView_;
}

const Ref<BlessView>& BuildController::blessView() {
    if (!blessView_) {
        blessView_ = makeScaled<BlessView>();
    }
    return blessView_;
}

const Ref<DestroyWeaponVIew>& BuildController::destroyWeaponView() {
    if (!destroyWeaponView_) {
        destroyWeaponView_ = makeScaled<DestroyWeaponVIew>();
    }
    return destroyWeaponView_;
}

const Ref<EquipmentUpgradeView>& BuildController::equipUpgradeView() {
    if (!equipUpgradeView_) {
        equipUpgradeView_ = makeScaled<EquipmentUpgradeView>();
    }
    return equipUpgradeView_;
}

const Ref<EquipComposeView>& BuildController::equipComposeView() {
    if (!equipComposeView_) {
        equipComposeView_ = makeScaled<EquipComposeView>();
    }
    return equipComposeView_;
}

// The list is built around the fusion window, so the first call here makes that window as well.
const Ref<EquipBagView>& BuildController::equipBagView() {
    if (!equipBagView_) {
        equipBagView_ = makeScaled<EquipBagView>(equipComposeView());
    }
    return equipBagView_;
}

const Ref<GoodsBuildView>& BuildController::goodsBuildView() {
    if (!goodsBuildView_) {
        goodsBuildView_ = makeScaled<GoodsBuildView>();
    }
    return goodsBuildView_;
}

const Ref<GoodsSmeltView>& BuildController::goodsSmeltView() {
    if (!goodsSmeltView_) {
        goodsSmeltView_ = makeScaled<GoodsSmeltView>();
    }
    return goodsSmeltView_;
}

const Ref<BatchCompose>& BuildController::batchCompose() {
    if (!batchCompose_) {
        batchCompose_ = makeScaled<BatchCompose>();
    }
    return batchCompose_;
}

// Answers false without making the window if it was never opened.
bool BuildController::isFusionShown() const {
    return equipComposeView_ && equipComposeView_->isPop();
}

// The id of the item in the fusion window's second place, or 0 when there is no window yet or the
// place is empty.
int BuildController::fusionHigherWeapon() const {
    return equipComposeView_ && equipComposeView_->good2() ? equipComposeView_->good2()->a_id : 0;
}

void BuildController::listenToTheBus() {
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    &BuildController::onBagChanged);
    dispatcher.addEventListener(EventName::SHOW_UI_BUILD, this, &BuildController::toggleBuildView);
    dispatcher.addEventListener(EventName::SHOW_UI_STONEBUILD, this, &BuildController::toggleStoneBuildView);
    dispatcher.addEventListener(EventName::SHOW_UI_BLESSVIEW, this, &BuildController::toggleBlessView);
    dispatcher.addEventListener(EventName::SHOW_UI_DESTORYWEAPON, this,
                                [this] { destroyWeaponView()->togglePop(); });
    dispatcher.addEventListener(EventName::SHOW_UI_EQUIPUPGRADE, this,
                                &BuildController::toggleEquipUpgradeView);
    dispatcher.addEventListener(EventName::SHOW_UI_GOODSBUILD, this, &BuildController::toggleGoodsBuildView);
    // This event only opens the window and never closes it. The records are refreshed first, so
    // that the window finds them current when it shows.
    dispatcher.addEventListener(EventName::SHOW_UI_GOODSSMELT, this, [this] {
        loadBackpackData();
        goodsSmeltView()->setIsPop(true);
    });
    dispatcher.addEventListener(EventName::SHOW_BATCH_COMPOSE_VIEW, this,
                                &BuildController::toggleBatchCompose);
    dispatcher.addEventListener(EventName::SHOW_UI_EQUIPCOMPOSE, this,
                                &BuildController::toggleEquipComposeView);
    // Only guide step 6 concerns the fusion. Windows not made yet are left alone, as a guide step
    // shouldn't create them.
    dispatcher.addEventListener(EventName::GUIDE_SHOW, this, [this](int index) {
        constexpr int kFusionGuide = 6;
        if (index != kFusionGuide) {
            return;
        }
        if (equipComposeView_) {
            equipComposeView_->setGuide();
        }
        if (equipBagView_) {
            equipBagView_->setGuide();
        }
    });
    dispatcher.addEventListener(EventName::PREVIEW_MAX_EQUIP, this,
                                [](int itemId) { send(15006, CCMD15006{.a_goodsId = itemId}); });
    dispatcher.addEventListener(EventName::AUTOCOMPOSE_EQUIP, this, &BuildController::autoCompose);
    // Preview and execution share command 15130 and differ only in c_isReview, 1 here and 2 below.
    // Both are answered in onReroll. onRerollKept raises this event too, to get a new preview.
    dispatcher.addEventListener(EventName::XILIAN_REVIEW, this, [](const RerollOrder& order) {
        send(15130, CCMD15130{.a_itemId = order.id,
                              .b_stoneId = order.sid,
                              .c_isReview = 1,
                              .d_typeId = order.typeId,
                              .e_isAuto = autoFlag()});
    });
    dispatcher.addEventListener(EventName::XILIAN_EXECUTE, this, [](const RerollOrder& order) {
        send(15130, CCMD15130{.a_itemId = order.id,
                              .b_stoneId = order.sid,
                              .c_isReview = 2,
                              .d_typeId = order.typeId,
                              .e_isAuto = autoFlag()});
    });
    dispatcher.addEventListener(EventName::XILIAN_KEEP, this, [](const RerollKeep& keep) {
        send(15131, CCMD15131{.a_itemId = keep.id, .b_type = keep.isKeep});
    });
}

// Replies that only need passing on use relay; the handlers take those that also change the model,
// show a message or send a further command. Relays with true play the workshop sound whatever
// result the reply holds.
void BuildController::listenToReplies() {
    CustomSocket& socket = CustomSocket::getInstance();
    // This preview is asked for over the global dispatcher, so the answer goes back there and not
    // to the channel.
    socket.addCmdListener(15006, this, [this](const SCMD15006& preview) {
        dispatcher.dispatchEvent(EventName::PREVIEW_MAX_EQUIP_BACK, preview);
    });
    socket.addCmdListener(15010, this, &BuildController::onWornList);
    socket.addCmdListener(15014, this, &BuildController::onCounters);
    socket.addCmdListener(15015, this, &BuildController::onBindStates);
    socket.addCmdListener(15057, this, relay(channel_, BuildModel::EQUIP2PURPLE, true));
    socket.addCmdListener(15058, this, &BuildController::onDecompose);
    socket.addCmdListener(15059, this, relay(channel_, BuildModel::GOODSCOMPOSE_BACK));
    socket.addCmdListener(15060, this, relay(channel_, BuildModel::EQUIPMENT_SUITCOMPOSEPRE));
    socket.addCmdListener(15061, this, relay(channel_, BuildModel::EQUIPMENT_SUITCOMPOSE, true));
    socket.addCmdListener(15062, this, relay(channel_, BuildModel::EQUIPMENT_STRENGTHEN, true));
    socket.addCmdListener(15063, this, relay(channel_, BuildModel::EQUIPMENT_PERFORATED));
    socket.addCmdListener(15064, this, relay(channel_, BuildModel::STONE_COMPOSE));
    socket.addCmdListener(15065, this, relay(channel_, BuildModel::MOSAIC_STONE));
    socket.addCmdListener(15066, this, relay(channel_, BuildModel::EQUIPMENT_STONE_REMOVE));
    socket.addCmdListener(15068, this, relay(channel_, BuildModel::EQUIPMENT_APPRAISAL));
    socket.addCmdListener(15069, this, relay(channel_, BuildModel::EQUIPMENT_UPGRADE, true));
    socket.addCmdListener(15070, this, &BuildController::onFusion);
    socket.addCmdListener(15081, this, relay(channel_, BuildModel::EQUIPSMELT, true));
    socket.addCmdListener(15130, this, &BuildController::onReroll);
    socket.addCmdListener(15131, this, &BuildController::onRerollKept);
    socket.addCmdListener(15132, this, &BuildController::onBless);
    socket.addCmdListener(15074, this, [this](const SCMD15074& preview) {
        // A preview is dropped when the fusion window was never made, since nothing could show it.
        if (equipComposeView_) {
            equipComposeView_->showPreView(preview);
        }
    });
    socket.addCmdListener(15075, this, [this](const SCMD15075& reply) {
        // One command serves both steps: operation type 1 is the preview, any other value the real
        // thing.
        channel_->dispatchEvent(reply.d_operaType == 1 ? BuildModel::EQUIPMENT_LIANHUABACK_PREVIEW
                                                       : BuildModel::EQUIPMENT_LIANHUABACK,
                                reply);
    });
    socket.addCmdListener(15133, this, relay(channel_, BuildModel::EQUIPMENT_ATTACHMAGIC_PREVIEW, true));
    socket.addCmdListener(15134, this, relay(channel_, BuildModel::EQUIPMENT_CHANGE_MAGIC));
}

// The sending side of the channel: each listener turns a window's order into the command's struct.
// The event names don't always match the command sent, as CCMD_15018 goes out as 15062, CCMD_15019
// as 15063 and CCMD_15021 as 15065, so follow the number given to send.
void BuildController::listenToRequests() {
    EventDispatcher& channel = *channel_;
    channel.addEventListener(BuildModel::CCMD_15018, this, [](const StrengthenOrder& order) {
        // Four lucky stones laid out flat as id, count, id, count. The array needs all eight
        // numbers, as the positions are read without a check.
        const auto& pairs = order.symbolArr;
        send(15062, CCMD15062{.a_gId = order.id,
                              .b_strengthenStoneId = order.stoneId,
                              .c0_luckyStoneId1 = pairs[0],
                              .c1_luckyStoneNum1 = pairs[1],
                              .d0_luckyStoneId2 = pairs[2],
                              .d1_luckyStoneNum2 = pairs[3],
                              .e0_luckyStoneId3 = pairs[4],
                              .e1_luckyStoneNum3 = pairs[5],
                              .f0_luckyStoneId4 = pairs[6],
                              .f1_luckyStoneNum4 = pairs[7],
                              .g_luckyCharm = order.spLuckyCharmId,
                              .h0_typeId = order.typeId,
                              .h1_isAuto = autoFlag()});
    });
    channel.addEventListener(BuildModel::CCMD_15019, this, [](const PerforateOrder& order) {
        send(15063, CCMD15063{.a_id = order.id,
                              .b_perforatedStoneId = order.perforatedStoneId,
                              .c_stoneTypeId = order.StoneTypeId,
                              .d_isAuto = autoFlag()});
    });
    channel.addEventListener(BuildModel::CCMD_15021, this, [](const MosaicOrder& order) {
        // The rune type counts only with auto-buy on; otherwise 0 is sent in its place.
        CCMD15065 request{.b1_runeType = autoFlag() != 0 ? order.typdId : 0, .b2_auto = autoFlag()};
        // The placed items come in one mixed list and are sorted by type. There is one slot for
        // the equipment and one for the stone, so a later item of the same type replaces the
        // earlier, while charms are collected with their counts. Other types are ignored.
        for (const CacheGoods& entry : order.goods) {
            if (entry.type == GoodTypes::EQUIPMENT) {
                request.a_id = entry.id;
            } else if (entry.type == GoodTypes::STONE) {
                request.b0_stoneId = entry.id;
            } else if (entry.type == GoodTypes::LUCKYCHARM) {
                request.c_goods.push_back({.a_goodId = entry.id, .b_count = entry.num});
            }
        }
        send(15065, request);
    });
    channel.addEventListener(BuildModel::CCMD_15064, this, [](const std::vector<CacheGoods>& placed) {
        BuildModel& model = BuildModel::getInstance();
        CCMD15064 request;
        Ref<GoodInfo> gem;
        for (const CacheGoods& entry : placed) {
            const Ref<GoodInfo> record = model.getGoodById(entry.id);
            // One item unknown to the model cancels the whole order, so the server never gets a
            // part of what was placed. The records come from loadBackpackData.
            if (!record) {
                return;
            }
            if (record->type == GoodTypes::LUCKYCHARM) {
                request.b1_runeTypeId = record->typeId;
                request.a_luckycharmId = record->id;
            } else {
                request.b0_typeId = record->typeId;
                request.c_goods.push_back({.a_goodId = entry.id, .b_count = entry.num});
                // The last gem seen gives the type that is sent and, with auto-buy, the level that
                // the charm is chosen by.
                gem = record;
            }
        }
        if (!gem) {
            return;
        }
        // With auto-buy the charm type follows from the gem's level and overrides that of a placed
        // charm: a level 5 gem asks for 20101. A gem without a basic record counts as level 0 and
        // gets 20100.
        if (autoFlag() != 0) {
            const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(gem->typeId);
            request.b1_runeTypeId = composeCharmFor(basic ? basic->level : 0);
        }
        request.b2_auto = autoFlag();
        send(15064, request);
    });
    channel.addEventListener(BuildModel::CCMD_15057, this, [](const std::vector<CacheGoods>& placed) {
        BuildModel& model = BuildModel::getInstance();
        CCMD15057 request;
        for (const CacheGoods& entry : placed) {
            const Ref<GoodInfo> record = model.getGoodById(entry.id);
            if (!record) {
                return;
            }
            // The equipment fills its own field, and everything else placed goes into the stone
            // list with its count. As in the gem order above, an unknown id cancels the request.
            if (record->type == GoodTypes::EQUIPMENT) {
                request.a_equipId = record->id;
            } else {
                request.b_stoneArr.push_back({.a_goodId = entry.id, .b_count = entry.num});
            }
        }
        send(15057, request);
    });
    channel.addEventListener(BuildModel::CCMD_15066, this, [](const StoneRemoveOrder& order) {
        send(15066, CCMD15066{.a_equipId = order.equipId,
                              .b0_stoneId = order.stoneId,
                              .b1_RuneTypeId = order.typeId,
                              .b2_isAuto = autoFlag(),
                              .c_luckycharmArray = order.symbolArr});
    });
    channel.addEventListener(BuildModel::CCMD_15068, this, [](const AppraisalOrder& order) {
        send(15068, CCMD15068{.a_equipId = order.id,
                              .b_stoneId = order.stoneId,
                              .c_typeId = order.typeId,
                              .d_isAuto = order.isAuto});
    });
    channel.addEventListener(BuildModel::CCMD_15014, this, [](const std::optional<int>& place) {
        // Both an empty value and 0 become the default place 4; any other number is sent as it is.
        send(15014, CCMD15014{.type = place.value_or(0) != 0 ? *place : kBagPlaceByDefault});
    });
    channel.addEventListener(BuildModel::CCMD_15015, this, [] { send(15015, CCMD15015{.a_pos = 1}); });
    channel.addEventListener(BuildModel::CCMD_15069, this,
                             [](const CCMD15069& request, const EventFlow& flow) {
                                 // The order is handled once it gets here: listeners registered
                                 // later on the channel for the same event won't receive it. The
                                 // two fusion commands below do the same.
                                 flow.stopImmediatePropagation();
                                 send(15069, request);
                             });
    channel.addEventListener(BuildModel::CCMD_15070, this,
                             [](const CCMD15070& request, const EventFlow& flow) {
                                 flow.stopImmediatePropagation();
                                 send(15070, request);
                             });
    channel.addEventListener(BuildModel::CCMD_15074, this, [](const FusionPair& pair, const EventFlow& flow) {
        flow.stopImmediatePropagation();
        send(15074, CCMD15074{.a_good1 = pair.id1, .b_good2 = pair.id2});
    });
    channel.addEventListener(BuildModel::CCMD_15075, this,
                             [](const CCMD15075& request) { send(15075, request); });
    channel.addEventListener(BuildModel::CCMD_15060, this, [](const SuitComposeOrder& order) {
        send(15060,
             CCMD15061{.a_suitGoodId1 = order.id1, .b_suitGoodId2 = order.id2, .c_goldGoodId = order.id3});
    });
    channel.addEventListener(BuildModel::CCMD_15061, this, [](const SuitComposeOrder& order) {
        send(15061,
             CCMD15061{.a_suitGoodId1 = order.id1, .b_suitGoodId2 = order.id2, .c_goldGoodId = order.id3});
    });
    channel.addEventListener(BuildModel::CCMD_15081, this,
                             [](const CCMD15081& request) { send(15081, request); });
    channel.addEventListener(BuildModel::CCMD_15132, this,
                             [](const CCMD15132& request) { send(15132, request); });
    channel.addEventListener(BuildModel::CCMD_15133, this,
                             [](const CCMD15133& request) { send(15133, request); });
    channel.addEventListener(BuildModel::CCMD_15134, this,
                             [](const CCMD15134& request) { send(15134, request); });
    // Type 0 asks what the items would yield and type 1 takes them apart. The reply repeats the
    // type, which onDecompose uses to tell the two apart.
    channel.addEventListener(BuildModel::PREVIEW_DECOMPOSE, this, [](const std::vector<int>& ids) {
        send(15058, CCMD15058{.a_type = 0, .b_items = ids});
    });
    channel.addEventListener(BuildModel::EQUIP_DECOMPOSE, this, [](const std::vector<int>& ids) {
        send(15058, CCMD15058{.a_type = 1, .b_items = ids});
    });
    channel.addEventListener(EventName::GOODSCOMPOSE, this, [](const GoodsCompose& order) {
        send(15059, CCMD15059{.a_formulaId = order.fid, .b_composeTimes = order.times});
    });
}

// True means that the caller must stop. The shield is asked before the level, so a player held
// back by both gets no message about the level.
bool BuildController::refusesWorkshop() const {
    if (refusedByCrossServerShield()) {
        return true;
    }
    if (RoleManager::getInstance().roleBaseInfo->lev() < kFirstWorkshopLevel) {
        toast("新手期不可以查看");
        return true;
    }
    return false;
}

// Gathers what the forging and gem windows work with: the bind states, the counters and the bag's
// records. The empty place is turned into the default one by the CCMD_15014 listener. The answers
// come later, in onBindStates and onCounters, while the records are refreshed before this returns.
void BuildController::askForCounters() {
    dispatchEvent(BuildModel::CCMD_15015);
    dispatchEvent(BuildModel::CCMD_15014, std::nullopt);
    loadBackpackData();
}

// The forging and gem windows act as one place on the screen: opening one moves it to where the
// other stands and hides the other. That is why this also makes the gem window if it doesn't exist
// yet.
void BuildController::toggleBuildView(const std::optional<int>& index) {
    if (refusesWorkshop()) {
        return;
    }
    askForCounters();
    const Ref<BuildView>& forging = buildView();
    forging->setIsPop(!forging->isPop());
    if (forging->isPop()) {
        const Ref<StoneBuildView>& gems = stoneBuildView();
        forging->move(gems->x(), gems->y());
        gems->setIsPop(false);
    }
    // The tab is changed even when this call has just closed the window, so the next opening
    // starts there. Without an index the current tab stays.
    if (index) {
        forging->changeIndex(*index);
        // The guide's pointer goes on the strengthening page only, which is tab 0, and only while
        // the window is open.
        if (NoviceGuideModel::getInstance().EquipStrengthSprite && forging->isPop() && *index == 0) {
            forging->strengthen()->addGuider(1);
        }
    }
}

// The counterpart of toggleBuildView, with the roles of the two windows exchanged.
void BuildController::toggleStoneBuildView(const std::optional<int>& index) {
    if (refusesWorkshop()) {
        return;
    }
    askForCounters();
    const Ref<StoneBuildView>& gems = stoneBuildView();
    gems->setIsPop(!gems->isPop());
    if (gems->isPop()) {
        const Ref<BuildView>& forging = buildView();
        gems->move(forging->x(), forging->y());
        forging->setIsPop(false);
    }
    if (index) {
        gems->changeIndex(*index);
    }
}

// Has no level or shield check of its own. On closing it returns early, so neither the tab nor the
// records are touched.
void BuildController::toggleBlessView(const std::optional<int>& index) {
    const Ref<BlessView>& bless = blessView();
    bless->setIsPop(!bless->isPop());
    if (!bless->isPop()) {
        return;
    }
    if (index) {
        bless->setTabIndex(*index);
    }
    loadBackpackData();
}

void BuildController::toggleGoodsBuildView(const std::optional<int>& index) {
    if (refusesWorkshop()) {
        return;
    }
    const Ref<GoodsBuildView>& compose = goodsBuildView();
    compose->togglePop();
    // The records are needed only while the window is open, but the tab below is set in both
    // cases.
    if (compose->isPop()) {
        loadBackpackData();
    }
    if (index) {
        compose->setTabIndex(*index);
    }
}

void BuildController::toggleBatchCompose(const BatchComposeOrder& order) {
    const Ref<BatchCompose>& batch = batchCompose();
    batch->togglePop();
    // The formula is set on opening only; on closing, the order's contents are ignored.
    if (batch->isPop()) {
        batch->setFomula(order.fid, order.type, order.subtype);
    }
}

void BuildController::toggleEquipComposeView() {
    // The list is made first, so that it hears the weapons that the window greys as it opens.
    const Ref<EquipBagView>& list = equipBagView();
    const Ref<EquipComposeView>& fusion = equipComposeView();
    // The fusion window alone decides, and the list is set to the same state. Toggling each by
    // itself would let them drift apart once one had been closed separately.
    const bool shown = !fusion->isPop();
    fusion->setIsPop(shown);
    list->setIsPop(shown);
    // The member is tested rather than calling buildView(), so that opening the fusion doesn't
    // create the forging window.
    if (shown && buildView_) {
        buildView_->keepTabsClear(*fusion);
        buildView_->keepTabsClear(*list);
    }
    playWorkshopSound();
}

void BuildController::toggleEquipUpgradeView() {
    // Sent on closing as well as opening. The answer reaches onWornList, which initialises the
    // window again, so what it shows follows the server's latest list.
    send(15010, CCMD15010{.a_bagId = BagId::kWorn});
    const Ref<EquipmentUpgradeView>& window = equipUpgradeView();
    window->togglePop();
    if (window->isPop() && buildView_) {
        buildView_->keepTabsClear(*window);
    }
}

// Closes one window at most, the forging one before the gem one, and tells whether it closed any.
// A caller can thus go on to something else when it gets false.
bool BuildController::hideShownWindow() {
    if (buildView_ && buildView_->isPop()) {
        buildView_->setIsPop(false);
        return true;
    }
    if (stoneBuildView_ && stoneBuildView_->isPop()) {
        stoneBuildView_->setIsPop(false);
        return true;
    }
    return false;
}

// Counts the windows that are made and open, and creates none. The result decides whether bag
// changes are copied and whether outdated worn details are fetched again.
bool BuildController::anyWindowShown() const {
    return (buildView_ && buildView_->isPop()) || (stoneBuildView_ && stoneBuildView_->isPop()) ||
           (blessView_ && blessView_->isPop()) || (goodsBuildView_ && goodsBuildView_->isPop()) ||
           (goodsSmeltView_ && goodsSmeltView_->isPop());
}

// With no such window open the copying is skipped, as the toggles load the records when they open
// one. The formulas are updated even in a hidden compose window, once it exists.
void BuildController::onBagChanged() {
    if (anyWindowShown()) {
        loadBackpackData();
    }
    if (goodsBuildView_) {
        goodsBuildView_->toUpdateFormula();
    }
}

// Takes out of the model the records whose items have left the bag. Worn pieces aren't in the bag
// either, so when the model's roleBodyMark is set a missing id is first looked for among them and
// kept if found.
void BuildController::pruneMirror() {
    BuildModel& model = BuildModel::getInstance();
    const GoodsListManage::GoodsTable& bag = GoodsListManage::getInstance().goodsList();
    for (const Ref<GoodInfo>& record : model.getGoods()) {
        if (bag.contains(record->id)) {
            continue;
        }
        if (model.roleBodyMark()) {
            // Starts empty, and setRoleEquipment adds the worn pieces to it.
            std::vector<Ref<GoodInfo>> worn;
            model.setRoleEquipment(worn);
            if (std::ranges::any_of(
                    worn, [&record](const Ref<GoodInfo>& each) { return each->id == record->id; })) {
                continue;
            }
        }
        model.removeGoodById(record->id);
    }
}

// Brings the model's records in line with the bag: items gone are pruned first, then each item of
// a mirrored type is copied and the result is handed over in one batch. The work is done on local
// data, with no request to the server.
void BuildController::loadBackpackData() {
    BuildModel& model = BuildModel::getInstance();
    pruneMirror();
    std::vector<Ref<GoodInfo>> collected;
    // A copy: removals raise notifications whose listeners may reach the store.
    const GoodsListManage::GoodsTable bag = GoodsListManage::getInstance().goodsList();
    for (const auto& [id, item] : bag) {
        if (!item) {
            continue;
        }
        // An item can still be listed with a count of 0. It is removed here, because pruneMirror
        // goes by the id alone and would keep it.
        if (item->number <= 0) {
            model.removeGoodById(id);
            continue;
        }
        if (!isListed(kMirroredTypes, item->type)) {
            continue;
        }
        // A known item keeps its record object and only gets new values, so whoever holds that Ref
        // sees the change too.
        Ref<GoodInfo> record = model.getGoodById(id);
        if (!record) {
            record = make<GoodInfo>();
        }
        record->id = item->id;
        record->type = item->type;
        record->subtype = item->subtype;
        record->typeId = item->typeId;
        record->number = item->number;
        record->name = item->name;
        record->strengthenCount = item->strengthen;
        record->isBind = item->isBindable;
        record->color = item->color;
        record->sitGrid = item->sitGrid;
        record->holdsCount = item->holds;
        record->stoneNum = item->stoneNum;
        record->icon = item->icon;
        // Set again on each load, since a reused record may still be marked as worn from before
        // the piece was put back in the bag.
        record->isRoleBodyEqui = false;
        collected.push_back(record);
    }
    // Adds the worn pieces to the batch, so it has to come before addGoods.
    model.setRoleEquipment(collected);
    model.addGoods(collected);
}

// Fuses the quest weapon from the bag with the worn plain one without opening the fusion window.
// For career 3 the bag must hold 13006 and the worn weapon must be 13006 - 3 = 13003.
void BuildController::autoCompose() {
    const Ref<GoodsInfo> worn = FigureManager::getInstance().getFigureEquip(EquipmentVo::kWeapon);
    const int career = RoleManager::getInstance().roleBaseInfo->career;
    // A career outside 1 to 5 gives 0 instead of reading beyond the table.
    const int questWeapon =
        career >= 1 && career <= std::ssize(kCareerWeapons) ? kCareerWeapons[career - 1] : 0;
    const Ref<GoodsInfo> fresh = GoodsListManage::getInstance().getGoodsByType(questWeapon);
    if (!fresh || fresh->number <= 0) {
        toast("背包中暂时还没有这个物品");
        return;
    }
    // With no weapon worn there is nothing to fuse, and the call ends without a message.
    if (!worn) {
        return;
    }
    // Only an untouched plain weapon is used up: a gem in it, any strengthening or another
    // template stops the fusion, so the player's own work on a weapon isn't spent.
    if (worn->stoneNum > 0 || worn->strengthen > 0 || worn->typeId != questWeapon - kPlainWeaponOffset) {
        toast("您现在的法宝更加强力！");
        return;
    }
    // Kept for onFusion, which needs the new weapon's id after the reply has come. A second call
    // before then overwrites it.
    taskEquipId = fresh->id;
    send(15070, CCMD15070{.a_equipId1 = worn->id, .b_equipId2 = fresh->id});
}

void BuildController::onWornList(const SCMD15010& reply) {
    // Lists with a bag id above 3 aren't taken as equipment. The ids up to 3 all go on to
    // createEquipment, but the comparison further down is for the worn bag only.
    if (reply.a_bagID > 3) {
        return;
    }
    FigureManager& figure = FigureManager::getInstance();
    figure.createEquipment(reply.h_goodsList);
    if (equipUpgradeView_) {
        equipUpgradeView_->init();
    }
    // A piece worn or taken off since the worn items' details came (the fusion does both) leaves a panel's
    // worn list behind; their details again refill it.
    if (reply.a_bagID == BagId::kWorn && anyWindowShown() && figure.getFigureTotalData()) {
        // Only the ids are compared, as sets, so the order of the two lists doesn't matter. If the
        // reply has 5 and 8 and the details have 5 and 7, the details are asked for again; with 8
        // and 5 against 5 and 8 nothing is sent.
        std::set<int> worn;
        for (const SCMDGoodsList& entry : reply.h_goodsList) {
            worn.insert(entry.a_id);
        }
        std::set<int> detailed;
        for (const WornItemSummary& summary : *figure.getFigureTotalData()) {
            detailed.insert(summary.a_id);
        }
        if (worn != detailed) {
            dispatcher.dispatchEvent(EventName::GET_ALLGOODSDETAIL, BagId::kWorn);
        }
    }
}

void BuildController::onCounters(const SCMD15014& reply) {
    BuildModel::getInstance().updateCountData(reply.a_Equip);
}

void BuildController::onBindStates(const SCMD15015& reply) {
    // Position 1 is the one that the CCMD_15015 listener asks for; answers for others are ignored.
    if (reply.a_pos == 1) {
        BuildModel::getInstance().updateBindData(reply.b_goodsArray);
    }
}

// A preview changes nothing, so it is passed on without the sound; any type but 0 counts as a
// finished decomposition.
void BuildController::onDecompose(const SCMD15058& reply) {
    if (reply.b_type == 0) {
        channel_->dispatchEvent(BuildModel::PREVIEW_DECOMPOSE_BACK, reply);
        return;
    }
    playWorkshopSound();
    channel_->dispatchEvent(BuildModel::EQUIP_DECOMPOSE_BACK, reply);
}

void BuildController::onFusion(const SCMD15070& reply) {
    // The backpack is asked for again whatever the result, so that the bag follows what the server
    // did with the two pieces.
    send(15010, CCMD15010{.a_bagId = BagId::kBackpack});
    channel_->dispatchEvent(BuildModel::EQUIPMENT_COMPOSE, reply);
    // Result 100 marks the fusion of the quest weapon. taskEquipId still holds the id that
    // autoCompose stored before sending.
    if (reply.a_resultId == kQuestFusionDone) {
        toast("成功");
        FigureController::getInstance().sendMsssage15030(taskEquipId, 0);
    }
    playWorkshopSound();
}

// One reply serves two actions, told apart by e_type: 1 for the blessing and 2 for forgetting it.
// Another type raises no event, but the sound is played all the same.
void BuildController::onBless(const SCMD15132& reply) {
    if (reply.e_type == 1) {
        channel_->dispatchEvent(BuildModel::EQUIPMENT_BLESSRING, reply);
    } else if (reply.e_type == 2) {
        channel_->dispatchEvent(BuildModel::EQUIPMENT_FORGETBLESS, reply);
    }
    playWorkshopSound();
}

// Answers both the preview and the execution. The message is shown for either, and on success the
// item's details are fetched again and the pack is told to refresh.
void BuildController::onReroll(const SCMD15130& reply) {
    toastResult(kRerollTexts, reply.a_result);
    if (reply.a_result == 1) {
        BagController::getInstance().getGoodsInfo(reply.b_itemId, true);
        dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    }
    // Only these results reach the listeners of XILIAN_REVIEW_R; the others end with the message.
    if (reply.a_result == 1 || reply.a_result == 7 || reply.a_result == 9) {
        dispatcher.dispatchEvent(EventName::XILIAN_REVIEW_R, reply);
    }
}

void BuildController::onRerollKept(const SCMD15131& reply) {
    if (reply.a_result != 1) {
        return;
    }
    toast("操作成功");
    BagController::getInstance().getGoodsInfo(reply.b_itemId, true);
    // Goes back through the bus to the listener that sends command 15130 with c_isReview 1, so a
    // new preview follows the player's choice. The 0 means that no stone is named.
    dispatcher.dispatchEvent(EventName::XILIAN_REVIEW, {.id = reply.b_itemId, .sid = 0});
}

// Gems below level 4 take 20100, levels 4 and 5 take 20101, and level 6 upwards takes 20102. Level
// 0, used for an unknown gem, falls into the first group.
int composeCharmFor(int gemLevel) {
    if (gemLevel < 4) {
        return 20100;
    }
    return gemLevel <= 5 ? 20101 : 20102;
}

} // namespace korivan
