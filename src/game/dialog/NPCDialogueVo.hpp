/// The page model: one talk with an NPC, as the dialog window shows it.
#pragma once

#include "base/Object.hpp"
#include "base/Ref.hpp"

#include <deque>
#include <string>
#include <vector>

namespace korivan {

class TaskVO;
struct SCMD32000;
struct SCMD32001;

/// A line of speech, or an answer.
struct DialogueNodeVo {
    /// The first extra field as a number: a career, a scene or a dungeon. 0 when it is none.
    int firstField() const;

    /// Markup, with the tags of `DialogText` still in it.
    std::string text{};
    /// A `DialogueTypeConst`.
    int type = 0;
    std::vector<std::string> otherInfos{};
};

/// One page.
struct DialogueVo {
    std::vector<DialogueNodeVo> list{};
};

/// A quest as an NPC lists it.
struct TaskNodeVo {
    static constexpr int kAcceptable = 1;
    static constexpr int kUnderWay = 2;
    static constexpr int kReadyToHandIn = 3;
    static constexpr int kTalkDue = 4;

    bool isActionable() const { return state == kAcceptable || state == kReadyToHandIn || state == kTalkDue; }

    int id = 0;
    std::string name{};
    int state = 0;
    /// A `QuestType`.
    int type = 0;
    int smallType = 0;
};

class NPCDialogueVo : public Object {
public:
    /// An NPC's talk, without the answers that are meant for other careers.
    NPCDialogueVo(const SCMD32000& talk, int career);
    /// One quest's pages.
    explicit NPCDialogueVo(const SCMD32001& quest);

    bool hasActionableQuest() const;

    /// The NPC's id in the scene.
    int npcId = 0;
    /// 0 for an NPC's talk.
    int taskId = 0;
    std::vector<TaskNodeVo> taskList;
    /// The pages still to show; the window takes them off the front.
    std::deque<DialogueVo> dialogueList;
    /// The quest whose reward is shown, if any.
    Ref<TaskVO> award;
    /// The first field of the talk's last node, shown or not, in which a dungeon's keeper names the dungeon.
    int lastField = 0;
};

} // namespace korivan
