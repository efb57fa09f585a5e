/*
 * Passes a dropped icon through the drop rules in a fixed order and stops at the first that takes
 * it. Skill moves come first, then an icon container that can receive the drop, then the rules of
 * the source and last those of the target. The same list of registered objects serves to find that
 * container and to switch the panels' mouse handling during a drag.
 */
#include "game/shell/drop/OverPanelManage.hpp"

#include "game/shell/drop/IconDrop.hpp"
#include "game/shell/drop/dropTargets.hpp"
#include "ui/icons/IIconContainer.hpp"

namespace korivan {
namespace {

Ref<IIconContainer> receivingContainer(const std::vector<Weak<DisplayObject>>& registered,
                                       const IconDrop& drop) {
    // An icon under the pointer stands for the container it lies in; with any other parent there
    // is no fallback to the names.
    if (drop.dropObject.as<IIcon>()) {
        return drop.dropObject->parent().as<IIconContainer>();
    }
    if (drop.dropObject && !drop.dropObject.as<IIconContainer>()) {
        return nullptr;
    }
    // Without a drop object, or with a container as one, the first registered container of the
    // target's name is taken.
    for (const Weak<DisplayObject>& entry : registered) {
        if (const auto container = entry.lock().as<IIconContainer>();
            container && container->name() == drop.target) {
            return container;
        }
    }
    return nullptr;
}

} // namespace

void OverPanelManage::init() {
    Instances::provide<IDropPanels>(this);
}

void OverPanelManage::goodsMove(int id, std::string_view target, double x, double y, std::string_view source,
                                const Ref<DisplayObject>& dropObject) {
    const IconDrop drop{.id = id,
                        .target = std::string(target),
                        .source = std::string(source),
                        .point = {x, y},
                        .dropObject = dropObject};
    if (DropRules::moveMountSkill(drop) || DropRules::movePetSkill(drop)) {
        return;
    }
    if (const Ref<IIconContainer> container = receivingContainer(spriteArray, drop)) {
        DropRules::putInto(*container, drop);
    } else if (!DropRules::leaveSource(drop)) {
        DropRules::reachTarget(drop);
    }
}

void OverPanelManage::setMousechild(bool on) {
    mouseMode_ = on;
    std::erase_if(spriteArray, [](const Weak<DisplayObject>& entry) { return !entry; });
    for (const Weak<DisplayObject>& entry : spriteArray) {
        // Icon containers keep their own setting, so the icons inside them are not switched off
        // here.
        if (const auto panel = entry.lock().as<DisplayObjectContainer>();
            panel && !panel.as<IIconContainer>()) {
            panel->setMouseChildren(on);
        }
    }
    if (const IBagDropTarget* const bag = Instances::service<IBagDropTarget>()) {
        if (const Ref<DisplayObjectContainer> items = bag->itemLayer()) {
            items->setTouchable(on);
        }
    }
}

} // namespace korivan
