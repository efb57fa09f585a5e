/*
 * Runs an NPC's talk page by page and turns the player's taps into events. setData fills the
 * window from a dialog, showNextPage takes pages off the front of its list, and read sorts a
 * page's nodes into speech, links and a quest action. Links and buttons carry just a text key,
 * which choose looks up in answers_, the nodes of the page on show. Layout follows the filling,
 * since positions depend on text heights. Quest rows go through selectQuest, and the tracker's
 * event goes through advance, which picks what the player would.
 */
#include "game/dialog/view/DialogView.hpp"

#include "game/actors/ArtClip.hpp"
#include "game/dialog/DialogText.hpp"
#include "game/dialog/DialogueTypeConst.hpp"
#include "game/dialog/events.hpp"
#include "game/dialog/view/DialogReward.hpp"
#include "game/dialog/view/TaskItem.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/leisure/events.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/role/ownRole.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

namespace Type = DialogueTypeConst;

constexpr double kWidth = 310;
constexpr double kHeight = 400;
constexpr double kMargin = 10;
constexpr double kCloseButtonRoom = 16;
constexpr double kSpeechY = 15;
constexpr double kSpeechLeading = 4;
constexpr double kQuizLeading = 6;
constexpr double kDividerWidth = 302;
constexpr double kLeastDividerY = 120;
constexpr double kGap = 5;
constexpr double kRowGap = 4;
constexpr double kAnswersY = 260;
constexpr double kStripWidth = 296;
// A lone answer whose text is no wider than this gets no strip.
constexpr double kLeastStripText = 20;
constexpr std::size_t kAnswersPerLine = 3;
constexpr double kArrowY = 338;
constexpr int kArrowFrameMs = 60;
constexpr int kLongAnswerArrowX = 370;
constexpr int kWarehouseArrowX = 300;

constexpr int kFirstCloseButtonLevel = 35;
constexpr int kLastTrackerArrowLevel = 42;
constexpr int kLastSharedArrowLevel = 30;
/// At this level the way into the first dungeon is hidden until its quest has been accepted.
constexpr int kDungeonQuestLevel = 35;
/// The quests whose reward can be raised before they are handed in.
constexpr int kFirstRefreshQuest = 83124;
constexpr int kLastRefreshQuest = 83128;

constexpr std::string_view kIndent = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
// Keys made by keyOf contain a bar, so none of them can equal this one.
constexpr std::string_view kWrongAnswerKey = "100";

// A node of type 7 at index 2 gets "7|2". The index keeps two answers of the same type apart.
std::string keyOf(const DialogueVo& page, std::size_t index) {
    return fmt::format("{}|{}", page.list[index].type, index);
}

std::string linkTo(std::string_view key, std::string_view label) {
    return fmt::format("<font color='#FFFF00'><u><a href='event:{}'>{}</a></u></font>", key, label);
}

std::string questActionLabel(int type) {
    switch (type) {
    case Type::TRIGGER: return "接受任务";
    case Type::TALK_EVENT: return "任务对话";
    default: return "完成任务";
    }
}

bool isTradeRun(const Ref<TaskVO>& quest) {
    return quest && quest->type == QuestType::kDaily && quest->smallType == QuestSmallType::kTradeRun;
}

/// A trade run is started, and renewed at its halfway stop, in a window of its own.
std::optional<TradeRunOffer> tradeRunOf(int questId, int npcId) {
    const TaskDataModel& model = TaskDataModel::getInstance();
    // A quest still on offer is tried first and starts a run with times 0; one already held can
    // only be the renewal, with times 1.
    if (const Ref<TaskVO> offered = model.getCanTaskById(questId); isTradeRun(offered)) {
        return TradeRunOffer{.vo = offered, .times = 0, .npcId = npcId};
    }
    const Ref<TaskVO> held = model.getReceivedTaskById(questId);
    // The first entry of taskTips names the NPC now to be visited. While that is not the finishing
    // NPC, the run is at its halfway stop. The test for empty has to precede front().
    if (isTradeRun(held) && !held->taskTips.empty() && held->finishNpc != held->taskTips.front()->id) {
        return TradeRunOffer{.vo = held, .times = 1, .npcId = npcId};
    }
    return std::nullopt;
}

} // namespace

// What read gathers from one page. There is room for a single quest action, so the last one on a
// page wins.
struct DialogView::PageContent {
    struct Choice {
        std::string key;
        std::string label;
    };

    std::vector<std::string> lines;
    std::vector<Choice> links;
    std::optional<Choice> questAction;
};

