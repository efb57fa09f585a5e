/// Talks with NPCs: asks for their pages, shows them, and carries out what the player answers.
#pragma once

#include "base/Instances.hpp"
#include "base/geometry.hpp"
#include "core/Controller.hpp"

#include <optional>

namespace korivan {

class DialogView;
class NPCDialogueVo;
struct DialogEvent;
struct ImmediateAccept;
struct QuestTalk;
struct SCMD32000;
struct SCMD32001;

class DialogController : public Controller, public Single<DialogController> {
public:
    /// Empty until the first page has been shown.
    const Ref<DialogView>& dialogView() const { return view_; }

    /// Drops the talk while a quest's guide runs.
    void show(const Ref<NPCDialogueVo>& dialog);
    /// Takes a talk that another feature has made up as if the server had sent it.
    void ReceiveHotSpringDialog(const SCMD32000& talk) { onTalk(talk); }
    /// Whether the dialog that is shown is a quest's.
    bool isTaskDialogOpen() const;
    /// Where the talk stands on the stage while it is shown; none while it is not.
    std::optional<Rect> shownTalk() const;
    void hide();
    /// Runs `then` once, when the story's dialogue has next finished; a later call replaces it.
    void whenDialogueFinishes(Callback<> then);

protected:
    void init() override;

private:
    void onTalk(const SCMD32000& talk);
    void onQuestPages(const SCMD32001& pages);
    void onHandedIn(int code);
    void makeView();
    void addGuiders(const NPCDialogueVo& dialog);
    void clickAnswerHandler(const DialogEvent& event);
    void acceptAtOnce(const ImmediateAccept& order);
    void acceptWithCheck(int questId);
    void handIn(int questId);
    void closeIfFar();
    void watchTheWaitingTalk();
    void dropTheWaitingTalk();

    Ref<DialogView> view_;
    Callback<> afterDialogue_;
    bool hearsDialogue_ = false;
    /// The NPC of the last reply, by its id in the scene.
    int npcID_ = 0;
    /// The talk asked for last was asked as a walk reached its NPC, not at the player's tap.
    bool talksAtTheEndOfAWalk_ = false;
    /// The talk being shown is the answer to such a request.
    bool isWalksTalk_ = false;
};

} // namespace korivan
