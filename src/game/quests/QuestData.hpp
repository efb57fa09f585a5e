/// The small records that the quest model holds beside the quests.
#pragma once

#include <string>
#include <vector>

namespace korivan {

/// A scene that has no portal: a walk there goes to this element instead.
struct MapEntranceVo {
    int mapId = 0;
    int npcId = 0;
    int sceneId = 0;
    /// A kind of `FindVo`.
    int type = 0;
};

struct TaskAnswerVo {
    int id = 0;
    /// Begins with the answer's letter: "A: ".
    std::string text;
};

/// The quiz question of one quest.
struct QuestionVo {
    int taskId = 0;
    /// The id of the right answer.
    int answerId = 0;
    std::string questiontTitle;
    std::vector<TaskAnswerVo> answerArr;
};

/// The triple-reward escort period as last reported.
struct TransportDartVo {
    int result = 0;
    int country = 0;
    /// Seconds that were left when the report arrived.
    int time = 0;
};

} // namespace korivan