DialogView::DialogView() {
    setName("dialogView");
    setSize(kWidth, kHeight);
    placeSymbol(*this, "dialogBackdrop");
    const Listener<TextEvent> onLink{this, [this](const TextEvent& link) {
                                         link.stopPropagation();
                                         choose(link.text);
                                     }};
    speech_ = addHtmlLabel(
        *this, "", {.x = kMargin, .y = kSpeechY, .width = kWidth - 2 * kMargin, .wrap = true}, onLink);
    divider_ = placeSymbol(*this, "npcLines", (kWidth - kDividerWidth) / 2, kLeastDividerY, kDividerWidth);
    rows_ = place<Sprite>(*this, (kWidth - TaskItem::kWidth) / 2, 0);
    reward_ = place<DialogReward>(*this, kMargin, 0);
    answerText_ = addHtmlLabel(
        *this, "", {.x = kMargin, .width = kWidth - 2 * kMargin, .wrap = true, .leading = 8}, onLink);

    // The key is read at the time of the tap, so one button serves page after page. The quest
    // button works the same way.
    answerStrip_ =
        addButton(*this, "", {.x = (kWidth - kStripWidth) / 2, .width = kStripWidth, .name = "answerStrip"},
                  {this, [this] { choose(stripKey_); }});
    // It only widens the link that lies under it.
    answerStrip_->setAlpha(0);
    continueHint_ = placeSymbol(*this, "DialogTip", 196, 362);
    continueHint_->setName("continueHint");
    questButton_ =
        addButton(*this, "", {.x = 180, .y = 345, .width = 112, .height = 40, .name = "questButton"},
                  {this, [this] { choose(questButtonKey_); }});
    setHasCloseBtn(true);

    addEventListener(MouseEvent::CLICK, this, &DialogView::onWindowTap);
    // The event can come while the window is closed, which advance checks for itself.
    dispatcher.addWeakEventListener(EventName::DIALOG_EVENT, this, &DialogView::advance);
    // The level is tested once, when the window is built; a later rise does not take the listener
    // away.
    if (ownRole().lev() <= kLastSharedArrowLevel) {
        addEventListener(CLOSE_CONTAINER, this, &DialogView::removeSharedArrow);
    }
}

void DialogView::setIsPop(bool shown) {
    if (shown) {
        closeBtn->setVisible(ownRole().lev() >= kFirstCloseButtonLevel);
        // The window is spared just for the length of the sweep, which would otherwise close it
        // with the rest.
        setSparedBy(SparedBy::All);
        PopManage::getInstance().removeAllContainer();
        setSparedBy(SparedBy::None);
        levelAtShow_ = ownRole().lev();
    } else if (arrow_) {
        // The clip is stopped and taken off but kept, so that addArrow can use it again.
        arrow_->stopWaiting();
        arrow_->gotoAndStop(1);
        arrow_->removeFromParent();
    }
    PopContainer::setIsPop(shown);
    if (ownRole().lev() <= kLastTrackerArrowLevel) {
        dispatcher.dispatchEvent(EventName::TASK_FOLLOW, shown);
    }
}

// The order matters. Sorting comes before the pages are read, because applyGuideStep looks at the
// first quest. isTaskDialog is set before showNextPage, which may still turn it on for a quest
// action or a quiz. layOut comes last, when the rows, texts and reward have their heights.
void DialogView::setData(const Ref<NPCDialogueVo>& dialog) {
    clear();
    dialog_ = dialog;
    // This reorders the list of the dialog passed in, not a copy. Quests of equal type keep their
    // order.
    std::ranges::stable_sort(dialog->taskList, {}, &TaskNodeVo::type);
    addQuestRows();
    isTaskDialog = dialog->hasActionableQuest() || dialog->award;
    if (hasPagesLeft()) {
        showNextPage();
    }
    // Undoes the lock that endDialog put on the window.
    setTouchable(true);
    if (dialog->award) {
        reward_->show(*dialog->award);
    }
    layOut();
}

void DialogView::clear() {
    speaker_.clear();
    isSpokenByRole_ = false;
    speech_->setText("");
    clearAnswers();
    rows_->removeChildren();
    reward_->clear();
    selectedQuest_.reset();
}

void DialogView::clearAnswers() {
    // With the nodes gone, a key from an earlier page finds nothing in choose and is ignored.
    answers_.clear();
    answerText_->setText("");
    answerStrip_->setVisible(false);
    questButton_->setVisible(false);
}

