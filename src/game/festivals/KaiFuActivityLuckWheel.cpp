// The event controller's side of the lucky wheel.
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "game/bag/records.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/anniversary/LuckWheelView.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"

#include <array>

namespace korivan {
namespace {

// Takes a wheel item from its use to its prize. Using the item asks for the wheel's state (30018),
// which may open the window; choosing a spin asks for the draw (30019), which sets the angle where
// the disc stops; taking the prize sends 15050 for the same item. The ids remembered at the first
// step tie the later replies to that item, so they must stay unchanged while a wheel is open.
constexpr std::array<CodeText, 3> kOpeningRefusals{{
    {0, "系统错误"},
    {2, "物品不存在"},
    {4, "点的太快了，先歇会呗"},
}};

constexpr std::array<CodeText, 5> kSpinRefusals{{
    {0, "系统错误"},
    {2, "物品不存在"},
    {3, "已经转过了，显示错误"},
    {4, "请求太快了，先歇会呗"},
    {5, "丫的，乱发数据"},
}};

// The draw's success code, which is why the refusals above have no entry for 1.
constexpr int kPrizeDrawn = 1;

} // namespace

const Ref<LuckWheelView>& KaiFuActivityController::luckWheel() {
    if (!luckWheel_) {
        luckWheel_ = make<LuckWheelView>();
    }
    return luckWheel_;
}

void KaiFuActivityController::listenToLuckWheel() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30018, this, &KaiFuActivityController::response30018Handler);
    socket.addCmdListener(30019, this, &KaiFuActivityController::response30019Handler);
    socket.addCmdListener(15050, this, &KaiFuActivityController::response15050Handler);
    dispatcher.addEventListener(EventName::USE_LUCKWHELL, this,
                                &KaiFuActivityController::onUseLuckWheelHandler);
    dispatcher.addEventListener(EventName::CHOSE_LUCKWHEEL_TYPE, this,
                                &KaiFuActivityController::onChoseLuckWheelHandler);
    dispatcher.addEventListener(EventName::GET_LUCKWHEEL_GOOD, this,
                                &KaiFuActivityController::onGetLuckWheelGoodHandler);
}

void KaiFuActivityController::onUseLuckWheelHandler(const LuckWheelUse& use) {
    // A second use while the window is open is dropped before the ids are overwritten; otherwise
    // the prize request would name the wrong item.
    if (luckWheel_ && luckWheel_->isPop()) {
        return;
    }
    _luckWhellId = use.goodId;
    _luckWhellTypeId = use.goodTypeId;
    send(30018, CCMD30018{.a_goodId = use.goodId, .b_goodTypeId = use.goodTypeId});
}

void KaiFuActivityController::response30018Handler(const SCMD30018& reply) {
    // The type comes from the remembered use. The prize is kept now because the announcement after
    // 15050 takes its good from this field.
    if (_luckWhellTypeId == LuckWheelView::kKorivanWheel && reply.b_result == SCMD30018::kFresh) {
        _luckWhellGotGoodId = reply.c_goodId;
    }
    // Both a fresh wheel and one spun but not yet collected go on to the window; other results end
    // in a toast.
    if (reply.b_result != SCMD30018::kFresh && reply.b_result != SCMD30018::kSpunNotTaken) {
        toastResult(kOpeningRefusals, reply.b_result);
        return;
    }
    // The view decides from the state whether it opens: on false it stays as it was.
    if (luckWheel()->setLuckWheelState(reply)) {
        luckWheel_->setIsPop(true);
    }
}

void KaiFuActivityController::onChoseLuckWheelHandler(const LuckWheelChoice& choice) {
    send(
        30019,
        CCMD30019{.a_goodId = choice.goodId, .b_goodTypeId = choice.goodTypeId, .c_type = choice.chosedType});
}

void KaiFuActivityController::response30019Handler(const SCMD30019& reply) {
    // This tells only that the window is open. A prize that arrives with the window closed is
    // passed over without a message.
    const bool isTurning = luckWheel_ && luckWheel_->isPop();
    if (reply.d_result == kPrizeDrawn) {
        if (isTurning) {
            luckWheel_->setLuckWheelGiftAngle(reply);
        }
        return;
    }
    toastResult(kSpinRefusals, reply.d_result);
    // Without a prize the disc would turn for ever, and the wheel has no way to be closed.
    if (isTurning) {
        luckWheel_->giveUp();
    }
}

void KaiFuActivityController::onGetLuckWheelGoodHandler() {
    send(15050, CCMD15050{.a_id = _luckWhellId, .b_num = 1});
}

// Announces the prize only if the reply succeeded, is of the kKorivanWheel type and matches both
// remembered ids. With item 77 remembered, a reply for item 78 is ignored.
void KaiFuActivityController::response15050Handler(const SCMD15050& reply) {
    if (reply.c_typeID != LuckWheelView::kKorivanWheel || reply.c_typeID != _luckWhellTypeId ||
        reply.b_id != _luckWhellId || reply.a_result != 1) {
        return;
    }
    Message::show("领取成功");
    const Ref<GoodsBasic> prize = GoodsListManage::getInstance().getBasicGood(_luckWhellGotGoodId);
    if (!prize) {
        return;
    }
    Message::show(StringTool::changeTxt("恭喜您获得<font color='{0}'>{1}</font>   x 1",
                                        GoodsTables::qualityColor(prize->color), prize->goods_name));
    // The flight starts at the middle of the stage, 20 above centre: on a stage of 1000 by 600
    // that is 500, 280.
    LootItemEffectHelper::addItem({_luckWhellGotGoodId}, StageProxy::width() / 2,
                                  StageProxy::height() / 2 - 20);
    // Forgetting the item keeps a repeated reply with a non-zero id from matching and announcing
    // the prize twice.
    _luckWhellGotGoodId = 0;
    _luckWhellId = 0;
    _luckWhellTypeId = 0;
}

} // namespace korivan
