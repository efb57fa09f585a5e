/// The button that teleports the role to one target of a quest.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class TaskTipVO;
class TaskVO;

class FlyShoesView : public Sprite {
public:
    /// Without `asPicture` it is a text button.
    FlyShoesView(const Ref<TaskVO>& quest, const Ref<TaskTipVO>& target, bool asPicture = true);

    void dispose() override;

private:
    void fly();

    Ref<TaskVO> quest_;
    Ref<TaskTipVO> target_;
};

} // namespace korivan
