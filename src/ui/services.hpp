/// What the kit needs of the game above it. The game supplies each with `Instances::provide`; until it has,
/// the kit goes without.
#pragma once

#include "base/Callback.hpp"
#include "base/Ref.hpp"

#include <optional>
#include <string>

namespace korivan {

class DisplayObject;
class InteractiveObject;

/// The tooltip of one object, opened by a tap on it.
class ITipHelper {
public:
    virtual ~ITipHelper() = default;

    /// Attaches to the target, which it must not keep alive. With an empty text a tap opens nothing.
    virtual void setToolTips(const Ref<InteractiveObject>& target, const std::string& text,
                             const Ref<DisplayObject>& picture = {}) = 0;
    /// Replaces the parts that are given.
    virtual void setTips(const std::optional<std::string>& text,
                         const std::optional<std::string>& secondText = {},
                         const Ref<DisplayObject>& picture = {},
                         const Ref<DisplayObject>& secondPicture = {}) = 0;
    virtual void playTips() = 0;
    virtual void stopToolTips() = 0;
    virtual void clearFunction() = 0;
    virtual void dispose() = 0;
};

class ITooltipService {
public:
    virtual ~ITooltipService() = default;

    virtual Ref<ITipHelper> createTipHelper() = 0;
    /// Closes the open tooltip.
    virtual void cancelTip() = 0;
};

/// Marks an object that opens a tooltip of its own, so that a tap on it in a window does not close that.
class IShowsOwnTooltip {
public:
    virtual ~IShowsOwnTooltip() = default;
};

/// The item catalogue, as far as an item's icon needs it.
class IItemCatalogue {
public:
    virtual ~IItemCatalogue() = default;

    /// The picture for an item's tooltip; empty unless the template is known and is equipment.
    virtual Ref<DisplayObject> equipTooltipPicture(int itemId, int templateId) = 0;
    /// The address of a template's picture.
    virtual std::string itemPictureUrl(int templateId) = 0;
    /// A template's tooltip; empty when the template is unknown.
    virtual std::string itemTips(int templateId) = 0;
    /// Whether the template is known and is equipment, whose tooltip shows its full details.
    virtual bool isEquipment(int templateId) = 0;
    /// A piece of equipment's full details as far as they have come; the rest is asked for.
    virtual std::string equipDetails(int templateId) = 0;
    /// The picture beside those details.
    virtual Ref<DisplayObject> equipDetailsPicture(int templateId) = 0;
    /// `arrived` hears the template of each piece of equipment whose details have come, until
    /// `stopEquipDetails`. It does not keep the receiver alive.
    virtual void listenForEquipDetails(Object& receiver, Callback<int> arrived) = 0;
    virtual void stopEquipDetails(const Object& receiver) = 0;
};

/// The panels that take dropped icons.
class IDropPanels {
public:
    virtual ~IDropPanels() = default;

    /// Off for the length of a drag gesture.
    virtual void setMousechild(bool on) = 0;
};

} // namespace korivan
