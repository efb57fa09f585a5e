/*
 * Fills one pane with the texts, reward icons and fly shoes of a quest, always starting from an
 * emptied pane. The texts come first, since the fly shoes are placed by measuring the laid-out
 * targets text. Layout comes last, since each section is pushed down by the height of the text
 * above it, and placing the shoes can still add lines. The shoes sit in a holder of their own that
 * is moved onto the targets text, so their coordinates are those of that text.
 */
#include "game/quests/view/TaskContentPane.hpp"

#include "base/text.hpp"
#include "game/quests/TaskTexts.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/view/FlyShoesView.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kLeft = 5;
constexpr double kTextWidth = 390;
constexpr double kHeadingHeight = 30;
// A section stands here unless the text above it needs more room.
constexpr double kDescriptionY = 14;
constexpr double kTargetsY = 140;
constexpr double kRewardsY = 250;
constexpr double kGoodsGap = 6;
constexpr double kGoodsPitch = 50;
constexpr double kFlyShoesGap = 10;
constexpr std::string_view kFlyShoesMarker = "----";

double bottomOf(const DisplayObject& object) {
    return object.y() + object.height();
}

std::string targetsText(const TaskVO& quest) {
    const bool needsLevel = quest.bigType == QuestList::kAcceptable && !quest.taskTips.empty() &&
                            quest.taskTips.front()->isFinish == 1;
    // A quest on offer whose first target has isFinish at 1 is shown without links and with a red
    // note that the level is too low.
    if (needsLevel) {
        return TaskTexts::makeTaskTip(quest, {.links = false}) +
               "<font color='#ff0000'>等级不够不可接</font>";
    }
    return TaskTexts::makeTaskTip(quest);
}

void disposeChildren(Sprite& holder) {
    for (const Ref<DisplayObject>& child : holder.children()) {
        child->dispose();
    }
    // The holder is emptied after the loop, since taking children out during it could change the
    // list being walked.
    holder.removeChildren();
}

} // namespace

TaskContentPane::TaskContentPane()
    : description_(addSection("_task_describe_title", "description")),
      targets_(addSection("_task_conditions_title", "targets")),
      rewards_(addSection("_task_reward_title", "rewards")),
      goodsLabel_(addLabel(*this, "物品：", {.x = kLeft})),
      goods_(place<Sprite>(*this, kLeft + 56, 0)),
      flyShoes_(add<Sprite>()) {
    show(nullptr);
}

TaskContentPane::Section TaskContentPane::addSection(std::string_view heading, std::string name) {
    const Section section{
        placeSymbol(*this, heading, kLeft + 4),
        addLabel(*this, "", {.x = kLeft, .width = kTextWidth, .wrap = true, .name = std::move(name)})};
    section.text->setMouseEnabled(true);
    section.text->setSelectable(false);
    return section;
}

void TaskContentPane::show(const Ref<TaskVO>& quest) {
    clear();
    if (quest) {
        description_.text->setHtmlText(TaskTexts::makeDescription(*quest));
        targets_.text->setHtmlText(targetsText(*quest));
        rewards_.text->setHtmlText(TaskTexts::makeGoodInfo(*quest));
        placeFlyShoes(quest);
        showGoods(*quest);
    }
    layOut();
}

// Only the two holders lose their children. What others add to the pane itself, such as the
// give-up button of TaskView, outlasts a change of quest.
void TaskContentPane::clear() {
    for (const Section& section : {description_, targets_, rewards_}) {
        section.text->setText("");
    }
    goodsLabel_->setVisible(false);
    disposeChildren(*goods_);
    disposeChildren(*flyShoes_);
}

void TaskContentPane::layOut() {
    const auto put = [](const Section& section, double y) {
        section.heading->setY(y);
        section.text->setY(y + kHeadingHeight);
    };
    put(description_, kDescriptionY);
    // The description text starts at 14 + 30 = 44. At a height of 80 it ends at 124 and the
    // targets stay at 140; at 120 it ends at 164 and pushes them down to 164.
    put(targets_, std::max(kTargetsY, bottomOf(*description_.text)));
    put(rewards_, std::max(kRewardsY, bottomOf(*targets_.text)));
    flyShoes_->move(targets_.text->position());
    goods_->setY(bottomOf(*rewards_.text) + kGoodsGap);
    goodsLabel_->setY(goods_->y() + 10);
}

void TaskContentPane::showGoods(const TaskVO& quest) {
    for (const GoodVO& good : quest.fixedGoods) {
        // The number of icons already there gives the next position: 0, then 50, then 100.
        place<AwardItem>(*goods_, goods_->numChildren() * kGoodsPitch, 0)->setData(good.id, good.count, true);
    }
    goodsLabel_->setVisible(!quest.fixedGoods.empty());
}

void TaskContentPane::placeFlyShoes(const Ref<TaskVO>& quest) {
    if (quest->taskTips.empty()) {
        return;
    }
    const auto shoes = flyShoes_->add<FlyShoesView>(quest, quest->taskTips.front());
    shoes->setX(targets_.text->textWidth() + kFlyShoesGap);
    // Beside a text that fills its line there is no room, so the button goes up beside the heading.
    if (shoes->x() + shoes->width() > kTextWidth) {
        // With a text 350 wide, a button 40 wide would reach from 360 to 400, past 390. It goes to
        // x = 340 instead, and its own height above the text.
        shoes->move(kTextWidth - shoes->width() - kFlyShoesGap, -shoes->height());
    }
    placeFlyShoesAtMarkers(quest);
}

void TaskContentPane::placeFlyShoesAtMarkers(const Ref<TaskVO>& quest) {
    TextField& field = *targets_.text;
    int at = -1;
    for (const Ref<TaskTipVO>& target : quest->taskTips) {
        // Markers and targets are paired in order: each search starts just behind the previous
        // marker, the first at 0. When the markers run out, the remaining targets get no button
        // here.
        at = text::indexOf(field.text(), kFlyShoesMarker, at + 1);
        if (at < 0) {
            return;
        }
        std::optional<Rect> first = field.getCharBoundaries(at);
        const std::optional<Rect> last = field.getCharBoundaries(at + text::length(kFlyShoesMarker) - 1);
        if (first && last && last->x < first->x) {
            // The last dash lies left of the first, so the marker is split over two lines. A line
            // break before it keeps it whole; the marker then starts one character later, hence
            // the ++at before it is measured again.
            field.replaceText(at, at, "\n");
            first = field.getCharBoundaries(++at);
        }
        if (first) {
            place<FlyShoesView>(*flyShoes_, first->x, first->y, quest, target);
        }
    }
}

} // namespace korivan
