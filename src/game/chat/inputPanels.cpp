/*
 * Creates the pickers behind `Sprite` references, so their holders need not know the panel
 * classes.
 */
#include "game/chat/inputPanels.hpp"

#include "game/chat/view/FacePanel.hpp"
#include "game/chat/view/ReplyPanel.hpp"

namespace korivan {

Ref<Sprite> makeFacePanel() {
    return make<FacePanel>();
}

Ref<Sprite> makeReplyPanel(int first, int end) {
    return make<ReplyPanel>(first, end);
}

} // namespace korivan