void DialogView::addQuestRows() {
    int index = 0;
    for (const TaskNodeVo& quest : dialog_->taskList) {
        const auto row = place<TaskItem>(*rows_, 0, index * (TaskItem::kHeight + kRowGap), quest);
        row->setName(std::to_string(index++));
        // The listener holds its own copy of the quest, so it does not depend on the list staying
        // alive.
        row->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, quest] { selectQuest(quest); });
        // The first actionable quest is marked, and it is the one that advance will pick.
        if (!selectedQuest_ && quest.isActionable()) {
            selectedQuest_ = quest;
            row->setHighlighted(true);
        }
    }
}

void DialogView::layOut() {
    continueHint_->setVisible(hasPagesLeft());
    // Speech 80 high would put the line at 15 + 80 + 5 = 100, so it stays at 120; speech 130 high
    // moves it to 150.
    divider_->setY(std::max(kLeastDividerY, kSpeechY + speech_->textHeight() + kGap));
    const double top = divider_->y() + divider_->height() + kGap;
    rows_->setY(top);
    reward_->setY(top);

    // The answers make way for a long list, as far as the frame lets them.
    const double lowest = kHeight - kMargin - answerText_->height();
    // With answers 50 high the lowest place is 400 - 10 - 50 = 340. If top is 150, rows 160 high
    // put the answers at 310, while rows 220 high would ask for 370 and get 340.
    answerText_->setY(
        std::min(std::max(kAnswersY, top + std::max(rows_->height(), reward_->height())), lowest));
    answerStrip_->setY(answerText_->y());
    setTextTitle(speaker_, 0, isSpokenByRole_);
    setCenter();
}

// Needs at least one page, so callers test hasPagesLeft first. The page is taken off before it is
// shown, and from then on hasPagesLeft speaks of the pages after it. An empty page is used up and
// leaves the former content standing.
void DialogView::showNextPage() {
    const DialogueVo page = std::move(dialog_->dialogueList.front());
    dialog_->dialogueList.pop_front();
    if (page.list.empty()) {
        return;
    }
    clearAnswers();
    const PageContent content = read(page);
    const QuestionVo* const question = TaskDataModel::getInstance().getQuestionData(dialog_->taskId);
    // A quiz replaces the quest's last page, and only if that page offers something to choose.
    if (question != nullptr && !hasPagesLeft() && (content.questAction || !content.links.empty())) {
        // The right answer borrows the key of the page's last node, so choosing it does what that
        // node would do.
        showQuiz(*question, keyOf(page, page.list.size() - 1));
    } else {
        showSpeech(DialogText::speech(content.lines, ownRole()), kSpeechLeading);
        showAnswers(content);
    }
}

// setData calls showNextPage directly instead, as it lays out once the reward is in place.
void DialogView::turnPage() {
    showNextPage();
    layOut();
}

// Besides its result, this fills answers_ and sets the speaker, and through applyGuideStep it may
// put up the arrow. On a page with several speakers the last one gives the name, but a single line
// by the player is enough to set isSpokenByRole_.
DialogView::PageContent DialogView::read(const DialogueVo& page) {
    PageContent content;
    speaker_.clear();
    isSpokenByRole_ = false;
    for (std::size_t index = 0; index < page.list.size(); ++index) {
        const DialogueNodeVo& node = page.list[index];
        const std::string key = keyOf(page, index);
        // Nodes that are not shown as answers are stored too, so the key a quiz borrows is found
        // whatever the last node is.
        answers_[key] = node;
        if (node.type == Type::NPC || node.type == Type::ROLE) {
            content.lines.push_back(node.text);
            speaker_ = node.type == Type::NPC ? npcName() : ownRole().name();
            isSpokenByRole_ = isSpokenByRole_ || node.type == Type::ROLE;
        } else if (Type::isQuestAction(node.type)) {
            content.questAction = {key, questActionLabel(node.type)};
        } else if (node.type != Type::TASK_AWARD && node.type != Type::OPEN_FAVORITE) {
            content.links.push_back(
                {key, applyGuideStep(node, DialogText::answerLabel(node.text, ownRole()))});
        }
    }
    return content;
}

void DialogView::showSpeech(const std::string& html, double leading) {
    // The text is 290 wide, or 274 when it has to leave room for the close button.
    speech_->setWidth(kWidth - 2 * kMargin - (closeBtn->visible() ? kCloseButtonRoom : 0));
    speech_->setLeading(leading);
    speech_->setHtmlText(std::string(kIndent) + html);
}

