/*
 * Supplies the title symbol, help text and button label to MentoringHintView, which lays them out,
 * and answers the button by handing over to the mentoring feature through events.
 */
#include "game/guide/view/GetMasterView.hpp"

#include "game/mentoring/events.hpp"

namespace korivan {
namespace {

constexpr int kFirstPage = 1;

constexpr std::string_view kHelp =
    "<b>名师出高徒！拜一位好师傅，修仙路上事半功倍。</b>\n"
    "<b>如何拜师</b>\n"
    "　　人物达到35级即可拜师。\n"
    "　　打开<font color='#00FF00'>社交→师徒→伯乐榜</font>，挑选一位合意的师傅，\n"
    "　　点击<font color='#00FF00'>申请拜师</font>，对方同意后即结为师徒。\n"
    "<b>如何出师</b>\n"
    "　　达到55级后，在<font color='#00FF00'>师徒</font>页面点击<font color='#00FF00'>出师</font>即可。\n"
    "<b>徒弟的好处</b>\n"
    "　　每次升级后向师傅<font color='#00FF00'>汇报成绩</font>，可获得经验和灵力。\n"
    "　　升到40级和50级时，各可获得一份礼包。\n"
    "<b>退出师门</b>\n"
    "　　师傅离线超过5天，\n"
    "　　便可在<font color='#00FF00'>师徒</font>页面<font color='#00FF00'>退出师门</font>，另投名师。";

} // namespace

GetMasterView::GetMasterView() : MentoringHintView("TaskGuider3", kHelp, "我要拜师") {
    setName("getMasterView");
}

// The board is asked to open before its first page is requested, and this window hides last, once
// both events are out.
void GetMasterView::onButton() {
    dispatcher.dispatchEvent(EventName::SHOW_UI_POTENTIAL_VIEW);
    dispatcher.dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, kFirstPage);
    setIsPop(false);
}

} // namespace korivan
