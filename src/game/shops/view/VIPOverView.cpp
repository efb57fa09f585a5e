/*
 * Tells the player that the VIP status has run out and offers two ways on: a link to the detail
 * window, and four buttons that each buy one card. A button leads to askToBuy, which shows the
 * price in an alert, and the purchase event is sent from the alert's callback, not from the button
 * itself.
 */
#include "game/shops/view/VIPOverView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/text/TextField.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/MallModel.hpp"
#include "game/shops/events.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

struct CardButton {
    const char* label;
    int card;
};
// Label and id are paired by hand, so a changed id needs its label checked as well. The order runs
// from top to bottom.
constexpr CardButton kButtons[] = {
    {"成为半年卡VIP", 28602}, {"成为季卡VIP", 28601}, {"成为月卡VIP", 28600}, {"成为周卡VIP", 28603}};

} // namespace

VIPOverView::VIPOverView() {
    setName("vipOverWindow");
    setSize(460, 300);
    setTextTitle("温馨提示");
    placeSymbol(*this, "commonBg4", 10, 34, 440, 256);
    place<PicLoadingContent>(*this, 20, 44, "assets/icon/vipOver/0.jpg");
    addHtmlLabel(*this,
                 fmt::format("<font color='#FCFF00'>尊敬的VIP会员</font><font color='#F23333'>{}</font>",
                             text::escapeMarkup(ownRole().name())),
                 {.x = 20, .y = 170, .width = 250, .size = 14});
    addHtmlLabel(*this,
                 "VIP已经过期，您已失去打怪经验加成，免费传送，远程药店等多项尊贵特权！  <a "
                 "href='event:detail'><font color='#FF0000'><u>详情</u></font></a>",
                 {.x = 20, .y = 196, .width = 250, .size = 14, .wrap = true, .leading = 3, .name = "notice"},
                 {this, [](const TextEvent&) { bus().dispatchEvent(EventName::SHOW_UI_VIPDETAIL); }});
    double y = 50;
    for (const CardButton& button : kButtons) {
        // Copied so that each handler keeps its own id after the loop has ended.
        const int card = button.card;
        addButton(*this, button.label, {.x = 300, .y = y, .width = 136, .height = 36},
                  {this, [this, card](const MouseEvent&) { askToBuy(card); }});
        // Puts the buttons at y 50, 106, 162 and 218; the last ends at 254, inside the panel that
        // reaches down to 290. A fifth would end at 310 and stick out.
        y += 56;
    }
    setCenter();
}

void VIPOverView::askToBuy(int card) {
    const Good good = MallModel::getGood(card);
    Alert::show(
        StringTool::changeTxt("确定购买 1 个 {0}，共消费{1}", good.name, number::toText(good.cost) + "元宝"),
        "", Alert::kQuestion,
        {this, [card] {
             // The event carries the id and the number but no price, so the cost in the question
             // is for display only.
             bus().dispatchEvent(EventName::BUY_GOOD,
                                 {.id = card, .num = 1, .mallType = MallTypes::MALL, .mallSubType = 0});
         }});
}

} // namespace korivan