void DialogView::showAnswers(const PageContent& content) {
    if (content.questAction) {
        questButtonKey_ = content.questAction->key;
        questButton_->setLabel(content.questAction->label);
        questButton_->setVisible(true);
        isTaskDialog = true;
    }
    // The links have to be written before the test below, which measures them.
    writeLinks(content);
    if (content.links.size() == 1 && answerText_->textWidth() > kLeastStripText) {
        stripKey_ = content.links.front().key;
        answerStrip_->setHeight(answerText_->height());
        answerStrip_->setVisible(true);
    }
}

/// Three to a line, or fewer where an answer would otherwise be broken in two.
void DialogView::writeLinks(const PageContent& content) {
    // Each link is first written to the field on trial. If that adds a line, or the line already
    // holds three, the link is put after a line break instead. Seven short answers thus stand as
    // 3, 3 and 1. The first link on a line is left where it is even if it wraps, since a break
    // would not make it fit.
    std::string html;
    std::size_t onLine = 0;
    for (const auto& [key, label] : content.links) {
        const std::string link = fmt::format("<font size='26'>{}</font>", linkTo(key, label));
        const int linesBefore = answerText_->numLines();
        const char* gap = onLine > 0 ? "   " : "";
        answerText_->setHtmlText(html + gap + link);
        if (onLine == kAnswersPerLine || (onLine > 0 && answerText_->numLines() > linesBefore)) {
            gap = "\n";
            onLine = 0;
        }
        html += gap + link;
        ++onLine;
        // Replaces the trial text with the accepted one, so that the next link's count of lines
        // starts from what really stands there.
        answerText_->setHtmlText(html);
    }
}

// The answers are links within the speech itself. onWindowTap does not count that field as a
// choice, but a tap there turns no page, because a quiz appears when none are left.
void DialogView::showQuiz(const QuestionVo& question, const std::string& rightKey) {
    std::string html = question.questiontTitle;
    for (const TaskAnswerVo& answer : question.answerArr) {
        // The wrong answers share one key, for which choose shows a message and leaves the quiz
        // open.
        const std::string_view key = answer.id == question.answerId ? rightKey : kWrongAnswerKey;
        html += fmt::format("\n{}{}", kIndent, linkTo(key, answer.text));
    }
    showSpeech(html, kQuizLeading);
    speaker_ = npcName();
    isTaskDialog = true;
}

/// The hot spring's keeper is the one speaker who stands in no scene.
std::string DialogView::npcName() const {
    const Ref<NPCVo> npc = SceneManager::getInstance().getNPC(dialog_->npcId);
    return npc ? npc->name : "温泉传送人";
}

std::string DialogView::applyGuideStep(const DialogueNodeVo& answer, std::string label) {
    if (dialog_->taskList.empty()) {
        return label;
    }
    // The first quest after sorting by type stands for the whole dialog; a guide quest further
    // down the list has no effect.
    const TaskNodeVo& first = dialog_->taskList.front();
    const auto isUnderWay = [&](int questId) {
        return first.id == questId && first.state == TaskNodeVo::kUnderWay;
    };
    const auto pointAt = [this](int x, bool keepsTrackerArrow) {
        addArrow(x);
        dispatcher.dispatchEvent(EventName::TASK_FOLLOW, keepsTrackerArrow);
    };
    // Answers are recognised by their type and their exact text, so a changed wording switches the
    // guide step off.
    if (answer.type == Type::ENTER_DUNGEON && answer.text == "点此进入25副本通天观") {
        if (isUnderWay(DialogGuide::kDungeonQuest)) {
            pointAt(kLongAnswerArrowX, false);
        } else if (levelAtShow_ == kDungeonQuestLevel && first.state == TaskNodeVo::kAcceptable) {
            // An empty label hides the words, but the answer still counts as one of the page's
            // links.
            return {};
        }
    } else if (answer.type == Type::BUY && answer.text == "铜币购买") {
        if (isUnderWay(DialogGuide::kShopQuest) || isUnderWay(DialogGuide::kSecondShopQuest)) {
            pointAt(kLongAnswerArrowX, false);
        }
    } else if (answer.type == Type::PERSONAL_STORE && answer.text == "进入个人仓库" &&
               isUnderWay(DialogGuide::kWarehouseQuest)) {
        pointAt(kWarehouseArrowX, isPop());
    }
    return label;
}

