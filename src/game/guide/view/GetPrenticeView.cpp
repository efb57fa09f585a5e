/*
 * Supplies the title symbol, help text and button label to MentoringHintView, and turns the button
 * into a registration request once the role's level allows it.
 */
#include "game/guide/view/GetPrenticeView.hpp"

#include "game/mentoring/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"

namespace korivan {
namespace {

// The refusal message in onButton spells this number out, so the two have to change together.
constexpr int kRegistrationLevel = 55;

constexpr std::string_view kHelp =
    "<b>桃李满天下！广收门徒，经验、灵力和称号随之而来。</b>\n"
    "<b>如何收徒</b>\n"
    "　　人物达到60级即可收徒。\n"
    "　　打开<font color='#00FF00'>社交→师徒→伯乐榜</font>，点击<font color='#00FF00'>收徒登记</font>，静候申请。\n"
    "　　尚未出师的徒弟最多同时有5名。\n"
    "<b>徒弟出师</b>\n"
    "　　徒弟达到60级便可出师，空出的名额可以再收新徒。\n"
    "<b>师傅的好处</b>\n"
    "　　徒弟每次<font color='#00FF00'>汇报成绩</font>，师傅都可获得经验和灵力。\n"
    "　　徒弟升到40级和50级时，师傅各可获得一份礼包。\n"
    "　　有一名徒弟出师，获得初级师傅称号；\n"
    "　　有两名徒弟出师，获得中级师傅称号；\n"
    "　　有三名徒弟出师，获得高级师傅称号。\n"
    "<b>逐出师门</b>\n"
    "　　徒弟离线超过5天，\n"
    "　　便可在<font color='#00FF00'>师徒</font>页面选中这名徒弟，\n"
    "　　点击<font color='#00FF00'>逐出师门</font>，解除师徒关系。";

} // namespace

GetPrenticeView::GetPrenticeView() : MentoringHintView("TaskGuider4", kHelp, "收徒登记") {
    setName("getPrenticeView");
}

// Neither branch hides the window. A role of level 54 gets the message, one of level 55 raises the
// event.
void GetPrenticeView::onButton() {
    if (ownRole().lev() < kRegistrationLevel) {
        raiseSystemMessage("等级小于55级，不能收徒登记！");
    } else {
        dispatcher.dispatchEvent(EventName::MENTORING_REGISTER_TOP);
    }
}

} // namespace korivan
