/// Explains how to take apprentices, and registers the role as a master.
#pragma once

#include "game/guide/view/MentoringHintView.hpp"

namespace korivan {

class GetPrenticeView : public MentoringHintView {
public:
    GetPrenticeView();

private:
    void onButton() override;
};

} // namespace korivan
