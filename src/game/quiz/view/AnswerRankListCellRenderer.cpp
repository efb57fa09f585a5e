/*
 * Paints a ranking row with a fill under the pointer and a yellow frame when it is chosen. New
 * data, a selection and a pointer move all end in paint, which works from the two flags and the
 * row's record, so they may come in any order.
 */
#include "game/quiz/view/AnswerRankListCellRenderer.hpp"

#include "base/text.hpp"
#include "display/Shape.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::uint32_t kHighlight = 0x2E5662;
constexpr std::uint32_t kChosen = 0xFFFF00;
constexpr std::uint32_t kPlain = 0xFFFFFF;
constexpr int kColumns = 3;

} // namespace

AnswerRankListCellRenderer::AnswerRankListCellRenderer() {
    setName("answerRankRow");
    placeSymbol(*this, "GuildCommonListBg", 0, kHeight - 2, kWidth, 0);
    over_ = add<Shape>();
    over_->graphics().beginFill(kHighlight, 1);
    over_->graphics().drawRect(0, 0, kWidth, kHeight);
    over_->graphics().endFill();
    over_->setVisible(false);
    frame_ = add<Shape>();
    frame_->graphics().lineStyle(1, kChosen);
    // One less each way keeps the right and bottom lines within the row.
    frame_->graphics().drawRect(0, 0, kWidth - 1, kHeight - 1);
    frame_->setVisible(false);
    setColumns({70, 45, 50}, 13);
    addEventListener(MouseEvent::ROLL_OVER, this, [this] {
        pointerOver_ = true;
        paint();
    });
    addEventListener(MouseEvent::ROLL_OUT, this, [this] {
        pointerOver_ = false;
        paint();
    });
}

// The argument is not needed, as paint fetches the same row through record().
void AnswerRankListCellRenderer::show(const AnswerListVo& /*row*/) {
    paint();
}

void AnswerRankListCellRenderer::setSelected(bool selected) {
    chosen_ = selected;
    paint();
}

void AnswerRankListCellRenderer::paint() {
    // A chosen row shows its frame alone, even under the pointer.
    over_->setVisible(pointerOver_ && !chosen_);
    frame_->setVisible(chosen_);
    // The pointer or a selection can reach a row that holds no data; its marks change, but there
    // is no record to read for the cells.
    if (!data().data.has_value()) {
        return;
    }
    const AnswerListVo& row = record();
    // The cells are set as HTML, so a name with a character such as < must be escaped to appear as
    // the player wrote it.
    const std::string cells[] = {text::escapeMarkup(row.name), text::escapeMarkup(row.realm),
                                 std::to_string(row.score)};
    for (int i = 0; i < kColumns; ++i) {
        column(i)->setColor(chosen_ ? kChosen : kPlain);
        column(i)->setHtmlText(cells[i]);
    }
}

} // namespace korivan
