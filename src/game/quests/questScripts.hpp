/// The steps with which a few quests teach the game: they open a window, or point at its button.
#pragma once

namespace korivan {

class TaskVO;

namespace QuestScripts {

/// The step of a received main quest, which runs each time that the quest is listed.
void runListedStep(const TaskVO& quest);
/// The step that runs when the server has confirmed that a quest is accepted.
void runAcceptStep(int questId);
/// The compose window has closed while a guide was waiting for it.
void reportComposeClosed();

// The windows that quest links open too.
void openSkillView();
void openGuildView();
void openComposeView();
void openMountAlbum();

} // namespace QuestScripts
} // namespace korivan
