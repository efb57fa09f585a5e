/// One quest in the dialog window: its mark, its name, and what can be done about it here.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

struct TaskNodeVo;

class TaskItem : public Sprite {
public:
    static constexpr double kWidth = 282;
    static constexpr double kHeight = 38;

    explicit TaskItem(const TaskNodeVo& quest);

    void setHighlighted(bool on);

    const int id;
    const int state;

private:
    Ref<DisplayObject> highlight_;
};

} // namespace korivan
