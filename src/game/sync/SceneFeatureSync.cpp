/*
 * Turns the server's replies about drops, ores, crystals, NPC icons and the auto-fight area into
 * changes of the scene, the model or the messages, and the player's wishes into requests. The
 * constructor hooks everything up: bus and scene events first, then the replies. Short replies are
 * handled in place and longer ones in a handler of their own. Nothing is stored here; what is
 * added goes to the scene or the model and is removed there by its id.
 */
#include "game/sync/SceneFeatureSync.hpp"

#include "core/CodeText.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/autofight/events.hpp"
#include "game/autofight/hangArea.hpp"
#include "game/daily/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/sync/SceneReplies.hpp"
#include "game/sync/conversions.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr int kLeaveZhuxie = 12303;
constexpr int kEnterZhuxie = 12304;
/// The item template that gives a boss's drop its look and name.
constexpr int kBossDropLook = 11015;
// Given to the drops of reply 12117, while 12017 brings a time of its own.
constexpr int kDropSeconds = 60;

// A successful pick-up gets its message in `handler12302` instead, because that one names the
// item.
constexpr CodeText kPickUpTexts[] = {
    {0, "拾取失败"},
    {2, "背包已满"},
    {3, "不在诛魔副本中"},
    {4, "该水晶已经被拾取"},
};

// Picked by the `a_error` of reply 12400; 12, for example, gives the text about a grey name. The
// level and the opening hours stand here as words only. Nothing in this class checks them, so a
// changed rule needs a changed text.
constexpr CodeText kHangSceneRefusals[] = {
    {2, "进入的不是挂机场景"},
    {3, "当前已经在该场景"},
    {4, "30级以下不能进入挂机场景!"},
    {5, "数据异常"},
    {6, "挂机区将于13点至19点开放！敬请准时参加！"},
    {7, "本次挂机园已结束！请于00:30-10:00/13:00-19:00准时参加！"},
    {10, "战斗中不能进入此场景"},
    {11, "死亡中不能进入此场景"},
    {12, "灰名不能进入此场景"},
    {13, "挂机状态不能进入此场景"},
    {14, "打坐状态不能进入此场景"},
    {15, "醍醐灌顶不能进入此场景"},
    {16, "挖矿状态不能进入此场景"},
    {17, "答题状态不能进入此场景"},
    {21, "红名状态不能进入此场景"},
    {22, "运镖状态不能进入此场景"},
    {31, "副本中不能进入此场景"},
    {32, "帮派领地不能进入此场景"},
    {33, "竞技场不能进入此场景"},
    {34, "辟地阵不能进入此场景"},
    {35, "秘境不能进入此场景"},
    {36, "帮战不能进入此场景"},
    {37, "诛魔阵不能进入此场景"},
};

// `id` names this one drop and is what a removal refers to; `templateId` tells which item it looks
// like, and many drops can share it. The position is in tiles, not pixels.
Ref<ItemVo> dropOf(int id, int templateId, TilePoint tile, int seconds) {
    auto drop = make<ItemVo>();
    drop->id = id;
    drop->goodId = templateId;
    drop->x = tile.x;
    drop->y = tile.y;
    drop->removeTime = seconds;
    return drop;
}

} // namespace

SceneFeatureSync::SceneFeatureSync(SceneReplies& replies) {
    listenToBus();
    // This reply carries no template, so the drop takes the fixed look.
    replies.on(12017, this, [](const SCMD12017& drop) {
        scene().bossDropItem(dropOf(drop.a_id, kBossDropLook, {drop.c_x, drop.d_y}, drop.b_time));
    });
    replies.on(12019, this, [](const SCMD12019& drop) { scene().removeItem(drop.a_id); });
    replies.on(12117, this, &SceneFeatureSync::handler12117);
    replies.on(12020, this, &SceneFeatureSync::handler12020);
    replies.on(32002, this, [] { model().showMysteriousShopNPC(); });
    replies.on(12200, this, &SceneFeatureSync::handler12200);
    replies.on(12201, this, [](const SCMD12201& ore) { model().removeOreBody(ore.a_id); });
    // A single crystal that appears later goes through the same conversion as those in the scene's
    // first contents.
    replies.on(12301, this, [](const SCMD12301& jewel) { model().addJewelElement(jewelOf(jewel)); });
    replies.on(12302, this, &SceneFeatureSync::handler12302);
    replies.on(12400, this,
               [](const SCMD12400& refusal) { toastResult(kHangSceneRefusals, refusal.a_error); });
    replies.on(12401, this, &SceneFeatureSync::handler12401);
}

