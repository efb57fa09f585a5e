/// The bouts of one bracket match: who won each of up to three turns, and the score.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class CustomTextfield;
class FriendHead;
struct SCMD45119;

class BattleFieldView : public PopContainer {
public:
    BattleFieldView();
    ~BattleFieldView() override;

private:
    struct Row {
        Ref<CustomTextfield> label;
        Ref<CustomTextfield> winner;
        Ref<CustomTextfield> mark;
    };
    void onHistory(const SCMD45119& reply);

    std::array<Ref<FriendHead>, 2> heads_;
    std::array<Ref<CustomTextfield>, 2> names_;
    std::array<Ref<CustomTextfield>, 2> servers_;
    std::array<Ref<CustomTextfield>, 2> scores_;
    std::array<Row, 3> rows_;
};

} // namespace korivan
