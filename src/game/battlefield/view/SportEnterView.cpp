/*
 * Lays out the rules and two buttons at fixed places in a 420 by 330 window. Signing up is left to
 * whoever listens for ENTER_FOR_SPROT on the window.
 */
#include "game/battlefield/view/SportEnterView.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 420;
constexpr double kHeight = 330;

// The font tag opens in the first paragraph and closes in the last, so the pieces make valid
// markup only when joined in this order. The spacing between them comes from their own leading
// newlines.
constexpr std::string_view kRules[] = {
    "<font color='#ffffff'>\n1、35级玩家通过开天城NPC破军战神进入战场，战场杀人不产生罪恶值，中途退出将无法再次进入；",
    "\n\n2、每天一场，报名费1000铜币，组队及副本场景不可进入。开放时间分别为每天的12:00；17:00；22:00；",
    "\n\n3、战场分为35~49级，50~69级，70级以上三个级别段，如果其中一个级别段人数过少，系统会自动将玩家送去低一级别段的战场；",
    "\n\n4、战场中获得的积分可兑换相应道具与装备。</font>",
};

} // namespace

SportEnterView::SportEnterView() {
    setName("sportEnterWindow");
    setSize(kWidth, kHeight);
    setTextTitle("战场报名");
    placeSymbol(*this, "commonBg1", 10, 34, kWidth - 20, kHeight - 96);
    std::string rules;
    for (const std::string_view paragraph : kRules) {
        rules += paragraph;
    }
    addHtmlLabel(*this, rules,
                 {.x = 22, .y = 36, .width = kWidth - 44, .size = 14, .wrap = true, .name = "rules"});
    // Pressing this only raises the event; unlike the other button, it doesn't hide the window.
    addButton(*this, "报名战场", {.x = 96, .y = kHeight - 52, .width = 100, .name = "signUp"},
              {this, [this] { dispatchEvent(ENTER_FOR_SPROT); }});
    addButton(*this, "暂不报名", {.x = 224, .y = kHeight - 52, .width = 100, .name = "notNow"},
              {this, [this] { setIsPop(false); }});
    setCenter();
}

} // namespace korivan
