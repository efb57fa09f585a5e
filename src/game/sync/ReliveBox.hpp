/// The message box of the war scenes that relives the own role at its button or when its countdown ends.
#pragma once

#include "game/sync/SyncPart.hpp"

namespace korivan {

class Alert;
class Countdown;
struct ReliveOffer;

/// Nothing else closes it, not even a relive by another way; a later death replaces it.
class ReliveBox : public SyncPart {
public:
    ReliveBox();
    ~ReliveBox() override;

    void showForBattlefield();
    void showForGuildWar();
    void showForDemonTower();

private:
    void countDown(const ReliveOffer& offer);
    void showSecondsLeft(int seconds);
    void closeBox();
    void relive();

    const ReliveOffer* offer_ = nullptr;
    Weak<Alert> alert_;
    Ref<Countdown> countdown_;
};

} // namespace korivan
