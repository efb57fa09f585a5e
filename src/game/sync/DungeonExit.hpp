/// The ways out of a dungeon: the leave button, an NPC's answer, and the countdown once it is cleared.
#pragma once

#include "game/sync/SyncPart.hpp"

namespace korivan {

class Countdown;
class DisplayObject;
class FBLeaveView;

class DungeonExit : public SyncPart {
public:
    DungeonExit();
    ~DungeonExit() override;

    /// Shows or removes the leave button, as the current scene asks.
    void showButtonIfDungeon();
    /// Built on first use.
    FBLeaveView& prompt();

protected:
    void init() override;

private:
    void buildButton();
    void placeButton();
    void askToLeave();
    void onCleared();
    void stopCountdown();
    void leave(int dungeonId);

    Ref<DisplayObject> exitFBbtn_;
    Ref<FBLeaveView> prompt_;
    Ref<Countdown> countdown_;
    /// Kept apart from the prompt's, which is forgotten when something closes all windows.
    int clearedId_ = 0;
};

} // namespace korivan
