#include "game/scene/world/ElementLayer.hpp"

#include "game/actors/Player.hpp"
#include "game/map/TileUtil.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace korivan {
namespace {

bool isDoubleCultivating(const IElement& element) {
    return element.type() == ElementType::kPlayer && static_cast<const Player&>(element).isCanCultivation;
}

} // namespace

bool ElementLayer::addElement(const Ref<IElement>& element) {
    if (holds(*element)) {
        return false;
    }
    elements_.push_back(element);
    addChild(element);
    markDepthChanged();
    return true;
}

void ElementLayer::bringToTop(const Ref<IElement>& element) {
    if (!addElement(element)) {
        std::erase(elements_, element);
        elements_.push_back(element);
        setChildIndex(element, numChildren() - 1);
    }
}

void ElementLayer::removeChild(const Ref<DisplayObject>& child) {
    if (child && holds(*child)) {
        const Ref<DisplayObject> removed = child;
        std::erase(elements_, removed);
        Sprite::removeChild(removed);
    }
}

void ElementLayer::removeAllElements() {
    elements_.clear();
    removeChildren();
    isDepthChanged_ = false;
}

std::vector<Ref<IElement>> ElementLayer::underPointer() const {
    std::vector<Ref<IElement>> hit;
    for (const Ref<IElement>& element : frontToBack()) {
        if (element->isInteractive() && element->isHit()) {
            hit.push_back(element);
        }
    }
    // Those in front that are clear there are passed over for the first that shows a pixel; a thing that
    // cannot tell stops the search, and keeps the tap as the front one.
    for (auto shown = hit.begin(); shown != hit.end(); ++shown) {
        const std::optional<bool> drawn = (*shown)->isPointerOnDrawnPixel();
        if (drawn != false) {
            if (drawn == true) {
                std::rotate(hit.begin(), shown, std::next(shown));
            }
            break;
        }
    }
    return hit;
}

void ElementLayer::sortByDepth() {
    if (!std::exchange(isDepthChanged_, false)) {
        return;
    }
    // From the order shown, so that neighbours of equal depth do not change places.
    for (int index = 0; index < numChildren(); ++index) {
        elements_[static_cast<std::size_t>(index)] = static_cast<IElement*>(getChildAt(index).get());
    }
    std::ranges::stable_sort(elements_, {}, [](const Ref<IElement>& element) { return element->ez(); });
    doubleCultivationPlayerSort();
    showInListOrder();
    std::ranges::stable_partition(
        elements_, [](const Ref<IElement>& element) { return element->type() != ElementType::kNpc; });
}

/// Of two partners side by side, the one on the even column goes behind.
void ElementLayer::doubleCultivationPlayerSort() {
    for (std::size_t index = elements_.size(); index > 1; --index) {
        Ref<IElement>& front = elements_[index - 1];
        Ref<IElement>& behind = elements_[index - 2];
        if (isDoubleCultivating(*front) && isDoubleCultivating(*behind) && front->ez() == behind->ez() &&
            TileUtil::changeXToTile(front->x()) % 2 == 0) {
            std::swap(front, behind);
        }
    }
}

/// By swaps, so that the cost stays in proportion to the crowd.
void ElementLayer::showInListOrder() {
    std::unordered_map<const DisplayObject*, int> wantedIndex;
    wantedIndex.reserve(elements_.size());
    for (const Ref<IElement>& element : elements_) {
        wantedIndex.emplace(element.get(), static_cast<int>(wantedIndex.size()));
    }
    for (int index = 0; index < numChildren();) {
        const int wanted = wantedIndex.at(getChildAt(index).get());
        if (wanted == index) {
            ++index;
        } else {
            swapChildrenAt(index, wanted);
        }
    }
}

} // namespace korivan