void DialogView::addArrow(int x) {
    // One clip is made on first use and then moved for each later call.
    if (!arrow_) {
        arrow_ = make<ArtClip>(kArrowFrameMs);
        arrow_->setName("answerArrow");
        arrow_->setRotation(180);
    }
    arrow_->move(x, kArrowY);
    addChild(arrow_);
    arrow_->loopArt(mapPackageUrl("taskEffect/taskArrow"), ArtLife::Permanent);
}

void DialogView::addGuider(int questId) {
    const std::optional<GuideSteps>& steps = NoviceGuideModel::getInstance().noviceXmlDic;
    if (steps && steps->contains(questId)) {
        TaskArrowStatic::getInstance().taskArrow()->setRotation(0);
    }
}

void DialogView::removeSharedArrow() {
    // The arrow is shared with other windows, so it is removed only while this one holds it.
    if (TaskArrowStatic& guide = TaskArrowStatic::getInstance(); guide.arrowHolder() == this) {
        guide.removeArrow();
    }
}

bool DialogView::closeOnEscape() {
    if (!isPop()) {
        return false;
    }
    endDialog();
    return true;
}

void DialogView::onWindowTap(const MouseEvent& event) {
    const Ref<DisplayObject> target = event.targetAs<DisplayObject>();
    // A reward's icon shows what the item is, and that is all its tap does.
    bool isOnReward = false;
    // The tap may have hit a part inside an icon, so the search climbs through the parents until
    // it meets an icon, the reward itself or the top.
    for (Ref<DisplayObject> each = target; each && each.get() != reward_.get() && !isOnReward;
         each = each->parent()) {
        isOnReward = static_cast<bool>(each.as<AwardItem>());
    }
    // Choices have handlers of their own. A YES on the strip turns the page itself, and without
    // this test the same tap could turn a second one.
    const bool isOnChoice = target == answerText_ || answerStrip_->contains(target) ||
                            questButton_->contains(target) || rows_->contains(target) || isOnReward;
    if (isPop() && !isOnChoice && hasPagesLeft()) {
        turnPage();
    }
}

void DialogView::choose(const std::string& key) {
    if (key == kWrongAnswerKey) {
        Message::show("答案错误，请您重新选择");
        return;
    }
    const auto answer = answers_.find(key);
    if (answer == answers_.end()) {
        return;
    }
    const int type = answer->second.type;
    // turnPage empties answers_ and may rewrite the very member that key refers to, so neither
    // answer nor key may be used after it. On the last page YES falls through and ends the talk,
    // as NO does.
    if (type == Type::YES && hasPagesLeft()) {
        turnPage();
        return;
    }
    if (type != Type::YES && type != Type::NO) {
        // The event carries the dialog and the node, and it is raised before the window closes.
        dispatchEvent(DialogEvent::CLICK_ANSWER, {dialog_, answer->second});
    }
    endDialog();
}

// The quest is taken by value because advance passes in the content of selectedQuest_, which is
// reset below. A quest whose reward can be raised is tested for first, then a trade run; the rest
// are reported through SELECT.
void DialogView::selectQuest(TaskNodeVo quest) {
    const int npcId = dialog_->npcId;
    if (quest.id >= kFirstRefreshQuest && quest.id <= kLastRefreshQuest &&
        quest.state == TaskNodeVo::kReadyToHandIn) {
        // Here and for a trade run the talk closes before the event goes out, whereas SELECT is
        // raised while the window is still open.
        endDialog();
        dispatcher.dispatchEvent(EventName::SHOW_LINGER_DIALOG, {.npcID = npcId, .taskID = quest.id});
    } else if (const std::optional<TradeRunOffer> run = tradeRunOf(quest.id, npcId)) {
        endDialog();
        dispatcher.dispatchEvent(EventName::SHOW_UI_RUNTRADE, *run);
    } else {
        dispatchEvent(TaskEvent::SELECT, {.npcId = npcId, .id = quest.id});
        selectedQuest_.reset();
        endDialog();
    }
}

// Takes the first step that applies: turn the page, pick the marked quest, press the quest button,
// or else close. Unread pages thus come before any quest is chosen.
void DialogView::advance() {
    if (!isPop()) {
        return;
    }
    if (hasPagesLeft()) {
        turnPage();
    } else if (selectedQuest_) {
        selectQuest(*selectedQuest_);
    } else if (questButton_->visible()) {
        choose(questButtonKey_);
    } else {
        setIsPop(false);
    }
}

void DialogView::endDialog() {
    speech_->setText("");
    answerText_->setText("");
    answerStrip_->setVisible(false);
    // Touch stays off until the next setData, so a second tap cannot choose again.
    setTouchable(false);
    setIsPop(false);
}

} // namespace korivan
