/*
 * Builds the two-score board from the "scoreboard" skin and also supplies the zone line that
 * ScoreboardNewView uses. Scores, side and zone are set independently, and a change of side
 * recolours the fields without touching their text.
 */
#include "game/battlefield/view/ScoreboardView.hpp"

#include "base/number.hpp"
#include "core/StringTool.hpp"
#include "display/text/TextField.hpp"
#include "ui/Reflection.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kOwn = 0xFFFFFF;
constexpr std::uint32_t kEnemy = 0xFF0000;

} // namespace

std::string zoneLine(std::string_view zone) {
    // The result is markup, so callers must pass it to setHtmlText. Zone "3" reads 第3区, with the
    // number in red inside a yellow line.
    return StringTool::changeTxt("<font color='#ffff00'>第<font color='#ff0000'>{0}</font>区</font>", zone);
}

ScoreboardView::ScoreboardView() {
    setName("scoreboard");
    const auto skin = Reflection::createInstance<Sprite>("scoreboard");
    addChild(skin);
    leftTxt_ = skin->child<TextField>("_leftTxt");
    rightTxt_ = skin->child<TextField>("_rightTxt");
    for (const Ref<TextField>& score : {leftTxt_, rightTxt_}) {
        score->setFilters({kTextOutline});
    }
    zone_ = addLabel(
        *this, "", {.y = skin->height(), .width = skin->width(), .align = TextAlign::Center, .name = "zone"});
    // Gives both fields their colours before the first real call, in step with isLeft_; it needs
    // the two fields looked up above.
    setIsLeft(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ScoreboardView::setScore(int left, int right) {
    leftTxt_->setText(number::toText(left));
    rightTxt_->setText(number::toText(right));
}

void ScoreboardView::setIsLeft(bool isLeft) {
    isLeft_ = isLeft;
    rightTxt_->setTextColor(isLeft ? kEnemy : kOwn);
    leftTxt_->setTextColor(isLeft ? kOwn : kEnemy);
}

void ScoreboardView::setZhanqu(std::string_view zone) {
    zone_->setHtmlText(zoneLine(zone));
}

} // namespace korivan
