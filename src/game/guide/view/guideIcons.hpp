/// The item icons of the guide's windows and of the gift layer.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"
#include <string>

namespace korivan {

class DisplayObjectContainer;
class IItemIcon;

inline constexpr double kItemSlotSide = 40;

/// Puts an item picture into the slot whose corner is at `slot`. A large picture is shrunk to fit.
Ref<IItemIcon> addSlotPicture(DisplayObjectContainer& parent, Point slot, int pictureId,
                              const std::string& tips = {});
/// The same for a template, with its count and its basic tooltip. It adds nothing for an unknown template.
Ref<IItemIcon> addSlotItem(DisplayObjectContainer& parent, Point slot, int typeId, int count = 1);

/// A picture that works as a button.
Ref<IItemIcon> addGiftLayerIcon(int pictureId, const std::string& name, const std::string& tips = {});
/// Takes the icon, if there is one, off the screen, disposes it and forgets it.
void dropIcon(Ref<IItemIcon>& icon);

} // namespace korivan
