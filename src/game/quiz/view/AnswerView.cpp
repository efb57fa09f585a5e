/*
 * Runs the quiz window: phases, questions and counts come in from the controller, and answers and
 * tool uses leave as ANSWER_SEND. The phase is kept as the text of _state, which decides whether a
 * tool may be used. _choose holds the tool picked and blocks another while it is set, and _param
 * keeps a helper's request made during reading until the answering phase sends it. Closing
 * disposes the window and reports ANSWER_DISPOSE, after which the controller makes a new one.
 */
#include "game/quiz/view/AnswerView.hpp"

#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/art/format.hpp"
#include "game/quiz/AnswerModel.hpp"
#include "game/quiz/records.hpp"
#include "game/quiz/view/AnswerButton.hpp"
#include "game/quiz/view/AnswerRankListCellRenderer.hpp"
#include "game/role/ownRole.hpp"
#include "platform/Timer.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/RadioButton.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomRadioButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <cmath>

namespace korivan {
namespace {

constexpr double kWidth = 800;
/// Low enough to stand whole under the title on a screen of 480 logical pixels.
constexpr double kHeight = 450;
constexpr double kLeft = 12;
constexpr double kTop = 40;
constexpr double kQuestionWidth = 600;
constexpr double kPanelHeight = 410;
constexpr double kOptionsX = 40;
constexpr double kOptionsY = 150;
constexpr double kOptionGap = 40;
constexpr double kCountsX = 400;
constexpr double kToolsY = 355;
constexpr double kToolGap = 170;
constexpr double kRankX = 620;
constexpr double kRankWidth = 170;
constexpr int kQuestions = 30;
constexpr int kTickMs = 1000;
constexpr int kFrameDelay = 90;
constexpr double kEffectY = 50;
constexpr double kWrongOffset = 200;
constexpr const char* kOptionValues[] = {"A", "B", "C", "D"};
// The value of a fifth, invisible button in the same group. onChoose ignores it, so it can be
// selected without sending an answer.
constexpr const char* kHiddenOption = "E";

// Phases of the running quiz.
constexpr int kCountdown = 3;
constexpr int kEnd = 4;
constexpr int kReading = 5;
constexpr int kAnswering = 6;
constexpr int kWaiting = 7;
// setType writes these two labels, and getEnable, refuseTool and useHelper compare _state with
// them, so the text must be the same in both places.
constexpr const char* kReadingLabel = "阅题倒计时：";
constexpr const char* kAnsweringLabel = "答题倒计时：";

std::string effectUrl(std::string_view name) {
    return artPackageUrl(ConfigManager::getInstance().root + "assets/mapAssets/effect/" + std::string(name));
}

// An option that the question lacks gets an empty label, not a bare letter, because
// setOptionsEnabled takes an empty label as the sign to keep the button shut.
std::string optionLabel(const char* letter, const std::string& text) {
    return text.empty() ? std::string() : std::string(letter) + ": " + text;
}

std::string countLine(int count) {
    return "（选择人数：" + std::to_string(count) + "）";
}

} // namespace

AnswerView::AnswerView() : _group(make<RadioButtonGroup>()) {
    setName("answerView");
    initPopUI(1, true, false);
    setSize(kWidth, kHeight);
    setTextTitle("答题活动");

    placeSymbol(*this, "commonBg4", kLeft, kTop - 4, kQuestionWidth, kPanelHeight);
    placeSymbol(*this, "answer_bg", kLeft + 4, kTop);
    _question = addLabel(*this, "",
                         {.x = kLeft + 24,
                          .y = kTop + 50,
                          .width = kQuestionWidth - 48,
                          .size = 16,
                          .bold = true,
                          .wrap = true,
                          .name = "answerQuestion"});
    for (std::size_t i = 0; i < _answers.size(); ++i) {
        // The options stand 40 apart from 150 down, so the fourth is at 270.
        const double y = kOptionsY + static_cast<double>(i) * kOptionGap;
        placeSymbol(*this, "answer_radio_button_bar", kOptionsX - 8, y + 24, 340, 0);
        auto button = make<CustomRadioButton>(4, true);
        button->setGroup(_group);
        button->value = std::string(kOptionValues[i]);
        button->setName(std::string("answer") + kOptionValues[i]);
        button->move(kOptionsX, y);
        button->setWidth(340);
        button->addEventListener(MouseEvent::CLICK, this, &AnswerView::onChoose);
        addChild(button);
        _answers[i] = button;
    }
    _answer5 = make<CustomRadioButton>(4, true);
    _answer5->setGroup(_group);
    _answer5->value = std::string(kHiddenOption);
    _answer5->setVisible(false);
    addChild(_answer5);
    // Not added to the window yet: receiveCount adds it when the first counts arrive, and the
    // reading phase takes it off again. Its leading follows kOptionGap, 40 - 18 = 22, to keep the
    // four lines in step with the four options.
    _selectedCount = make<CustomTextfield>();
    _selectedCount->setName("answerCounts");
    _selectedCount->setWidth(180);
    _selectedCount->setWordWrap(true);
    _selectedCount->setHeight(kOptionGap * 4);
    _selectedCount->setDefaultTextFormat({.size = 14, .color = 0x00FF00, .leading = kOptionGap - 18});
    _selectedCount->move(kCountsX, kOptionsY + 2);

    placeSymbol(*this, "answer_time_bg", kLeft + 20, kTop + 8, 250, 30);
    _state =
        addLabel(*this, "活动倒计时：",
                 {.x = kLeft + 30, .y = kTop + 14, .size = 15, .color = 0xFFCC66, .name = "answerState"});
    _time = addLabel(*this, "",
                     {.x = kLeft + 140,
                      .y = kTop + 14,
                      .width = 100,
                      .size = 15,
                      .color = 0x00FF00,
                      .name = "answerTime"});
    placeSymbol(*this, "answer_time_bg", kLeft + 330, kTop + 8, 250, 30);
    addLabel(*this, "剩余题数：", {.x = kLeft + 340, .y = kTop + 14, .size = 15, .color = 0xFFCC66});
    _num = addLabel(*this, "",
                    {.x = kLeft + 430,
                     .y = kTop + 14,
                     .width = 100,
                     .size = 15,
                     .color = 0x00FF00,
                     .name = "answerLeft"});

    // The three tools share this layout and differ in their handler. The indexes 0, 1 and 2 put
    // them at x 42, 212 and 382.
    const auto addTool = [this](int type, int index, void (AnswerView::*onPress)()) {
        auto button = place<AnswerButton>(*this, kLeft + 30 + index * kToolGap, kToolsY - 60, type);
        button->setName("answerTool" + std::to_string(type));
        onTap(button, {this, onPress});
        return button;
    };
    _starBtn = addTool(kStar, 0, &AnswerView::onStarClickHandler);
    _eyeBtn = addTool(kEye, 1, &AnswerView::onEyeClickHandler);
    _glassBtn = addTool(kGlass, 2, &AnswerView::onGlassClickHandler);

    placeSymbol(*this, "commonBg4", kRankX, kTop - 4, kRankWidth, kPanelHeight);
    placeSymbol(*this, "answer_bangshangyouming", kRankX + 10, kTop + 2);
    placeSymbol(*this, "answer_list_head", kRankX + 2, kTop + 34, AnswerRankListCellRenderer::kWidth, 0);
    _list = place<CustomList>(*this, kRankX + 2, kTop + 60);
    _list->setName("answerRankList");
    _list->setSize(AnswerRankListCellRenderer::kWidth, 220);
    _list->setRowHeight(AnswerRankListCellRenderer::kHeight);
    _list->setSelectable(true);
    _list->setCellRenderer<AnswerRankListCellRenderer>();
    placeSymbol(*this, "answer_rank_bg", kRankX + 4, kTop + 300, kRankWidth - 8, 60);
    addLabel(*this, "目前总分数：\n目前的排名：",
             {.x = kRankX + 10,
              .y = kTop + 308,
              .width = 96,
              .size = 14,
              .color = 0xFFCC66,
              .wrap = true,
              .leading = 6});
    _score = addLabel(*this, "",
                      {.x = kRankX + 106,
                       .y = kTop + 308,
                       .width = 60,
                       .size = 14,
                       .color = 0x00FF00,
                       .wrap = true,
                       .leading = 6,
                       .name = "answerScore"});

    // There is no question yet, so nothing can be answered until setType opens the options.
    setOptionsEnabled(false);
    AnswerModel::getInstance().addEventListener(AnswerModel::UPDATE_ANSWER_RANK, this,
                                                &AnswerView::updateAnswerRankList);
    // Closing ends this window for good, as onClosed disposes it; it is not hidden for later use.
    addEventListener(PopContainer::CLOSE_CONTAINER, this, &AnswerView::onClosed);
    loadAssets();
}

AnswerView::~AnswerView() = default;

void AnswerView::openWindow() {
    if (!isPop()) {
        // The base's method is named in full because setIsPop of this class closes the window
        // whatever it is given.
        PopContainer::setIsPop(true);
        setCenter();
    }
    // Also done for a window already on show: the options open with the answering phase, not with
    // the window.
    setOptionsEnabled(false);
}

void AnswerView::closeWindow() {
    PopContainer::setIsPop(false);
}

// The argument is ignored, so passing true closes the window as well; openWindow is the way to
// show it.
void AnswerView::setIsPop(bool /*shown*/) {
    closeWindow();
}

void AnswerView::setOptionsEnabled(bool enabled) {
    for (const auto& button : _answers) {
        button->setEnabled(enabled && !button->label().empty());
    }
}

// Selecting the hidden button makes the group let go of A to D, so the last question's choice does
// not stay marked.
void AnswerView::clearSelection() {
    _answer5->setSelected(true);
}

// Undoes the shutting of a tool that was used for the previous question; one with no uses left
// stays shut.
void AnswerView::enableToolsWithUses() {
    for (const auto& button : {_starBtn, _eyeBtn, _glassBtn}) {
        button->setEnabled(button->able > 0);
    }
}

// Takes the clips off the layer but keeps them, so the next question can play them again. Either
// may still be empty if its artwork has not loaded.
void AnswerView::stopEffects() {
    for (const auto& clip : {rightMc, wrongMc}) {
        if (clip) {
            clip->stop();
            clip->removeFromParent();
        }
    }
}

void AnswerView::setType(int phase) {
    switch (phase) {
    case kCountdown:
        _state->setText("活动倒计时：");
        setOptionsEnabled(false);
        break;
    case kEnd:
        _state->setText("结束倒计时：");
        clearSelection();
        setOptionsEnabled(false);
        enableToolsWithUses();
        Message::show("答题活动到此结束了，谢谢参加");
        stopEffects();
        break;
    case kReading:
        _state->setText(kReadingLabel);
        clearSelection();
        setOptionsEnabled(false);
        enableToolsWithUses();
        // The counts belong to the previous question and would otherwise stand beside the new
        // options.
        _selectedCount->removeFromParent();
        stopEffects();
        break;
    case kAnswering:
        _state->setText(kAnsweringLabel);
        // A helper pressed during reading is sent now, and the options stay shut because the tool
        // answers for the player. The exchange empties _param as it reads it, so the request goes
        // out once.
        if (_param) {
            bus().dispatchEvent(EventName::ANSWER_SEND, *std::exchange(_param, std::nullopt));
        } else {
            clearSelection();
            setOptionsEnabled(true);
        }
        break;
    case kWaiting:
        _state->setText("出题倒计时：");
        setOptionsEnabled(false);
        break;
    default: break;
    }
}

// A negative count leaves the countdown as it is. With 0 the text changes but the timer is not
// started.
void AnswerView::setTime(int seconds) {
    if (seconds < 0) {
        return;
    }
    _remain = seconds;
    _time->setText(std::to_string(_remain) + "秒");
    if (!_timer) {
        _timer = make<Timer>(kTickMs, seconds);
        _timer->onTick({this, &AnswerView::tick});
    } else {
        _timer->reset();
        _timer->setRepeatCount(seconds);
    }
    if (seconds > 0) {
        _timer->start();
    }
}

// Reaching zero only stops the clock; the next phase comes through setType, when the server sends
// it.
void AnswerView::tick() {
    _remain = std::max(0, _remain - 1);
    _time->setText(std::to_string(_remain) + "秒");
    if (_remain == 0) {
        _timer->stop();
    }
}

void AnswerView::receiveQuestion(const SCMD37003& question) {
    _question->setText(std::to_string(question.a_num.value) + ".  " + question.c_question);
    const std::string* texts[] = {&question.d_one, &question.e_two, &question.f_three, &question.g_four};
    for (std::size_t i = 0; i < _answers.size(); ++i) {
        // The labels decide which options may be enabled, so a question has to be in place before
        // the answering phase opens them.
        _answers[i]->setLabel(optionLabel(kOptionValues[i], *texts[i]));
    }
    // Counts the questions after this one: number 1 shows 29 and number 30 shows 0.
    _num->setText(std::to_string(kQuestions - question.a_num) + "题");
}

void AnswerView::receiveCount(const AnswerCount& count) {
    if (!_selectedCount->parent()) {
        addChild(_selectedCount);
    }
    _selectedCount->setText(countLine(count.answerA) + "\n" + countLine(count.answerB) + "\n" +
                            countLine(count.answerC) + "\n" + countLine(count.answerD));
    _score->setText(std::to_string(count.roleScore) + "\n" + std::to_string(count.roleRank));
    // A hidden window still keeps its counts and score up to date, but the mark plays on the top
    // layer, outside the window, so it is shown only while the window is.
    if (isPop()) {
        checkAnswer(count.isRight != 0);
    }
}

void AnswerView::checkAnswer(bool right) {
    const Ref<BitmapMovieClip>& clip = right ? rightMc : wrongMc;
    // Until the artwork has loaded, a message tells the result instead.
    if (!clip) {
        Message::show(right ? "回答正确！" : "回答错误！");
        return;
    }
    // The clip must be on the layer before placeEffect, which converts coordinates through the
    // clip's parent. Its first frame is chosen before its bounds are measured.
    LayerManager::topLayer()->addChild(clip);
    clip->gotoAndPlay(1);
    placeEffect(*clip, right);
}

void AnswerView::placeEffect(BitmapMovieClip& clip, bool right) {
    // In the question area under the title, where the window stands now and at its size, the wrong mark a
    // little to the left as the right one.
    const Ref<DisplayObjectContainer> layer = clip.parent();
    const auto onLayer = [&](Point local) { return layer->globalToLocal(localToGlobal(local)); };
    // In window coordinates the right mark is centred at x 12 + 300 = 312 and the wrong one at
    // 212, both with their top at 90.
    const Point centre =
        onLayer({kLeft + kQuestionWidth / 2 - (right ? 0 : kWrongOffset / 2), kTop + kEffectY});
    constexpr double kSpan = 100;
    // Two points 100 apart in the window are converted to the layer, and their distance there
    // gives the scale: 150 apart means 1.5. Taking the difference cancels the window's position.
    clip.setScale((onLayer({kSpan, 0}).x - onLayer({0, 0}).x) / kSpan);
    // At the origin the bounds show how far the scaled artwork lies from its own zero point. If it
    // starts at -20, is 100 wide and belongs at 312, x becomes 312 + 20 - 50 = 282, so it covers
    // 262 to 362.
    clip.move(0, 0);
    const Rect drawn = clip.getBounds(*layer);
    clip.move(std::floor(centre.x - drawn.x - drawn.width / 2), std::floor(centre.y - drawn.y));
}

void AnswerView::updateButtonAbleNum(const SCMD37005& spent) {
    // With nothing spent the buttons keep the counts they have; a new button starts with all three
    // uses.
    if (spent.b_star == 0 && spent.c_eye == 0 && spent.d_glass == 0) {
        return;
    }
    const std::pair<Ref<AnswerButton>, int> tools[] = {
        {_starBtn, spent.b_star}, {_eyeBtn, spent.c_eye}, {_glassBtn, spent.d_glass}};
    for (const auto& [button, used] : tools) {
        // The server sends the uses spent, and those left follow from kUses: 1 spent leaves 2.
        button->update(button->type, AnswerButton::kUses - used, used);
        button->setEnabled(button->able > 0);
    }
}

void AnswerView::answerEnd(const std::string& text) {
    // Its 确定 only puts the window away, so Escape may press it.
    if (const Ref<Alert> summary = Alert::show(text, "答题结束", Alert::kNotice,
                                               {this, [this] { closeWindow(); }}, {}, Alert::OKLABEL)) {
        summary->letEscapePressOk();
    }
}

// Tells whether a tool may be used now. During reading it may, if none is picked. During answering
// at least one option must still be enabled: onChoose shuts them all, so enabled options mean that
// no answer has been given.
bool AnswerView::getEnable() const {
    if (_choose != kNoTool) {
        return false;
    }
    const std::string label = _state->text();
    if (label == kReadingLabel) {
        return true;
    }
    return label == kAnsweringLabel && std::any_of(_answers.begin(), _answers.end(),
                                                   [](const auto& button) { return button->enabled(); });
}

// True means that the press is refused and the player has been told why, so the handlers simply
// return. Within reading or answering the reason given is an earlier tool or answer, otherwise the
// wrong time.
bool AnswerView::refuseTool() const {
    if (getEnable()) {
        return false;
    }
    const std::string label = _state->text();
    Message::show(label == kReadingLabel || label == kAnsweringLabel
                      ? "您已使用道具或已作答，请不要重复操作！"
                      : "现在不是答题时间！");
    return true;
}

void AnswerView::onChoose() {
    const auto chosen = _group->selectedData<std::string>();
    if (!chosen || *chosen == kHiddenOption) {
        return;
    }
    const auto& model = AnswerModel::getInstance();
    bus().dispatchEvent(
        EventName::ANSWER_SEND,
        {.num = model.questionNum, .id = model.questionId, .tool = _choose, .otherId = 0, .answer = *chosen});
    // The star is spent with the answer that carries it, not when it is pressed; the other two
    // tools are spent on the press.
    if (_choose == kStar) {
        _starBtn->spendOne();
    }
    // Shutting the options prevents a second answer to this question and also makes getEnable
    // refuse tools.
    setOptionsEnabled(false);
}

void AnswerView::onStarClickHandler() {
    if (refuseTool()) {
        return;
    }
    if (_starBtn->able <= 0) {
        Message::show("双倍卡道具已用完！");
        return;
    }
    // Nothing is sent here: the choice travels as the tool of the next answer, and the options
    // stay as they are. While _choose is set, refuseTool turns away any further tool.
    _choose = kStar;
    _starBtn->setEnabled(false);
}

void AnswerView::onEyeClickHandler() {
    if (refuseTool()) {
        return;
    }
    if (_eyeBtn->able <= 0) {
        Message::show("八卦阵道具已用完！");
        return;
    }
    // The first question is turned away here, before a use is spent or a request is made.
    if (AnswerModel::getInstance().questionNum == 1) {
        Message::show("第一题无法使用该功能，请玩家自行答题！");
        return;
    }
    const std::vector<AnswerListVo>& rows = AnswerModel::getInstance().answerList();
    const int me = ownRole().id;
    int other = 0;
    // The selected index is looked up in the model's rows, the same rows that updateAnswerRankList
    // gives to the list, so it is checked against their size first.
    if (const int selected = _list->selectedIndex();
        selected >= 0 && selected < static_cast<int>(rows.size())) {
        other = rows[static_cast<std::size_t>(selected)].id;
        if (other == me) {
            Message::show("请不要对自己使用八卦阵功能！");
            return;
        }
    } else if (!rows.empty()) {
        // With no row selected the leader is copied, or the second if the player leads: with ids 5
        // and 9 and the own id 5, it is 9. An empty list, or one that holds only the player,
        // leaves 0.
        other = rows.front().id != me ? rows.front().id : (rows.size() > 1 ? rows[1].id : 0);
    }
    useHelper(kEye, other);
    _eyeBtn->spendOne();
    _eyeBtn->setEnabled(false);
    Message::show("已使用八卦阵功能，答题时间结束后，系统会为您答题！您无需再选择答案！");
}

void AnswerView::onGlassClickHandler() {
    if (refuseTool()) {
        return;
    }
    if (_glassBtn->able <= 0) {
        Message::show("大众石道具已用完！");
        return;
    }
    // The 0 is there because this tool follows the majority and names no other player.
    useHelper(kGlass, 0);
    _glassBtn->spendOne();
    _glassBtn->setEnabled(false);
    Message::show("已使用大众石功能，答题时间结束后，系统会为您选择人数答题最多的选项！您无需再选择答案！");
}

// Shared by the eye and the glass. The answer's text stays empty, since the server chooses for the
// player, and the options are shut so that no answer of the player's own goes out as well.
void AnswerView::useHelper(int tool, int otherId) {
    setOptionsEnabled(false);
    _choose = tool;
    const auto& model = AnswerModel::getInstance();
    QuizAnswer answer{.num = model.questionNum, .id = model.questionId, .tool = tool, .otherId = otherId};
    // During reading the request waits in _param, and setType(kAnswering) sends it; during
    // answering it goes at once.
    if (_state->text() == kReadingLabel) {
        _param = std::move(answer);
    } else {
        bus().dispatchEvent(EventName::ANSWER_SEND, answer);
    }
}

void AnswerView::loadAssets() {
    right_url = effectUrl("answer_right");
    wrong_url = effectUrl("answer_wrong");
    SourceCache& cache = SourceCache::getInstance();
    // Listening starts before any load, so a load that finishes early is not missed. It also
    // covers artwork that something else is already loading, for which no second load is started.
    cache.addEventListener(SourceCache::COMPLETE, this, &AnswerView::onEffectLoaded);
    for (const std::string& url : {right_url, wrong_url}) {
        if (cache.has(url)) {
            // Artwork already in the cache will not be announced again, so the handler is called
            // directly.
            onEffectLoaded({url});
        } else if (!cache.isLoading(url)) {
            cache.load(url);
        }
    }
}

void AnswerView::onEffectLoaded(const CacheEvent& event) {
    const bool isRight = event.url == right_url;
    // The cache announces every artwork it completes, so those other than the two marks are passed
    // over, and a disposed window makes no clip.
    if (disposed_ || (!isRight && event.url != wrong_url)) {
        return;
    }
    const auto clip = make<BitmapMovieClip>();
    clip->setMovieClipData(SourceCache::getInstance().getMovieClipData(event.url));
    clip->setDelay(kFrameDelay);
    clip->setName(isRight ? "answerRight" : "answerWrong");
    (isRight ? rightMc : wrongMc) = clip;
}

void AnswerView::updateAnswerRankList() {
    _list->setRows(AnswerModel::getInstance().answerList());
}

void AnswerView::onClosed() {
    dispose();
}

void AnswerView::dispose() {
    // Marks the window as disposed and lets a second call return, so the clips are not disposed
    // twice and ANSWER_DISPOSE is not repeated.
    if (std::exchange(disposed_, true)) {
        return;
    }
    if (_timer) {
        _timer->stop();
    }
    stopEffects();
    _list->removeAll();
    // The cache and the model outlive this window, so both listeners must be taken off, or they
    // would call into an object that is gone.
    SourceCache::getInstance().removeEventListener(SourceCache::COMPLETE, this, &AnswerView::onEffectLoaded);
    AnswerModel::getInstance().removeEventListener(AnswerModel::UPDATE_ANSWER_RANK, this,
                                                   &AnswerView::updateAnswerRankList);
    for (const auto& clip : {rightMc, wrongMc}) {
        if (clip) {
            clip->dispose();
        }
    }
    rightMc = wrongMc = nullptr;
    PopContainer::dispose();
    // Comes last because the controller drops its reference on this event, which may be the final
    // one; no member may be used after it.
    bus().dispatchEvent(EventName::ANSWER_DISPOSE, 2);
}

} // namespace korivan
