/// A mark on a minimap, centred on its origin.
#pragma once

#include "display/Sprite.hpp"

#include <variant>
#include <vector>

namespace korivan {

class ExitVo;
class MonsterVo;
class NPCVo;
class PlayerBaseVo;
class TeamUserVO;

/// It takes no input itself: the minimap asks each mark whether a tap has hit it.
class SmallElement : public Sprite {
public:
    using Record = std::variant<Ref<ExitVo>, Ref<NPCVo>, Ref<MonsterVo>, Ref<PlayerBaseVo>, Ref<TeamUserVO>>;

    /// Exits and NPCs show their names. `flag` gives an NPC its second look.
    explicit SmallElement(Record record, bool flag = false);

    /// The pointer is within a finger's reach of it.
    bool isHit() const;
    /// The top left corner of the record's present tile, in scene pixels.
    Point scenePixel() const;
    /// What a mark's name must keep clear of: the other marks, and the names placed before it.
    struct Taken {
        Rect bounds;
        const SmallElement* owner = nullptr;
        /// The mark itself, whose reach a name keeps out of as well.
        bool isMark = false;
    };
    /// The mark's own picture, in its parent's space.
    Rect markBounds() const;
    /// Puts the name below, above, right or left of the mark, the first of these that lies inside a view of
    /// that size and clear of what is taken, and out of the reach of the other marks, so that a tap on a name
    /// never takes another mark, and takes its place; where none is clear the name is hidden.
    void fitName(Point viewSize, std::vector<Taken>& taken);

    /// The record if it is a `T`, or empty.
    template <class T>
    Ref<T> dataAs() const {
        const auto* const record = std::get_if<Ref<T>>(&data);
        return record != nullptr ? *record : nullptr;
    }

    const Record data;

private:
    std::string symbol(bool flag) const;
    void showName(const std::string& name, std::uint32_t color);

    Ref<DisplayObject> mark_;
    Ref<DisplayObject> name_;
};

} // namespace korivan
