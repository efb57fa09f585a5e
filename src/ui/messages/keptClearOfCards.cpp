/*
 * Keeps one shared list of weak references, which marking a panel prunes and extends, and which
 * the query reads without changing.
 */
#include "ui/messages/keptClearOfCards.hpp"

#include "base/Instances.hpp"
#include "display/DisplayObject.hpp"

#include <algorithm>

namespace korivan {
namespace {

struct KeptClear : Object, Single<KeptClear> {
    std::vector<Weak<DisplayObject>> panels;
};

} // namespace

void keepCardsClearOf(const Ref<DisplayObject>& panel) {
    std::vector<Weak<DisplayObject>>& panels = KeptClear::getInstance().panels;
    // Dropping the panel's own earlier entry too keeps a panel marked twice from giving its area
    // twice.
    std::erase_if(panels,
                  [&](const Weak<DisplayObject>& each) { return !each.lock() || each.get() == panel.get(); });
    if (panel) {
        panels.emplace_back(panel);
    }
}

std::vector<Rect> areasKeptClearOfCards() {
    std::vector<Rect> areas;
    // Asking before anything was marked gives an empty list and creates nothing.
    const KeptClear* const kept = KeptClear::existing();
    if (kept == nullptr) {
        return areas;
    }
    for (const Weak<DisplayObject>& each : kept->panels) {
        const Ref<DisplayObject> panel = each.lock();
        if (panel && panel->isShown() && panel->isOnStage()) {
            areas.push_back(panel->stageBounds());
        }
    }
    return areas;
}

} // namespace korivan
