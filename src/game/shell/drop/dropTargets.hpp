/// What the drop router needs of the features whose windows take drops. Each supplies its interface with
/// `Instances::provide` when it builds that window; until then such a drop does nothing.
#pragma once

#include "base/Ref.hpp"

#include <cstdint>
#include <optional>

namespace korivan {

class DisplayObjectContainer;
class GoodsInfo;

class IBagDropTarget {
public:
    virtual ~IBagDropTarget() = default;
    /// From 0; items can be rearranged on the first tab only.
    virtual int selectedTab() const = 0;
    /// From 1.
    virtual int thePage() const = 0;
    /// The layer that holds the item icons.
    virtual Ref<DisplayObjectContainer> itemLayer() const = 0;
};

class IShortcutDropTarget {
public:
    // The kinds of entry.
    static constexpr int kItem = 1;
    static constexpr int kSkill = 2;
    static constexpr int kAction = 3;

    virtual ~IShortcutDropTarget() = default;
    /// The page that the bar shows, from 0.
    virtual int currIndex() const = 0;
    /// Fills a slot and tells the server. `id` is that of a bag item, a skill or an action.
    virtual void addItem(int slot, int kind, int id) = 0;
};

class IComposeDropTarget {
public:
    virtual ~IComposeDropTarget() = default;
    /// Offers a bag item to slot 1 or 2 of the equipment compose window.
    virtual void addItem(const Ref<GoodsInfo>& item, int slot) = 0;
};

class IPetDropTarget {
public:
    enum class Slot : std::uint8_t { BlendHigh, BlendLow, Upgrade };

    virtual ~IPetDropTarget() = default;
    /// No id, or that of no own pet, empties the slot.
    virtual void setPet(Slot slot, std::optional<int> petId) = 0;
};

} // namespace korivan
