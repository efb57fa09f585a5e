/*
 * Builds the three-row board from the "scoreboardNew" skin and looks up its text fields and flag
 * by name, so those names must match the skin. The constructor stores the flag's resting height,
 * which setFlag later measures from. The setters can then be called in whatever order, as they
 * share no changing state.
 */
#include "game/battlefield/view/ScoreboardNewView.hpp"

#include "base/number.hpp"
#include "display/text/TextField.hpp"
#include "game/battlefield/view/ScoreboardView.hpp"
#include "ui/Reflection.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr int kFirstGroup = 8;
constexpr int kSecondGroup = 9;

} // namespace

ScoreboardNewView::ScoreboardNewView() {
    setName("scoreboardNew");
    const auto skin = Reflection::createInstance<Sprite>("scoreboardNew");
    addChild(skin);
    txtT_ = skin->child<TextField>("_txtT");
    txtD_ = skin->child<TextField>("_txtD");
    txtR_ = skin->child<TextField>("_txtR");
    for (const Ref<TextField>& score : {txtT_, txtD_, txtR_}) {
        score->setFilters({kTextOutline});
    }
    flag_ = skin->child<DisplayObject>("flag");
    // Kept as the fixed base for setFlag, so repeated calls don't add up their offsets.
    flagTop_ = flag_->y();
    zone_ = addLabel(
        *this, "", {.y = skin->height(), .width = skin->width(), .align = TextAlign::Center, .name = "zone"});
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ScoreboardNewView::setScore(int first, int second, int third) {
    txtT_->setText(number::toText(first));
    txtD_->setText(number::toText(second));
    txtR_->setText(number::toText(third));
}

void ScoreboardNewView::setFlag(int group) {
    // Group 9 gives row 1 and moves the flag 21 below its base; a group other than 8 or 9 gives
    // row 2, 42 below.
    const int row = group == kFirstGroup ? 0 : group == kSecondGroup ? 1 : 2;
    flag_->setY(flagTop_ + row * kRowStep);
}

void ScoreboardNewView::setZhanqu(std::string_view zone) {
    zone_->setHtmlText(zoneLine(zone));
}

} // namespace korivan
