/// A helping tool of the quiz: its name, what it does, and a row of its uses, spent ones dark.
#pragma once

#include "ui/controls/Button.hpp"

namespace korivan {

class AnswerButton : public Button {
public:
    static constexpr int kUses = 3;

    /// 1 the star, 2 the eye, 3 the glass.
    explicit AnswerButton(int type);

    /// Counts outside 0 to 3 are kept within them.
    void update(int type, int able, int disable);
    /// Moves one use from left to spent.
    void spendOne() { update(type, able - 1, disable + 1); }

    int type;
    int able = kUses;
    int disable = 0;

private:
    Ref<Sprite> icons_;
};

} // namespace korivan
