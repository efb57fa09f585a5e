/// Tells the defender who challenges them and lets them fight in person or leave it to the system, which
/// it chooses by itself after ten seconds.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;

class ArenaReceiveChallengeView : public PopContainer {
public:
    static constexpr int kSeconds = 10;

    ArenaReceiveChallengeView();

    /// Shows `ArenaManager::currChallenger` with ten seconds left.
    void show();
    void setIsPop(bool shown) override;

private:
    void writeText();
    void tick();
    void choose(int way);

    Ref<CustomTextfield> text_;
    int seconds_ = kSeconds;
};

} // namespace korivan
