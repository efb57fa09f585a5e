/// The up-throws that are under way, by the object thrown.
#pragma once

#include "base/Callback.hpp"

#include <map>

namespace korivan {

class DisplayObject;
class MotionEffect;

class MotionTools {
public:
    Ref<MotionEffect> beginUpthrowEffect(const Ref<DisplayObject>& item, Callback<> onLanded);
    /// Stops the item's throw, if it has one, without calling back.
    void disposeEffectByItem(const DisplayObject& item);
    /// Stops every throw and takes what was thrown off the display.
    void abandonAll();

private:
    struct Throw {
        Ref<DisplayObject> item;
        Ref<MotionEffect> effect;
    };

    std::map<const DisplayObject*, Throw> throws_;
};

} // namespace korivan
