/*
 * Stacks holders, each with a title over its content, and shifts those below the open one to make
 * room for it. A press on a title that is not selected goes to setSelected, which moves all
 * holders. addItem places holders as if none were open, so a caller sets btnHeight and itemsHeight
 * first, adds the items and then calls setSelected.
 */
#include "game/role/view/DynamicTitleListAccrordion.hpp"

#include "display/Shape.hpp"
#include "display/Tween.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kSlideSeconds = 0.2;
/// What an open item may take beyond `itemsHeight`.
constexpr double kTitleAllowance = 35;

} // namespace

DynamicTitleListAccrordion::DynamicTitleListAccrordion(double width, double height) {
    const auto clip = add<Shape>();
    clip->graphics().fillRect({0, 0, width, height});
    setMask(clip);
}

void DynamicTitleListAccrordion::addItem(const Ref<DynamicTitleItem>& title,
                                         const Ref<DisplayObject>& content) {
    const int index = static_cast<int>(items_.size());
    const auto holder = place<Sprite>(*this, 0, btnHeight * index);
    holder->addChild(content);
    // Added after the content, the title is drawn over it.
    holder->addChild(title);
    content->setY(btnHeight);
    content->setVisible(index == selectedIndex_);
    title->index = index;
    title->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, index] {
        if (index != selectedIndex_) {
            setSelected(index);
        }
    });
    items_.push_back({holder, title, content});
}

void DynamicTitleListAccrordion::removeAllItems() {
    for (; !items_.empty(); items_.pop_back()) {
        const Section& item = items_.back();
        item.title->destroy();
        item.title->removeEventListeners(this);
        removeChild(item.holder);
    }
    // With the index back at 0, the first item added next gets visible content.
    selectedIndex_ = 0;
}

void DynamicTitleListAccrordion::setSelected(int index, bool animated) {
    if (index < 0 || index >= std::ssize(items_)) {
        return;
    }
    selectedIndex_ = index;
    // The cap keeps a tall content from pushing the lower titles away: btnHeight 32 and
    // itemsHeight 225 allow at most 260, and a content of 225 takes 257.
    const double openHeight =
        std::min(btnHeight + items_[index].content->height(), itemsHeight + kTitleAllowance);
    for (const Section& item : items_) {
        const int position = item.title->index;
        item.title->setSelectd(position == index);
        item.content->setVisible(position == index);
        // With item 1 open, btnHeight 32 and openHeight 257, the holders stand at 0, 32, 289 and
        // 321.
        const double y = position <= index ? position * btnHeight : (position - 1) * btnHeight + openHeight;
        if (animated) {
            Tween::to(item.holder, kSlideSeconds, {.y = y});
        } else {
            // A slide still running from an earlier call would go on moving the holder after it is
            // set.
            Tween::killTweensOf(item.holder);
            item.holder->setY(y);
        }
    }
}

} // namespace korivan
