/*
 * Shows one lantern riddle at a time with up to four answers and plays a clip for a right or wrong
 * pick. A click in the selector sends CHOOSE_THE_ANSWER over the dispatcher; the view hears it too
 * and lays an invisible shield over the answers so that no second pick gets through. checkAnswer
 * then plays the matching clip, and its end sends HAVED_GET_ANSWER, which lifts the shield. The
 * clips load through the shared cache and may arrive after the window is built, so a toast stands
 * in for one that is not there yet.
 */
#include "game/festivals/view/yuanxiao/CaiDengMiView.hpp"

#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Shape.hpp"
#include "display/Stage.hpp"
#include "display/art/format.hpp"
#include "game/festivals/CDMQuestionManager.hpp"
#include "game/festivals/records.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/RadioButton.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomRadioButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/openInTurn.hpp"

namespace korivan {
namespace {

constexpr int kAnswers = 4;
// One past the real answers, so the hidden button's value never equals a pick from 1 to 4.
constexpr int kHiddenAnswer = 5;
constexpr double kColumnWidth = 150;
constexpr double kRowHeight = 30;
constexpr double kLabelWidth = 120;
constexpr double kTextX = 30;
constexpr double kQuestionY = 60;
constexpr double kTextWidth = 290;
constexpr double kSelectorY = 170;
// Covers both answer rows, which take 2 * 30 = 60.
constexpr double kSelectorHeight = 64;
constexpr double kRightOfCentre = 15;
constexpr int kFrameDelay = 90;
constexpr double kAnimationWidth = 200;
constexpr double kAnimationY = 50;

std::string animationUrl(std::string_view name) {
    return artPackageUrl(ConfigManager::getInstance().root + "assets/mapAssets/effect/" + std::string(name));
}

} // namespace

CaiDengMiSelector::CaiDengMiSelector() : group_(make<RadioButtonGroup>()) {
    for (int i = 0; i < kAnswers; ++i) {
        // Fills row by row: index 1 lands at (150, 0), index 2 at (0, 30) and index 3 at (150,
        // 30).
        const Point at{(i % 2) * kColumnWidth, (i / 2) * kRowHeight};
        const auto button = addRadioButton(*this, group_, "", at);
        button->setName("answer" + std::to_string(i + 1));
        button->value = i + 1;
        // Answers are numbered from 1 in the event, as in the button's value. The index is
        // captured by value because the loop variable is gone by the time of the click.
        button->addEventListener(MouseEvent::CLICK, this, [i] {
            GameDispatcher::getInstance().dispatchEvent(CDMQuestionManager::CHOOSE_THE_ANSWER, i + 1);
        });
        buttons_.push_back(button);
        labels_.push_back(addLabel(*this, "",
                                   {.x = at.x + 24,
                                    .y = at.y,
                                    .width = kLabelWidth,
                                    .size = 14,
                                    .bold = true,
                                    .name = "answerText" + std::to_string(i + 1)}));
    }
    // Shares the group with the four answers but has no click listener, so selecting it never
    // sends an answer.
    hidden_ = addRadioButton(*this, group_, "", {});
    hidden_->value = kHiddenAnswer;
    hidden_->setVisible(false);
}

CaiDengMiSelector::~CaiDengMiSelector() = default;

// Resets every button before showing the ones in use, so a riddle with three answers leaves no
// fourth from the last riddle. Answers beyond the fourth are dropped.
void CaiDengMiSelector::updata(const std::vector<std::string>& answers) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setSelected(false);
        buttons_[i]->setVisible(false);
        labels_[i]->setVisible(false);
    }
    // Selecting the hidden button moves the group's selection off the four answers, so each riddle
    // starts with none picked.
    hidden_->setSelected(true);
    for (std::size_t i = 0; i < answers.size() && i < buttons_.size(); ++i) {
        buttons_[i]->setVisible(true);
        labels_[i]->setVisible(true);
        labels_[i]->setText(answers[i]);
    }
}

