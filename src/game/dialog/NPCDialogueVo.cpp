/*
 * Builds the page model from the two replies that carry dialogue. Both turn their records into
 * pages the same way, with quest actions underlined and the extra fields split at "#&". Only an
 * NPC's talk also fills the quest list and the last field and drops answers by career; a quest's
 * pages stay whole.
 */
#include "game/dialog/NPCDialogueVo.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "game/dialog/DialogueTypeConst.hpp"
#include "game/dialog/records.hpp"

#include <algorithm>

namespace korivan {
namespace {

DialogueVo pageOf(const SCMDDiolag& record) {
    DialogueVo page;
    for (const SCMDDiolagNode& node : record.a_list) {
        const int type = static_cast<int>(node.a_type);
        page.list.push_back({
            .text = DialogueTypeConst::isQuestAction(type) ? "<u>" + node.b_content + "</u>" : node.b_content,
            .type = type,
            .otherInfos = text::split(node.c_other, "#&"),
        });
    }
    return page;
}

} // namespace

int DialogueNodeVo::firstField() const {
    return otherInfos.empty() ? 0 : number::parseInt(otherInfos.front());
}

NPCDialogueVo::NPCDialogueVo(const SCMD32000& talk, int career) : npcId(talk.a_npcId) {
    for (const SCMDTask& quest : talk.b_taskList) {
        taskList.push_back(
            {.id = quest.a_taskId, .name = quest.c_name, .state = quest.b_state, .type = quest.d_taskType});
    }
    for (const SCMDDiolag& record : talk.c_dialogList) {
        DialogueVo& page = dialogueList.emplace_back(pageOf(record));
        if (!page.list.empty()) {
            // Must be read before the filter below, which may remove that very node. A page
            // without nodes keeps the value of the page before it.
            lastField = page.list.back().firstField();
        }
        // For career 2, career answers with the first fields 1, 2 and 3 leave only the second. A
        // page that loses all its nodes still stays in the queue.
        std::erase_if(page.list, [career](const DialogueNodeVo& node) {
            return node.type == DialogueTypeConst::kCareerAnswer && node.firstField() != career;
        });
    }
}

NPCDialogueVo::NPCDialogueVo(const SCMD32001& quest) : npcId(quest.a_npcId), taskId(quest.b_taskId) {
    std::ranges::transform(quest.c_dialogList, std::back_inserter(dialogueList), pageOf);
}

bool NPCDialogueVo::hasActionableQuest() const {
    return std::ranges::any_of(taskList, &TaskNodeVo::isActionable);
}

} // namespace korivan
