/// Which of two objects on the display tree is drawn over the other.
#pragma once

namespace korivan {

class DisplayObject;

/// Whether `object` is drawn in front of `other`: it, or the branch that holds it, comes later among the
/// children of the first container that holds both. An object is not in front of what holds it, nor of what
/// it holds.
bool drawnInFrontOf(const DisplayObject& object, const DisplayObject& other);

} // namespace korivan
