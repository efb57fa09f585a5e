/*
 * Shows the sign-up notice in a boxed, wrapped HTML label and sends the sign-up request from the
 * button below it. The window keeps no state of its own and listens for no reply.
 */
#include "game/crossserver/view/RegistView.hpp"

#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 360;
constexpr double kHeight = 250;

// One yellow font tag opens at the first point and closes at the very end; the red tags nest
// inside it, so an edit must keep them paired. The line breaks are set by hand for the label's
// width of 360 - 36 = 324.
constexpr std::string_view kNotice =
    "      报名前请注意以下事项：\n"
    "<font color='#FFFF00'>      1.系统只会选取报名玩家中<font color='#FF0000'>战斗力前10名</font>参\n"
    "加Korivan大会。系统以<font color='#FF0000'>报名时的战斗力</font>为计算依\n"
    "据，玩家可以通过<font color='#FF0000'>重复报名</font>来刷新战斗力。\n"
    "      2.Korivan大会中角色的属性以进入时的属性为\n"
    "准（不包括增益属性），请<font color='#FF0000'>在进入Korivan大会前穿\n"
    "上装备和放出女神。</font>\n"
    "      3.玩家在Korivan大会中花费的元宝将<font color='#FF0000'>会全额返\n"
    "还</font>，请放心使用！</font>";

} // namespace

RegistView::RegistView() {
    setName("serverGymkRegist");
    setSize(kWidth, kHeight);
    setImageTitle("gymk_regist");
    placeSymbol(*this, "commonBg1", 10, 10, kWidth - 20, 180);
    addHtmlLabel(*this, kNotice,
                 {.x = 18, .y = 18, .width = kWidth - 36, .size = 14, .wrap = true, .leading = 3});
    addButton(*this, "立即报名",
              {.x = (kWidth - 90) / 2, .y = 200, .width = 90, .style = 9, .name = "regist"},
              {this, [this](const MouseEvent&) { signUp(); }});
    // The body covers the frame's corner, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

void RegistView::signUp() {
    // Sends first and then closes, without waiting to learn whether the sign-up was accepted.
    send(45002);
    setIsPop(false);
}

} // namespace korivan