CaiDengMiView::CaiDengMiView() {
    setName("caidengmiView");
    const auto skin = placeSymbol<Sprite>(*this, "CaidengmiMC");
    const auto bar = skin->child<Sprite>("_bar");
    bar->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { startDrag(); });
    bar->addEventListener(MouseEvent::MOUSE_UP, this, [this] { stopDrag(); });
    setCloseButton(skin->child("_closeBtn"));
    onTap(closeButton(), {this, [this] {
                              if (isPop_) {
                                  setIsPop(false);
                              }
                          }});
    question_ = addLabel(*this, "",
                         {.x = kTextX,
                          .y = kQuestionY,
                          .width = kTextWidth,
                          .size = 15,
                          .bold = true,
                          .wrap = true,
                          .name = "riddleQuestion"});
    chances_ = addLabel(*this, "",
                        {.x = kTextX,
                         .y = kQuestionY + 80,
                         .width = kTextWidth,
                         .size = 14,
                         .color = 0x00FF00,
                         .name = "riddleChances"});
    selector_ = place<CaiDengMiSelector>(*this, kTextX + 10, kSelectorY);
    shield_ = make<Shape>();
    // Filled with alpha 0: the shield can't be seen, yet its filled area still takes the clicks
    // meant for the buttons below.
    shield_->graphics().beginFill(0x000000, 0);
    shield_->graphics().drawRect(0, 0, 2 * kColumnWidth, kSelectorHeight);
    shield_->graphics().endFill();
    // The shield is a child of the view and not of the selector, so it needs the selector's own
    // position to cover it.
    shield_->move(selector_->x(), selector_->y());

    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addEventListener(CDMQuestionManager::CHOOSE_THE_ANSWER, this, &CaiDengMiView::onChosen);
    bus.addEventListener(CDMQuestionManager::HAVED_GET_ANSWER, this, &CaiDengMiView::onAnswered);
    bus.addEventListener(EventName::SCREENSIZE_CHANGE, this, &CaiDengMiView::setCenter);

    SourceCache& cache = SourceCache::getInstance();
    // Listens before any load is started, so a clip that completes at once is not missed.
    cache.addEventListener(SourceCache::COMPLETE, this, &CaiDengMiView::onAnimationLoaded);
    for (const char* name : {"answer_right", "answer_wrong"}) {
        const std::string url = animationUrl(name);
        // There are three cases: a cached clip is taken over directly, one already loading is left
        // to the listener above, and anything else is requested here.
        if (cache.has(url)) {
            onAnimationLoaded({url});
        } else if (!cache.isLoading(url)) {
            cache.load(url);
        }
    }
    setCenter();
}

CaiDengMiView::~CaiDengMiView() = default;

// The cache reports every finished load, including art for other views, so any url but these two
// is ignored.
void CaiDengMiView::onAnimationLoaded(const CacheEvent& event) {
    const bool isRight = event.url == animationUrl("answer_right");
    if (!isRight && event.url != animationUrl("answer_wrong")) {
        return;
    }
    const auto clip = make<BitmapMovieClip>();
    clip->setMovieClipData(SourceCache::getInstance().getMovieClipData(event.url));
    // Centred by a fixed width of 200, not the clip's own: a stage 1000 wide gives x = 400.
    clip->move(std::floor((StageProxy::width() - kAnimationWidth) / 2), kAnimationY);
    clip->setDelay(kFrameDelay);
    clip->setName(isRight ? "answerRight" : "answerWrong");
    (isRight ? right_ : wrong_) = clip;
}

// An id without a riddle leaves the previous question, count and answers on screen. Otherwise all
// three are replaced together, so the answers always belong to the question shown.
void CaiDengMiView::updataTheQuestion(const SCMD30020& reply) {
    const CDMQuestionVO* riddle = CDMQuestionManager::getInstance().getQuestionVOById(reply.b_dengmiId);
    if (riddle == nullptr) {
        return;
    }
    question_->setText("第" + std::to_string(reply.d_current.value) + "题：" + riddle->question());
    chances_->setText("您剩余答错的机会：" + std::to_string(reply.c_remainNum.value) + "次");
    selector_->updata(riddle->answersList());
    // The next riddle comes as the answer to the last: a quick second tap there was aimed at that one.
    Stage::getInstance().guardArrival(*selector_, PopManage::kReachMilliseconds);
}

// The shield's place on the display is the state itself; there is no separate flag to keep in
// step.
bool CaiDengMiView::isAnswering() const {
    return shield_->parent() != nullptr;
}

// Added as the last child, which puts the shield above the selector.
void CaiDengMiView::onChosen() {
    addChild(shield_);
}

void CaiDengMiView::onAnswered() {
    shield_->removeFromParent();
}

void CaiDengMiView::checkAnswer(bool right) {
    const Ref<BitmapMovieClip>& clip = right ? right_ : wrong_;
    if (!clip) {
        toast(right ? "回答正确！" : "回答错误！");
        return;
    }
    // Put on the top layer and not in this window, since the clip is placed in stage coordinates.
    LayerManager::topLayer()->addChild(clip);
    clip->gotoAndPlay(1, false, std::nullopt, std::nullopt, {this, &CaiDengMiView::endAnimation});
}

// Sends the event first, which lifts the shield through onAnswered, and then clears the clips. It
// does not know which one played, so it stops both and skips one that has not loaded.
void CaiDengMiView::endAnimation() {
    GameDispatcher::getInstance().dispatchEvent(CDMQuestionManager::HAVED_GET_ANSWER);
    for (const Ref<BitmapMovieClip>& clip : {right_, wrong_}) {
        if (clip) {
            clip->stop();
            clip->removeFromParent();
        }
    }
}

// Also runs when the screen size changes, so a window that was dragged returns to its place.
void CaiDengMiView::setCenter() {
    move(std::floor((StageProxy::width() - width()) / 2) + kRightOfCentre,
         std::floor((StageProxy::height() - height()) / 2));
}

void CaiDengMiView::setIsPop(bool shown) {
    isPop_ = shown;
    if (shown) {
        if (!parent()) {
            PopManage::getInstance().addContainer(this);
        }
    } else {
        // Both calls run even when the window is not displayed, so hiding twice follows the same
        // path.
        PopManage::getInstance().removeContainer(this);
        removeFromParent();
    }
    // Comes last, after the window has joined or left the display, and reports hiding as well as
    // showing.
    noteWindowShown(*this, shown);
}

} // namespace korivan
