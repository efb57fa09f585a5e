/// One icon that has been let go, and the rules that say what follows from it.
#pragma once

#include "display/DisplayObject.hpp"

namespace korivan {

class GoodsInfo;
class IIconContainer;

struct IconDrop {
    int id = 0;
    /// Names of `OverPaneName`, or any other; empty for none.
    std::string target;
    std::string source;
    Point point;
    Ref<DisplayObject> dropObject;

    /// The icon stands for a skill or an action, whose ids have nothing to do with those of items.
    bool isSkillIcon() const;
    /// Empty unless the icon can stand for an item of the bag, and the bag holds one of that id.
    Ref<GoodsInfo> bagItem() const;
};

/// In the order in which the router tries them. Those with a result say whether they have taken the drop.
namespace DropRules {

bool moveMountSkill(const IconDrop& drop);
bool movePetSkill(const IconDrop& drop);
void putInto(IIconContainer& container, const IconDrop& drop);
/// For what is dragged out of the warehouse, a pet slot or an auto-fight list.
bool leaveSource(const IconDrop& drop);
/// An item that is let go over anything without a rule is thrown away.
void reachTarget(const IconDrop& drop);

} // namespace DropRules

} // namespace korivan
