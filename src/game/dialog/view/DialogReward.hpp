/// The reward of a quest as the dialog window shows it: the amounts, and below them the items.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class TaskVO;

class DialogReward : public Sprite {
public:
    void show(const TaskVO& quest);
    void clear();
};

} // namespace korivan
