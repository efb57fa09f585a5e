/// Explains how to find a master, and leads to the board that lists them.
#pragma once

#include "game/guide/view/MentoringHintView.hpp"

namespace korivan {

class GetMasterView : public MentoringHintView {
public:
    GetMasterView();

private:
    void onButton() override;
};

} // namespace korivan
