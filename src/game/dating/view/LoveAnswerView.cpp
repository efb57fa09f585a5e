/*
 * Runs the quiz on two pages that share one window, with the countdown and score below them.
 * setSprite swaps the pages, while setQuestion fills the question page, shuffles the answers and
 * restarts the countdown, but does not switch pages itself. Ticking a box locks its group and
 * sends the label of that box, for the ready page and the questions alike. The boxes stay locked
 * until the next question, or until CLOSE_LOVE_VIEW resets both groups.
 */
#include "game/dating/view/LoveAnswerView.hpp"

#include "base/number.hpp"
#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "game/dating/events.hpp"
#include "game/dating/records.hpp"
#include "platform/Random.hpp"
#include "platform/Timer.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <array>

namespace korivan {
namespace {

constexpr double kTickMs = 1000;
// These texts are also what pickReady sends, so changing a label changes the answer that goes out.
constexpr const char* kReadyLabels[] = {"是", "否"};

/// The order of the three answers, top to bottom, by the bound below which a draw falls.
struct AnswerOrder {
    double below;
    std::array<int, 3> order;
};

// All six orders of three answers. The bounds must rise, as the first one above the draw decides:
// the first five orders get a share of 0.16 each, the last one the remaining 0.2.
constexpr AnswerOrder kOrders[] = {{0.16, {0, 1, 2}}, {0.32, {1, 0, 2}}, {0.48, {2, 1, 0}},
                                   {0.64, {0, 2, 1}}, {0.8, {2, 0, 1}},  {1.0, {1, 2, 0}}};

Ref<CustomCheckBox> addChoice(Sprite& page, const std::string& label, Point at, std::string name,
                              const Listener<NoPayload>& onChange) {
    const Ref<CustomCheckBox> box = addCheckBox(page, label, at, onChange);
    box->setStyle(6);
    box->setTextFormat({.font = "Arial", .size = 12, .color = 0xFFFFFF});
    box->setName(std::move(name));
    return box;
}

} // namespace

LoveAnswerView::LoveAnswerView() : LoveView("middle_love_bg") {
    setName("loveAnswerView");
    buildReadyPage();
    buildQuestionPage();
    placeSymbol(*this, "love_answer_timer_bg", 20, 214);
    // The run of blanks leaves room for the countdown, which is a label of its own laid over the
    // gap at x 130; the score follows the caption at x 332.
    addLabel(*this, "答题剩余时间：                                       默契度：",
             {.x = 30, .y = 222, .size = 14, .name = "caption"});
    countdown_ =
        addLabel(*this, "00:00:00", {.x = 130, .y = 222, .size = 14, .color = 0x00FF00, .name = "countdown"});
    score_ = addLabel(*this, "0", {.x = 332, .y = 222, .size = 14, .color = 0xFFFF00, .name = "score"});
    addEventListener(CLOSE_LOVE_VIEW, this, &LoveAnswerView::resetChoices);
    setSprite(1);
}

void LoveAnswerView::buildReadyPage() {
    readyPage_ = make<Sprite>();
    readyPage_->setName("readyPage");
    addHtmlLabel(
        *readyPage_,
        "心有灵犀测试即将开始，您是否参与？<br>（本环节将测试双方默契度，题目没有所谓正确答案之说；"
        "只要双方选择相同的选项，默契度将会增加；默契度越高，获得灵力奖励越高！）"
        "<br><br><br><br><br><br><font color='#ff0000'>（注：答案的顺序可能不一样哦，祝大家测试愉快！）</font>",
        {.x = 24, .y = 36, .width = 332, .size = 13, .wrap = true, .name = "text"});
    for (int i = 0; i < 2; ++i) {
        ready_[i] = addChoice(*readyPage_, kReadyLabels[i], {80.0 + i * 140, 120},
                              fmt::format("ready{}", i + 1), {this, [this, i] { pickReady(i); }});
    }
}

void LoveAnswerView::buildQuestionPage() {
    questionPage_ = make<Sprite>();
    questionPage_->setName("questionPage");
    question_ = addLabel(*questionPage_, "",
                         {.x = 24, .y = 40, .width = 332, .size = 14, .wrap = true, .name = "question"});
    for (int i = 0; i < 3; ++i) {
        answers_[i] = addChoice(*questionPage_, "", {50, 100.0 + i * 32}, fmt::format("answer{}", i + 1),
                                {this, [this, i] { pickAnswer(i); }});
    }
}

// The hidden page is taken off the display but kept by its member, so its boxes and texts can
// still be changed while it is out of sight.
void LoveAnswerView::setSprite(int page) {
    const Ref<Sprite>& shown = page == 1 ? readyPage_ : questionPage_;
    const Ref<Sprite>& gone = page == 1 ? questionPage_ : readyPage_;
    gone->removeFromParent();
    addChild(shown);
}

// Also runs when a box is unticked, which the first test ignores. Both boxes are then locked, so
// one choice sends one answer.
void LoveAnswerView::pickReady(int index) {
    if (!ready_[index]->selected()) {
        return;
    }
    ready_[1 - index]->setSelected(false);
    for (const Ref<CustomCheckBox>& box : ready_) {
        box->setEnabled(false);
    }
    bus().dispatchEvent(EventName::LOVE_SEND_ANSWER, ready_[index]->label());
}

void LoveAnswerView::setQuestion(const SCMD30813& step) {
    for (const Ref<CustomCheckBox>& box : answers_) {
        box->setSelected(false);
        box->setEnabled(true);
    }
    // The number shown is one less than b_num: a step with b_num 2 is headed "1.".
    question_->setText(fmt::format("{}.{}", static_cast<int>(step.b_num) - 1, step.f_question));
    const std::string texts[] = {step.g_answer1, step.h_answer2, step.i_answer3};
    const double draw = Random::getInstance().next();
    // Starts from the last order, so a draw that is below none of the bounds still gets a valid
    // one.
    const AnswerOrder* order = &kOrders[std::size(kOrders) - 1];
    for (const AnswerOrder& each : kOrders) {
        if (draw < each.below) {
            order = &each;
            break;
        }
    }
    // A draw of 0.5 passes 0.16, 0.32 and 0.48 and stops at 0.64, whose order 0, 2, 1 puts the
    // first answer on top, then the third, then the second.
    for (int i = 0; i < 3; ++i) {
        answers_[i]->setLabel(texts[order->order[i]]);
    }
    setTime(step.c_time);
    score_->setText(number::toText(step.d_privity));
}

void LoveAnswerView::pickAnswer(int index) {
    if (!answers_[index]->selected()) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (i != index) {
            answers_[i]->setSelected(false);
        }
        answers_[i]->setEnabled(false);
    }
    // The text is sent and not the index, because the index is a place in this window's own
    // shuffled order and means nothing outside it.
    bus().dispatchEvent(EventName::LOVE_SEND_ANSWER, answers_[index]->label());
}

