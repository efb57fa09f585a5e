/// What the player has selected, locked and is pointing at.
#pragma once

#include "game/scene/SceneParts.hpp"

namespace korivan {

class IElement;

class SceneTargets final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// The selected element, which the role acts on when it comes to rest.
    Ref<IElement> clickTarget() const { return clickTarget_; }
    /// The click target while the role is not to attack it by itself; else empty.
    Ref<IElement> lockTarget() const { return isLocked_ ? clickTarget_ : nullptr; }

    void setClickTarget(const Ref<IElement>& element);
    void cancelClickTarget();
    void setLockTarget(const Ref<IElement>& element);
    void cancelLockTarget() { isLocked_ = false; }
    /// Locks another player or a monster and opens its panel, as a tap or the cycle key does.
    void lockAndShow(const Ref<IElement>& fighter);
    /// Shows or hides the bar of a click target that is gathered; hiding breaks a gathering off.
    void setCollectState(bool on);

    /// Finds what is under the pointer, lights it and chooses the cursor.
    void updateHover();

    /// The element is dead or gone: it is no target any more.
    void forget(const IElement& element);
    /// Drops every target without announcing it.
    void forgetAll();

protected:
    void init() override;

private:
    void onRollOut();
    void clearHover();
    void setMoveElement(const Ref<IElement>& element);

    Ref<IElement> clickTarget_;
    bool isLocked_ = false;
    Ref<IElement> hovered_;
    bool isPointerOverElements_ = false;
};

} // namespace korivan
