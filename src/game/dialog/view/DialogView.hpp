/// The window in which an NPC talks: its pages, its quests, a quest's reward or quiz, and the player's
/// answers.
#pragma once

#include "game/dialog/NPCDialogueVo.hpp"
#include "ui/windows/PopContainer.hpp"

#include <map>
#include <optional>

namespace korivan {

class ArtClip;
class CustomButton;
class CustomTextfield;
class DialogReward;
struct QuestionVo;

/// The player has chosen an answer that does more than turn the page or end the talk.
struct DialogEvent {
    static constexpr Event<DialogEvent> CLICK_ANSWER{"click_answer"};

    Ref<NPCDialogueVo> dialog;
    DialogueNodeVo node;
};

/// The player has chosen one of the NPC's quests.
struct TaskEvent {
    static constexpr Event<TaskEvent> SELECT{"select"};

    int npcId = 0;
    int id = 0;
};

/// The quests whose guide points at an answer.
namespace DialogGuide {
inline constexpr int kShopQuest = 20337;
inline constexpr int kSecondShopQuest = 71000;
inline constexpr int kDungeonQuest = 61002;
inline constexpr int kWarehouseQuest = 83200;
} // namespace DialogGuide

/// It decides nothing: what matters is raised on it as one of the two events above.
class DialogView : public PopContainer {
public:
    DialogView();

    /// Starts a dialog.
    void setData(const Ref<NPCDialogueVo>& dialog);
    /// Showing closes the other windows.
    void setIsPop(bool shown) override;
    /// Below the level of its close button, Escape ends the dialog as that button would.
    bool closeOnEscape() override;
    /// Points at the answers, from the right.
    void addArrow(int x = 250);
    /// Readies the shared guide arrow, if the quest has guide steps.
    void addGuider(int questId);

    /// The dialog is about quests, so that the tracker may move it on. Closing does not clear this.
    bool isTaskDialog = false;

private:
    struct PageContent;

    void clear();
    void clearAnswers();
    void addQuestRows();
    void layOut();

    bool hasPagesLeft() const { return dialog_ && !dialog_->dialogueList.empty(); }
    void showNextPage();
    void turnPage();
    PageContent read(const DialogueVo& page);
    void showSpeech(const std::string& html, double leading);
    void showAnswers(const PageContent& content);
    void writeLinks(const PageContent& content);
    void showQuiz(const QuestionVo& question, const std::string& rightKey);
    std::string npcName() const;
    /// Gives the label that the answer is to have.
    std::string applyGuideStep(const DialogueNodeVo& answer, std::string label);

    void onWindowTap(const MouseEvent& event);
    void choose(const std::string& key);
    void selectQuest(TaskNodeVo quest);
    void advance();
    void endDialog();
    void removeSharedArrow();

    Ref<CustomTextfield> speech_;
    Ref<DisplayObject> divider_;
    Ref<Sprite> rows_;
    Ref<DialogReward> reward_;
    Ref<CustomTextfield> answerText_;
    Ref<CustomButton> answerStrip_;
    Ref<CustomButton> questButton_;
    Ref<DisplayObject> continueHint_;
    Ref<ArtClip> arrow_;

    Ref<NPCDialogueVo> dialog_;
    /// The nodes of the page on show, by the targets of their links.
    std::map<std::string, DialogueNodeVo> answers_;
    std::string stripKey_;
    std::string questButtonKey_;
    /// What the tracker's advance picks.
    std::optional<TaskNodeVo> selectedQuest_;
    std::string speaker_;
    bool isSpokenByRole_ = false;
    int levelAtShow_ = 0;
};

} // namespace korivan
