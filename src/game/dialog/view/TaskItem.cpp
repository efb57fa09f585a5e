/*
 * Builds one quest row from a TaskNodeVo, with the mark, wording and colour all chosen from its
 * state by lookOf. The row is fixed once built; only its highlight can change.
 */
#include "game/dialog/view/TaskItem.hpp"

#include "game/dialog/NPCDialogueVo.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

struct StateLook {
    const char* mark;
    const char* words;
    std::uint32_t color;
};

StateLook lookOf(int state) {
    switch (state) {
    case TaskNodeVo::kAcceptable: return {"dialogMarkOffer", "可接", 0xFFD24A};
    case TaskNodeVo::kReadyToHandIn: return {"dialogMarkDone", "可完成", 0x7CFF6B};
    case TaskNodeVo::kTalkDue: return {"dialogMarkTalk", "对话", 0x7FD8FF};
    // States not named above are shown as in progress.
    default: return {"dialogMarkBusy", "进行中", 0xB8B8B8};
    }
}

} // namespace

TaskItem::TaskItem(const TaskNodeVo& quest) : id(quest.id), state(quest.state) {
    const StateLook look = lookOf(state);
    // The row itself becomes the target of mouse events, not its labels or symbols.
    setMouseChildren(false);
    setButtonMode(true);
    placeSymbol(*this, "dialogQuestRow", 0, 0, kWidth, kHeight);
    // Placed before the mark and the texts, so the lit background lies beneath them.
    highlight_ = placeSymbol(*this, "dialogQuestRowLit", 0, 0, kWidth, kHeight);
    placeSymbol(*this, look.mark, 7, 6);
    addHtmlLabel(*this, quest.name, {.x = 38, .y = 7, .width = 186, .size = 18});
    addLabel(*this, look.words,
             {.x = 222, .y = 9, .width = 52, .size = 14, .color = look.color, .align = TextAlign::Right});
    setHighlighted(false);
}

void TaskItem::setHighlighted(bool on) {
    highlight_->setVisible(on);
}

} // namespace korivan
