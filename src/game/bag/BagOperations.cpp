/*
 * Applies the server's replies to the item store and redraws the page, so the client's copy
 * changes only once the server has agreed. The handlers registered in `init` do this, while the
 * prompts send their requests from the callbacks of their alerts. Some successes reload the whole
 * backpack instead of patching the store. Discarding takes two calls, which share the id and the
 * count kept in `deleteID_` and `deleteNum_`.
 */
#include "game/bag/BagOperations.hpp"

#include "core/CustomSoundManager.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/events.hpp"
#include "game/bag/itemRules.hpp"
#include "game/bag/records.hpp"
#include "game/bag/resultTexts.hpp"
#include "game/bag/view/BagView.hpp"
#include "game/bag/view/JudgeGoodView.hpp"
#include "game/daily/quickBuy.hpp"
#include "game/mounts/records.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/records.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <array>

namespace korivan {
namespace {

/// The gold for the second, third and fourth page.
constexpr std::array kPagePrices{10, 100, 300};
constexpr int kFashionPatternMissing = 11;

// Dereferenced without a test, so the role's info must be there before a reply that carries a
// balance is handled.
PlayerInfoVo& money() {
    return *RoleManager::getInstance().roleInfo;
}

} // namespace

void BagOperations::init() {
    socket.addCmdListener(15020, this, &BagOperations::onPurchase);
    socket.addCmdListener(15021, this, [this] { reloadBackpack(); });
    socket.addCmdListener(15022, this, &BagOperations::onExpanded);
    socket.addCmdListener(15023, this, &BagOperations::onSplit);
    socket.addCmdListener(15030, this, &BagOperations::onWorn);
    socket.addCmdListener(15031, this, &BagOperations::onTakenOff);
    socket.addCmdListener(15040, this, &BagOperations::onMoved);
    socket.addCmdListener(15041, this, &BagOperations::onDeposited);
    socket.addCmdListener(15042, this, &BagOperations::onWithdrawn);
    socket.addCmdListener(15051, this, &BagOperations::onDiscarded);
    socket.addCmdListener(15052, this, &BagOperations::onSorted);
    socket.addCmdListener(15080, this, &BagOperations::onRated);
    socket.addCmdListener(16002, this, &BagOperations::onRidden);
    socket.addCmdListener(16003, this, &BagOperations::onDismounted);
    // The rating window only raises an event. The request goes out from here, and `onRated` takes
    // the answer.
    dispatcher.addEventListener(JudgeGoodView::JUDGEGOOD, this, [this](const Ref<GoodsInfo>& item) {
        socket.sendMessage(15080, CCMD15080{item->id});
    });
}

void BagOperations::onMoved(const SCMD15040& reply) {
    if (reply.a_result == kDone) {
        store.swapGoods(reply.b_oldID, reply.e_newID, reply.g_newSit);
    } else {
        // A refused move leaves the store untouched, and the redraw brings the page back in line
        // with it.
        redraw();
    }
}

void BagOperations::onSorted(const SCMD15052& reply) {
    store.createList(reply.a_goodsList);
    redraw();
}

void BagOperations::onSplit(const SCMD15023& reply) {
    if (reply.a_result == kDone) {
        // Only the result is read from the reply, so the new stack appears with the reloaded list.
        reloadBackpack();
    } else {
        toast(BagResultText::split(reply.a_result));
    }
}

void BagOperations::askToDiscard(int id, int num) {
    // Noted before the tests, because the alert's callback passes zeros to `discard` and relies on
    // these two.
    deleteID_ = id;
    deleteNum_ = num;
    const Ref<GoodsDynamic> detail = store.getDynamic(id);
    if (id == ownRole().horseId) {
        Alert::show("坐骑正在使用，不能丢弃。");
    } else if (!detail || detail->v0_lingli == 0) {
        // An item without a known detail is treated like one without spirit power and may be
        // discarded after the question.
        Alert::show("是否要丢弃该物品", "", Alert::kYesNo, {this, [this] { discard(0, 0); }});
    } else if (detail->b_typeID == ItemTemplate::kScaleFeather) {
        Alert::show("鳞羽中有修复值不能丢弃。");
    } else {
        Alert::show(
            "武器中有灵力不能丢弃，您可以将低级武器。熔合到高级武器中；或者在开天城南NPC<font color='#00FF00'>石矶娘娘</font>处销毁武器，并返还灵力",
            "", Alert::kYesNo);
    }
}

void BagOperations::discard(int id, int num) {
    // After `askToDiscard(812, 5)`, `discard(0, 0)` sends 812 and 5. A value other than 0 replaces
    // the remembered one, so `discard(812, 2)` sends 812 and 2.
    deleteID_ = id != 0 ? id : deleteID_;
    deleteNum_ = num != 0 ? num : deleteNum_;
    socket.sendMessage(15051, CCMD15051{deleteID_, deleteNum_});
}

void BagOperations::onDiscarded(const SCMD15051& reply) {
    if (reply.a_result != kDone) {
        toast(BagResultText::discard(reply.a_result));
        return;
    }
    // The item leaves the store before the event is raised, so listeners no longer find it there.
    store.deleteGoods(reply.b_id);
    redraw();
    dispatcher.dispatchEvent(EventName::GOOD_DELECTED, reply.b_id);
}

void BagOperations::offerExpansion(int level) {
    // Levels count from 1: level 2 reads the second price, 100. Levels 0 and 4 have no price and
    // open no prompt.
    if (level < 1 || level > std::ssize(kPagePrices)) {
        return;
    }
    Alert::show(fmt::format("是否要花费 <font color='#00FF00'><b>{}元宝</b></font> 扩展背包?",
                            kPagePrices.at(level - 1)),
                "注意", Alert::kYesNo,
                {this, [this] { socket.sendMessage(15022, CCMD15022{CCMD15022::kBackpack}); }});
}

void BagOperations::onExpanded(const SCMD15022& reply) {
    // The warehouse shares this reply. Its expansion is left alone here, the gold included.
    if (reply.a_pos == CCMD15022::kWarehouse) {
        return;
    }
    if (reply.b_result == kDone) {
        reloadBackpack();
    } else {
        toast(BagResultText::expansion(reply.b_result));
    }
    // Taken over after a refusal as well, since the reply brings the balance in either case.
    money().setGlod(reply.c_gold);
}

void BagOperations::onRated(const SCMD15080& reply) {
    if (reply.a_result == kDone) {
        if (const Ref<GoodsInfo> item = store.getGoods(reply.b_goodId)) {
            toast(fmt::format("评价成功，{}评价后分数为：{}", item->name, reply.c_score));
        }
        // Closes only on success. After a refusal the window stays as it is.
        BagController::getInstance().judgeEquipView()->setIsPop(false);
    } else {
        toast(BagResultText::rating(reply.a_result));
    }
    money().setCopper(reply.d_copper);
    money().setLockCopper(reply.e_lockCopper);
}

void BagOperations::onWorn(const SCMD15030& reply) {
    if (reply.a_result != kDone) {
        report(BagResultText::wear(reply.a_result));
        return;
    }
    CustomSoundManager::getInstance().play(CustomSoundName::PUT_ON_EQUIP);
    // Windows tied to the item are closed while the store still has it.
    BagController::getInstance().myBagView()->autoCloseWindowByGoodsId(reply.b_id);
    store.deleteGoods(reply.b_id);
    // An id of 0 means that no item came off. Otherwise the two trade places: with 50 put on over
    // 41, 50 leaves the store and 41 enters it at the cell from the reply.
    if (reply.c_oldID != 0) {
        store.updateGoods(reply.c_oldID, reply.d_oldType, reply.e_oldSit);
    }
    redraw();
}

void BagOperations::onTakenOff(const SCMD15031& reply) {
    if (reply.a_result == kDone) {
        CustomSoundManager::getInstance().play(CustomSoundName::PUT_OUT_EQUIP);
        store.updateGoods(reply.b_id, reply.c_typeID, reply.d_sit);
        redraw();
    }
}

void BagOperations::onRidden(const SCMD16002& reply) {
    if (reply.a_result == kDone) {
        redraw();
    } else {
        toast(BagResultText::ride(reply.a_result));
    }
}

void BagOperations::onDismounted(const SCMD16003& reply) {
    if (reply.a_result == kDone) {
        reloadBackpack();
        PlayerBaseVo& role = ownRole();
        // With the id back at 0, `askToDiscard` no longer refuses this mount.
        role.horseId = 0;
        role.setHorseTypeId(0);
    }
}

void BagOperations::onDeposited(const SCMD15041& reply) {
    const Ref<GoodsInfo> item = store.getGoods(reply.b_id);
    if (reply.a_result == kDone && item) {
        // The reply gives the amount moved, not what is left: 10 less 4 leaves 6. The floor of 0
        // keeps a larger amount from making the count negative.
        store.updateGoods(item->id, item->typeId, item->sitGrid, std::max(0, item->number - reply.c_num));
        redraw();
    }
}

void BagOperations::onWithdrawn(const SCMD15042& reply) {
    if (reply.a_result != kDone) {
        return;
    }
    const Ref<GoodsDynamic> detail = store.getDynamic(reply.b_id);
    // The name is reached through the item's detail and then its template. If either is missing,
    // only the message is dropped and the items are still added.
    if (const Ref<GoodsBasic> basic = detail ? store.getBasicGood(detail->b_typeID) : nullptr) {
        report(fmt::format("成功从仓库中取出{}", basic->goods_name));
    }
    store.addList(reply.c_goodList, false);
    redraw();
}

void BagOperations::onPurchase(const SCMD15020& reply) {
    // Purchases from these two shops are not handled here, neither their items nor their balances.
    if (reply.d_shopID == SCMD15020::kMall || reply.d_shopID == SCMD15020::kBattlefieldShop) {
        return;
    }
    if (reply.a_result == kDone) {
        takePurchase(reply);
    } else if (reply.a_result == kFashionPatternMissing) {
        offerFashionPatterns();
    } else {
        report(BagResultText::purchase(reply.a_result));
    }
}

void BagOperations::takePurchase(const SCMD15020& reply) {
    const Ref<GoodsBasic> basic = store.getBasicGood(reply.b_type);
    // An unknown template gets a general word for its name, and the purchase is booked all the
    // same.
    report(fmt::format("成功购买了{}个{}", reply.c_num, basic ? basic->goods_name : "物品"));
    store.addList(reply.h_goodsList);
    money().setCopper(reply.e0_copper);
    money().setLockCopper(reply.e1_lockCopper);
    money().setSilver(reply.f_silver);
    money().setGlod(reply.g0_gold);
    redraw();
    CustomSoundManager::getInstance().play(CustomSoundName::BUY_GOODS);
}

} // namespace korivan
