/// The rules of the guild war: sign-up, entry and rewards.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class BattlegroundDescriptionView : public PopContainer {
public:
    BattlegroundDescriptionView();

    void setIsPop(bool shown) override;
};

} // namespace korivan
