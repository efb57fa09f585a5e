/*
 * Builds two pop-up windows from fixed HTML texts. RuleView is complete once constructed: it lays
 * down a background panel, puts a scroll box over it and fills that with rulesText. RegistSGView
 * is built with an empty headline and body, and setType then picks one of two constant notices for
 * both, so setType has to run before the window has anything to say. Neither class reads game
 * state or talks to the server.
 */
#include "game/crossserver/view/RuleView.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"

#include <string>

namespace korivan {
namespace {

/// Low enough that, centred over the championship's window, its title stays under that window's title.
constexpr double kRuleWidth = 460;
// The panel and the scroll box are sized from these two, so both follow a change here.
constexpr double kRuleHeight = 314;
/// Low enough that the close button in the corner leaves the scroll bar's arrow free.
constexpr double kRuleTextTop = 30;

// Red section title. The colour is closed before the line break, so it does not run into the
// paragraph below. The text goes in unescaped and must not hold characters that mean something in
// HTML.
std::string heading(const char* text) {
    return std::string("<font color='#FF0000'>") + text + "</font>\n";
}

// Green figure without a line break, so it can sit in the middle of a sentence.
std::string figure(const char* text) {
    return std::string("<font color='#00FF33'>") + text + "</font>";
}

// Joins the sections in reading order; two line breaks at the end of a section leave a blank line
// before the next heading. The numbers are literals inside the text, so a change to the sign-up
// levels 55 and 65 in SerGymkSingleView.cpp does not reach them and has to be made here too.
std::string rulesText() {
    std::string rules;
    rules += heading("基本规则：");
    rules += "1.每周举行一届，周日" + figure("9:00") + "至周一" + figure("15:00") + "报名，周一至周六每天" +
             figure("16:00") + "开始比赛；选拔赛中每个级别选出" + figure("32") +
             "名选手进入淘汰赛；周二至周六为淘汰赛阶段，共五轮，每天一轮，周六进行季军赛和总决赛；\n";
    rules += "2.报名条件，级别按报名时的等级划分：天罡：" + figure("65") + "级或以上，战斗力达到" +
             figure("15000") + "或本服竞技场排名前" + figure("5") + "；地煞：" + figure("55") + "级至" +
             figure("64") + "级，战斗力达到" + figure("8000") + "或本服竞技场排名前" + figure("10") +
             "；报名时间内符合条件的玩家均可报名，人数不限；\n";
    rules += "3.比赛为一对一决斗，先击倒对方者获胜，超时则剩余生命百分比高者获胜；\n";
    rules += "4.所有比赛均为一对一，先击倒对方者获胜；\n";
    rules += "5.缺席比赛的选手由属性相同的替身代为出战。\n\n";
    rules += heading("选拔赛规则：");
    rules += "1.同一级别的选手随机分入" + figure("4") + "个赛区，在赛区内进行匹配；\n";
    rules += "2.选拔赛持续" + figure("45") + "分钟，最先获得" + figure("10") + "场胜利的选手晋级淘汰赛；\n";
    rules += "3.赛区第" + figure("8") + "名选手晋级时该赛区选拔赛立即结束；超时仍不足" + figure("8") +
             "人时，由未晋级选手中胜场最多者补足；\n";
    rules += "4.上届前四名直接进入淘汰赛。\n\n";
    rules += heading("淘汰赛规则：");
    rules += "1.淘汰赛含决赛共五轮，同一轮的比赛同时进行；\n";
    rules += "2.三局两胜，先胜" + figure("2") + "场者晋级；\n";
    rules += "3.最后一轮先进行季军赛，再进行总决赛；\n";
    rules += "4.缺席的选手由属性相同的替身代为出战。\n\n";
    rules += heading("奖励：");
    rules += "每届总决赛结束后，可在争霸面板点击“领取奖励”按钮领取奖励。\n";
    rules += "天罡：\n";
    // Reward rows are a rank, the points and, where there are medals, their number, parted by
    // tabs. The champion's row has one more field for the title.
    rules +=
        "冠军\t" + figure("800") + "跨服积分\t" + figure("15") + "个霸者勋章\t全服唯一称号“Korivan无双”\n";
    rules += "亚军\t" + figure("700") + "跨服积分\t" + figure("10") + "个霸者勋章\n";
    rules += "季军\t" + figure("600") + "跨服积分\t" + figure("8") + "个霸者勋章\n";
    rules += "殿军\t" + figure("600") + "跨服积分\t" + figure("8") + "个霸者勋章\n";
    rules += "8强\t" + figure("500") + "跨服积分\t" + figure("7") + "个霸者勋章\n";
    rules += "16强\t" + figure("400") + "跨服积分\t" + figure("6") + "个霸者勋章\n";
    rules += "32强\t" + figure("300") + "跨服积分\t" + figure("5") + "个霸者勋章\n";
    rules += "参与奖\t" + figure("100") + "跨服积分\t" + figure("2") + "个霸者勋章\n";
    rules += "地煞：\n";
    rules += "冠军\t" + figure("400") + "跨服积分\t" + figure("4") + "个霸者勋章\n";
    rules += "亚军\t" + figure("300") + "跨服积分\t" + figure("3") + "个霸者勋章\n";
    rules += "季军\t" + figure("250") + "跨服积分\t" + figure("2") + "个霸者勋章\n";
    rules += "殿军\t" + figure("250") + "跨服积分\t" + figure("2") + "个霸者勋章\n";
    rules += "8强\t" + figure("200") + "跨服积分\t" + figure("1") + "个霸者勋章\n";
    rules += "16强\t" + figure("175") + "跨服积分\t" + figure("1") + "个霸者勋章\n";
    rules += "32强\t" + figure("150") + "跨服积分\t" + figure("1") + "个霸者勋章\n";
    rules += "参与奖\t" + figure("50") + "跨服积分\n\n";
    rules += heading("投注：");
    rules += figure("30") +
             "级或以上的玩家均可在争霸面板点击投注按钮对比赛投注；所选选手获胜，可获得与投注额相同的奖励；"
             "所选选手落败，投注额被没收；每天只能投注一场比赛；奖励在该轮比赛结束后发放。\n\n";
    rules += heading("观看比赛：");
    rules += "1.报名参加本届比赛并已被淘汰的玩家，可在其他比赛进行时进入跨服场景观战；\n";
    rules += "2.在争霸面板中选择要观看的比赛，比赛开始时将被传送到比赛场景；\n";
    rules += "3.观战者可以看到双方选手和自己，选手看不到观战者；\n";
    // Ends without a line break, so no empty line follows at the bottom of the scroll box.
    rules += "4.比赛结束后观战者被传送回休息区，可继续选择下一场比赛或返回本服。";
    return rules;
}

} // namespace

RuleView::RuleView() {
    setName("ruleView");
    setSize(kRuleWidth, kRuleHeight);
    setImageTitle("serGymk_ruletitil");
    // The panel keeps a margin of 10 on each side and ends at y 304. The scroll box is placed
    // after it to lie on top, and runs from y 30 to 296, inside that edge.
    placeSymbol(*this, "commonBg1", 10, 10, kRuleWidth - 20, kRuleHeight - 20);
    const Ref<CustomUIScrollBar> text =
        place<CustomUIScrollBar>(*this, 20, kRuleTextTop, kRuleWidth - 56, kRuleHeight - kRuleTextTop - 18,
                                 CustomUIScrollBar::BarSide::RIGHT, false, 13);
    text->setName("rulesText");
    text->setTxtSelectable(false);
    text->setHtmlText(rulesText());
    // The body covers the frame's corner, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

namespace {

constexpr double kNoticeWidth = 380;
// The text ends at y 220 (48 + 172), the panel at 240 (10 + 230), and the button starts at 248
// (300 - 52). The three are derived from this height and move together.
constexpr double kNoticeHeight = 300;

// Both strings are literals, so the pointers stay valid for the whole run.
struct Notice {
    const char* headline;
    const char* text;
};
constexpr Notice kSelectionNotice{
    "欢迎参加Korivan争霸选拔赛",
    "1.点击<font color='#00FF33'>开始匹配</font>按钮，系统将为您寻找对手，匹配成功后比赛自动开始；\n"
    "2.选拔赛持续<font color='#00FF33'>45</font>分钟，在此期间率先获得<font color='#00FF33'>10</font>"
    "场胜利的选手按先后顺序晋级，每个赛区有<font color='#00FF33'>7至8</font>名选手晋级淘汰赛；\n"
    "3.上届前四名选手免选拔赛，直接进入淘汰赛。"};
constexpr Notice kKnockoutNotice{
    "欢迎参加Korivan争霸淘汰赛",
    "1.淘汰赛采用五局三胜制，每轮<font color='#00FF33'>5</font>场比赛，先胜<font color='#00FF33'>3</font>"
    "场的选手晋级下一轮；\n"
    "2.每场比赛时长<font color='#00FF33'>99</font>秒，两场比赛间隔<font color='#00FF33'>5</font>分钟；\n"
    "3.比赛开始时选手将被自动传送到比赛场地，比赛结束后传送回等待区。"};

} // namespace

RegistSGView::RegistSGView() {
    setName("registSGView");
    setSize(kNoticeWidth, kNoticeHeight);
    setImageTitle("noticeTitle");
    placeSymbol(*this, "commonBg1", 10, 10, kNoticeWidth - 20, kNoticeHeight - 70);
    // Stays empty until setType fills it together with text_.
    headline_ = addLabel(*this, "",
                         {.x = 10,
                          .y = 18,
                          .width = kNoticeWidth - 20,
                          .size = 16,
                          .color = 0xFFFF00,
                          .align = TextAlign::Center,
                          .bold = true,
                          .name = "noticeHeadline"});
    text_ = place<CustomUIScrollBar>(*this, 22, 48, kNoticeWidth - 60, kNoticeHeight - 128,
                                     CustomUIScrollBar::BarSide::RIGHT, false, 14);
    text_->setName("noticeText");
    text_->setTxtSelectable(false);
    // Nothing here clears the notice on closing, so a second opening shows the same text until
    // setType is called again.
    addButton(
        *this, "我知道了",
        {.x = (kNoticeWidth - 100) / 2, .y = kNoticeHeight - 52, .width = 100, .style = 9, .name = "gotIt"},
        {this, [this] { setIsPop(false); }});
}

// An unknown type returns before either label is touched, so headline and body cannot come from
// different notices. Type 2 after type 1 replaces both; type 3 after that leaves the knock-out's
// notice standing.
void RegistSGView::setType(int type) {
    const Notice* notice = type == 1 ? &kSelectionNotice : type == 2 ? &kKnockoutNotice : nullptr;
    if (notice == nullptr) {
        return;
    }
    headline_->setText(notice->headline);
    text_->setHtmlText(notice->text);
}

} // namespace korivan