void SceneFeatureSync::listenToBus() {
    // 12302 is the number of both the request and its answer, which comes back to `handler12302`.
    dispatcher.addEventListener(EventName::PICKER_JEWEL, this, [](int id) { send(12302, CCMD12302{id}); });
    dispatcher.addEventListener(EventName::LEVEL_ZHUXIE_FB, this, [] { send(kLeaveZhuxie); });
    dispatcher.addEventListener(EventName::ENTER_ZHUXIE_FB, this, [] { send(kEnterZhuxie); });
    dispatcher.addEventListener(EventName::HANG_NPC_INTO_SCENE, this,
                                [](int sceneId) { send(12400, CCMD12400{sceneId}); });
    scene().addEventListener(MapEvent::ENTER_TO_HANG_SCENE, this, &SceneFeatureSync::showHangScenes);
}

void SceneFeatureSync::showHangScenes() {
    AutoMFController::getInstance().showHangScenes();
}

// `a_type` holds for the whole reply, so its drops all take the same way: lying on the floor, or
// simulated. An empty list does nothing.
void SceneFeatureSync::handler12117(const SCMD12117& drops) {
    for (const SCMD12117Node& node : drops.b_goodsList) {
        const auto drop =
            dropOf(node.a_dropId, node.b_goodId, {node.c_positionX, node.d_positionY}, kDropSeconds);
        if (drops.a_type == SCMD12117::kOnTheFloor) {
            scene().bossDropItem(drop);
        } else {
            scene().simulateBossDropItem(drop);
        }
    }
}

void SceneFeatureSync::handler12020(const SCMD12020& icons) {
    for (const IconNode& node : icons.a_list) {
        scene().npcUpdateIcon(node.a_id, node.b_icon);
    }
}

// The id kept in the record is the one that reply 12201 later names to take the ore away.
void SceneFeatureSync::handler12200(const SCMD12200& ore) {
    auto record = make<OreVo>();
    record->id = ore.a_id;
    record->x = ore.b_x;
    record->y = ore.c_y;
    model().addOreBody(record);
}

void SceneFeatureSync::handler12302(const SCMD12302& pickUp) {
    toastResult(kPickUpTexts, pickUp.a_errorCode);
    const bool isPicked = pickUp.a_errorCode == SCMD12302::kPicked;
    // In both cases the crystal is gone from the world, whoever got it. After another failure,
    // such as a full bag, it stays in sight and can be tried again.
    if (isPicked || pickUp.a_errorCode == SCMD12302::kAlreadyTaken) {
        model().removeJewelElement(pickUp.c_jewelID);
    }
    const Ref<GoodsBasic> gain = GoodsListManage::getInstance().getBasicGood(pickUp.b_goodsId);
    // The item's record can be missing; then the crystal still disappears, but no gain is
    // announced.
    if (isPicked && gain) {
        Message::show("恭喜您获得 " + gain->goods_name);
    }
}

// The two checks are independent, so one reply may both ask the question and set the icon. The
// teleport request goes out when the player agrees.
void SceneFeatureSync::handler12401(const SCMD12401& area) {
    if (area.a_error == SCMD12401::kJustOpened) {
        Alert::show("高经验挂机区已开放，心动不如行动？", "提示", Alert::kQuestion,
                    {this, [] { send(30091, kTeleportToHangArea); }});
    }
    // Relies on the states lying in one unbroken range from `kClosed` to `kOpen`. Within it
    // everything but `kClosed` shows the icon; a code outside leaves the icon as it is.
    if (area.a_error >= SCMD12401::kClosed && area.a_error <= SCMD12401::kOpen) {
        dispatcher.dispatchEvent(EventName::SHOW_HANGTIME_ICON, area.a_error != SCMD12401::kClosed);
    }
}

} // namespace korivan
