/*
 * Leads the player through a chain of dialogs, each handing the next step to the dialog as its
 * callback, and ends by sending request 13030. The bag decides the path: a fashion item adds a
 * warning, and a missing pill adds an offer to buy one. Nothing is remembered between steps, since
 * the bag is searched again whenever its contents matter. The server's reply comes back under the
 * same number and is shown as a message.
 */
#include "game/role/ChangeSexController.hpp"

#include "core/CodeText.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/events.hpp"
#include "game/role/records.hpp"
#include "game/shops/records.hpp"
#include "net/CustomSocket.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr int kPill = 28042;
constexpr std::string_view kPillName = "<font color='#00ff00'>绝情丹</font>";
constexpr int kFirstFashion = 10901;
constexpr int kLastFashion = 10950;
constexpr std::string_view kTitle = "提示";

constexpr CodeText kResults[] = {{1, "您的等级不够，长大点再来吧"},
                                 {2, "请先完成仙侣情缘"},
                                 {3, "请先完成仙侣情缘"},
                                 {4, "元宝不足"},
                                 {5, "您的身体不能承担多次的折腾，请明天再来吧"},
                                 {6, "已婚人士不能变性"},
                                 {7, "恭喜您变性成功!"}};

// Both ends of the range count, so 10901 and 10950 match and 10951 does not. The type is tested as
// well, because the number alone does not decide.
bool isFashionItem(const Ref<GoodsInfo>& item) {
    return item->type == GoodTypes::EQUIPMENT && item->typeId >= kFirstFashion &&
           item->typeId <= kLastFashion;
}

bool isPill(const Ref<GoodsInfo>& item) {
    return item->type != GoodTypes::EQUIPMENT && item->typeId == kPill;
}

bool bagHolds(bool (*matches)(const Ref<GoodsInfo>&)) {
    return std::ranges::any_of(GoodsListManage::getInstance().goodsListArr(), matches);
}

// The last text is the fallback for a code that the table does not list.
void showResult(const SCMD13030& reply) {
    Alert::show(textOfCode(kResults, reply.a_result, "您的职业目前还不支持该功能"), kTitle);
}

} // namespace

void ChangeSexController::init() {
    CustomSocket::getInstance().addCmdListener(13030, this,
                                               [](const SCMD13030& reply) { showResult(reply); });
    dispatcher.addEventListener(EventName::ROLE_CHANGE_SEX, this, &ChangeSexController::askToChange);
}

void ChangeSexController::askToChange() {
    Alert::show(fmt::format("    改变性别需要{}，您确定做好变性的准备了吗？", kPillName), kTitle,
                Alert::kYesNo, {this, &ChangeSexController::warnOfFashions});
}

void ChangeSexController::warnOfFashions() {
    if (bagHolds(isFashionItem)) {
        Alert::show("系统检测到您背包中有时装，您确认要转换该时装的性别吗？", kTitle, Alert::kYesNo,
                    {this, &ChangeSexController::payWithPill});
    } else {
        // Without fashions there is nothing to warn about, so the payment step runs at once, with
        // no second dialog.
        payWithPill();
    }
}

void ChangeSexController::payWithPill() {
    if (bagHolds(isPill)) {
        CustomSocket::getInstance().sendMessage(13030, CCMD13030{CCMD13030::kPillInBag});
    } else {
        // The price stands only in this text; the purchase request carries the template and the
        // count, but no amount.
        Alert::show(fmt::format("您身上没有{}，马上花费300元宝购买吗？", kPillName), kTitle, Alert::kYesNo,
                    {this, &ChangeSexController::buyPillAndChange}, {}, "购买使用");
    }
}

// The purchase is sent before the change request, and no reply is awaited in between. The marker
// in the second request differs from the one for a pill already in the bag.
void ChangeSexController::buyPillAndChange() {
    buyItem(kPill, 1);
    CustomSocket::getInstance().sendMessage(13030, CCMD13030{CCMD13030::kPillJustBought});
}

void ChangeSexController::buyItem(int typeId, int count) {
    CustomSocket::getInstance().sendMessage(15020,
                                            CCMD15020{typeId, count, SCMD15020::kMall, GoodTypes::NORMAL});
}

} // namespace korivan
