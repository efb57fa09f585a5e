/*
 * Fills a list with question titles and shows the matching answer as HTML text beside it. Titles
 * and answers come from two separate lists in FreshmanGurdeManager that are matched by index
 * alone, so both must keep the same order. The titles are read once, in the constructor, while an
 * answer is looked up at each pick.
 */
#include "game/guide/view/FreshmanGuideView.hpp"

#include "game/guide/FreshmanGurdeManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"

namespace korivan {
namespace {

constexpr Point kSize{580, 380};
constexpr Rect kList{14, 26, 210, 340};
constexpr Rect kAnswer{230, 26, 336, 340};
constexpr double kPadding = 12;
constexpr double kBarRoom = 14;
constexpr double kRowHeight = 37;

} // namespace

FreshmanGuideView::FreshmanGuideView() {
    setName("freshmanGuideView");
    setSize(kSize.x, kSize.y);
    setImageTitle("_txtfadian");

    bookMarks_ = place<CustomList>(*this, kList.x, kList.y);
    bookMarks_->setSize(kList.width, kList.height);
    bookMarks_->setRowHeight(kRowHeight);
    for (const std::string& question : FreshmanGurdeManager::getInstance().titleList) {
        bookMarks_->addItem({question});
    }
    bookMarks_->addEventListener(ListEvent::ITEM_CLICK, this,
                                 [this](const ListEvent& pick) { showAnswer(pick.index); });

    placeSymbol(*this, "commonBg1", kAnswer.x, kAnswer.y, kAnswer.width, kAnswer.height);
    // The text is 336 - 2 * 12 - 14 = 298 wide, which leaves kBarRoom free at its right.
    answer_ =
        place<CustomUIScrollBar>(*this, kAnswer.x + kPadding, kAnswer.y + kPadding,
                                 kAnswer.width - 2 * kPadding - kBarRoom, kAnswer.height - 2 * kPadding);
    answer_->setTextFormat(
        {.font = "Times New Roman", .size = 12, .color = 0xFFFFFF, .indent = 30, .leading = 10});
    answer_->setTxtSelectable(false);
    answer_->setMultiline(true);
    answer_->setCondenseWhite(true);
}

void FreshmanGuideView::setIsPop(bool shown) {
    if (shown) {
        // The answer is set explicitly here, so that it does not depend on the selection raising a
        // click.
        bookMarks_->setSelectedIndex(0);
        showAnswer(0);
    }
    PopContainer::setIsPop(shown);
}

void FreshmanGuideView::showAnswer(int index) {
    const std::vector<std::string>& answers = FreshmanGurdeManager::getInstance().contentList;
    // An index without an answer clears the text, which also covers opening the window with an
    // empty list.
    answer_->setHtmlText(index >= 0 && index < std::ssize(answers) ? answers[index] : "");
}

} // namespace korivan
