/*
 * Shows a chapter's name and title, joined by two spaces, over a plate; updateTitle looks them up
 * by the chapter's key.
 */
#include "game/dungeons/view/SingleTitle.hpp"

#include "game/dungeons/SingleCopyModel.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

// The text box starts at x 0 and centres its line, so this width puts the middle of the title at
// 180.
constexpr double kWidth = 360;

} // namespace

SingleTitle::SingleTitle() {
    setName("singleTitle");
    setTouchable(false);
    placeSymbol(*this, "SingleCopyTitleBg");
    text_ = addLabel(*this, "Korivan传说",
                     {.x = 0,
                      .y = 14,
                      .width = kWidth,
                      .size = 26,
                      .color = 0xFFE931,
                      .align = TextAlign::Center,
                      .bold = true});
}

SingleTitle::~SingleTitle() = default;

void SingleTitle::updateTitle(int key) {
    if (const SingleCopyVo* chapter = SingleCopyModel::getInstance().chapterOf(key)) {
        text_->setText(chapter->chapter + "  " + chapter->title);
    }
}

} // namespace korivan
