/*
 * Stacks one holder per item, each with a button at its top and the optional content below it, and
 * shifts the holders after the open one by that item's height. A tap goes through setSelected,
 * which recolours the buttons, moves the holders, swaps the visible content and then sends
 * ACCORDION_CHANGE. list_ and btnArray_ run in parallel, and each button's index must equal its
 * place in both.
 */
#include "game/workshop/view/ShortAccordion.hpp"

#include "display/Shape.hpp"
#include "display/Tween.hpp"
#include "game/workshop/view/ComposeFormulaList.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan {
namespace {

constexpr double kButtonX = 32;
constexpr double kButtonWidth = 180;
constexpr double kSlideSeconds = 0.2;
constexpr std::uint32_t kNormalText = 0xFFFFFF;
constexpr std::uint32_t kOpenText = 0xFFF4AD;

} // namespace

ShortAccordion::ShortAccordion(double width, double height, int buttonStyle, bool animated)
    : width_(width), height_(height), buttonStyle_(buttonStyle), moveTween_(animated) {
    items_ = add<Sprite>();
    // The mask cuts the column to width_ by height_, so items pushed past the bottom edge are
    // hidden instead of drawn outside.
    auto mask = add<Shape>();
    mask->graphics().beginFill(0x000000);
    mask->graphics().drawRect(0, 0, width_, height_);
    mask->graphics().endFill();
    items_->setMask(mask);
}

void ShortAccordion::addItem(std::string_view label, const Ref<DisplayObject>& content) {
    auto holder = items_->add<Sprite>();
    auto button = holder->add<CustomButton>(buttonStyle_, "", kButtonWidth, btnHeight);
    button->move(kButtonX, 0);
    button->setLabel(std::string(label));
    button->setTextColor(kNormalText);
    const int index = static_cast<int>(list_.size());
    button->index = index;
    // The button holds this handler, so a strong reference here would keep the button alive for
    // good. The index is read at tap time because removeItemAt renumbers the buttons. A tap on the
    // open item does nothing.
    button->addEventListener(MouseEvent::CLICK, this, [this, weak = Weak<CustomButton>(button)] {
        const Ref<CustomButton> tapped = weak.lock();
        if (tapped && tapped->index != selectedIndex_) {
            setSelected(tapped->index, moveTween_);
        }
    });
    btnArray_.push_back(button);
    if (content) {
        content->move(0, btnHeight);
        content->setVisible(false);
        holder->addChild(content);
    }
    list_.push_back({holder, content});
    // Index 0 counts as open from the start, so the first item's content shows without setSelected
    // and without an ACCORDION_CHANGE.
    if (selectedIndex_ == 0 && list_.front().content) {
        list_.front().content->setVisible(true);
    }
    // Later items start below the open one. With item 0 open at a height of 132 and buttons of 32,
    // item 1 lies at 132 and item 2 at 164.
    for (std::size_t each = static_cast<std::size_t>(selectedIndex_) + 1; each < list_.size(); ++each) {
        list_[each].holder->setY(static_cast<double>(each - 1) * btnHeight + openHeight(selectedIndex_));
    }
}

Ref<DisplayObject> ShortAccordion::getItemDO(int index) const {
    return index >= 0 && index < std::ssize(list_) ? list_[static_cast<std::size_t>(index)].content : nullptr;
}

// A formula list reports its room through curHeight, visible or not. Other content counts through
// the measured height of its holder, and only while visible; otherwise the item takes just its
// button.
double ShortAccordion::openHeight(int index) const {
    if (index < 0 || index >= std::ssize(list_)) {
        return btnHeight;
    }
    const Item& item = list_[static_cast<std::size_t>(index)];
    if (const auto formulas = item.content.as<ComposeFormulaList>();
        formulas && formulas->name() == kFormulaList) {
        return formulas->curHeight + btnHeight;
    }
    return item.content && item.content->visible() ? item.holder->height() : btnHeight;
}

void ShortAccordion::moveHolder(const Ref<Sprite>& holder, double y, bool animated) {
    if (animated) {
        Tween::to(holder, kSlideSeconds, {.y = y});
    } else {
        // A slide still running would go on writing y after the jump, so it is stopped first.
        Tween::killTweensOf(holder);
        holder->setY(y);
    }
}

void ShortAccordion::setSelected(int index, bool animated) {
    if (list_.empty()) {
        return;
    }
    // Runs before the range check, so an index such as -1 clears the highlight and leaves the open
    // item as it is.
    setSelectedBtnColor(index);
    if (index < 0 || index >= std::ssize(list_)) {
        return;
    }
    const double open = openHeight(index);
    // Holders up to the lower of the old and new index keep their place, so only those after it
    // may slide. With index 1 open at 100 and buttons of 32, the holders lie at 0, 32, 132 and
    // 164.
    const int earlier = std::min(selectedIndex_, index);
    for (int each = 0; each < std::ssize(list_); ++each) {
        const double y = each <= index ? each * btnHeight : (each - 1) * btnHeight + open;
        const Ref<Sprite>& holder = list_[static_cast<std::size_t>(each)].holder;
        if (each > earlier) {
            moveHolder(holder, y, animated);
        } else {
            holder->setY(y);
        }
    }
    // The old content is hidden before the new is shown, so choosing the open item again leaves it
    // visible. The check covers a selectedIndex_ that removals have left past the end.
    if (selectedIndex_ < std::ssize(list_)) {
        if (const Ref<DisplayObject>& old = list_[static_cast<std::size_t>(selectedIndex_)].content) {
            old->setVisible(false);
        }
    }
    selectedIndex_ = index;
    if (const Ref<DisplayObject>& shown = list_[static_cast<std::size_t>(index)].content) {
        shown->setVisible(true);
    }
    dispatchEvent(ACCORDION_CHANGE, int{index});
}

void ShortAccordion::setSelectedBtnColor(int index) {
    if (colouredIndex_ >= 0 && colouredIndex_ < std::ssize(btnArray_)) {
        btnArray_[static_cast<std::size_t>(colouredIndex_)]->setTextColor(kNormalText);
    }
    colouredIndex_ = -1;
    if (index >= 0 && index < std::ssize(btnArray_)) {
        btnArray_[static_cast<std::size_t>(index)]->setTextColor(kOpenText);
        colouredIndex_ = index;
    }
}

void ShortAccordion::updateBtnLabel(int index, std::string_view label) {
    if (index >= 0 && index < std::ssize(btnArray_)) {
        btnArray_[static_cast<std::size_t>(index)]->setLabel(std::string(label));
    }
}

// The tween and the listeners go before the holder is dropped, while the index still finds them.
// The buttons behind the gap are then renumbered, because their handlers select by that number.
void ShortAccordion::removeItemAt(int index) {
    if (index < 0 || index >= std::ssize(list_)) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    Tween::killTweensOf(list_[at].holder);
    btnArray_[at]->removeEventListeners(this);
    list_[at].holder->removeFromParent();
    list_.erase(list_.begin() + index);
    btnArray_.erase(btnArray_.begin() + index);
    for (std::size_t each = at; each < btnArray_.size(); ++each) {
        btnArray_[each]->index = static_cast<int>(each);
    }
}

void ShortAccordion::removeAllItems() {
    // Going from the back, no button is left behind the gap to renumber.
    for (int index = static_cast<int>(list_.size()) - 1; index >= 0; --index) {
        removeItemAt(index);
    }
    btnArray_.clear();
    selectedIndex_ = 0;
    colouredIndex_ = -1;
}

} // namespace korivan