// Negative times count as zero. The timer is made on the first call and reused afterwards, with as
// many one-second ticks as there are seconds left; 30 seconds give 30 ticks. With no time left it
// is not started.
void LoveAnswerView::setTime(int seconds) {
    remaining_ = std::max(seconds, 0);
    showRemaining();
    if (!timer_) {
        timer_ = make<Timer>(kTickMs, remaining_);
        timer_->onTick({this, &LoveAnswerView::onTick});
        timer_->onComplete({this, &LoveAnswerView::onComplete});
    } else {
        timer_->reset();
        timer_->setRepeatCount(remaining_);
    }
    if (remaining_ > 0) {
        timer_->start();
    }
}

void LoveAnswerView::showRemaining() {
    countdown_->setText(DateUtil::getBiaoString(remaining_));
}

void LoveAnswerView::onTick() {
    remaining_ = std::max(remaining_ - 1, 0);
    showRemaining();
}

void LoveAnswerView::onComplete() {
    timer_->stop();
    remaining_ = 0;
    showRemaining();
}

// Unlocks both groups, so that the window can be used for another quiz after closing.
void LoveAnswerView::resetChoices() {
    for (const Ref<CustomCheckBox>& box : ready_) {
        box->setSelected(false);
        box->setEnabled(true);
    }
    for (const Ref<CustomCheckBox>& box : answers_) {
        box->setSelected(false);
        box->setEnabled(true);
    }
}

void LoveAnswerView::dispose() {
    removeEventListeners(this);
    if (timer_) {
        timer_->stop();
        timer_ = {};
    }
    // Both pages are emptied through their members, since one of them is off the display and
    // removeChildren on the window would not reach it.
    readyPage_->removeChildren();
    questionPage_->removeChildren();
    removeChildren();
    LoveView::dispose();
}

} // namespace korivan
