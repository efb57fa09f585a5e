/// Where the answers of NPCs lead: the way into most of the game's features.
#pragma once

namespace korivan {

struct DialogueNodeVo;

/// Raises the feature's event or sends its request, perhaps after a question; it waits for no reply. An
/// answer whose type has no action does nothing. `npcId` is the speaker's id in the scene.
void followAnswer(const DialogueNodeVo& answer, int npcId);

} // namespace korivan
