/// The arena's full-screen lobby on the arena layer: the own standing, the reward of the rank, the
/// countdowns, the challenges left, five challenger cards and the latest battle reports.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/Closable.hpp"

namespace korivan {

class ArenaChallengersView;
class CustomButton;
class CustomCheckBox;
class CustomNumber;
class CustomTextfield;
class MovieClip;
class TextField;
struct TextEvent;

/// Built at each opening and torn down at each closing.
class ArenaXMB : public Sprite, public Closable {
public:
    ArenaXMB();
    ~ArenaXMB() override;

    bool isPop() const { return isPop_; }
    void setIsPop(bool shown);

    void updataBattleFieldReport();
    /// Passed over while the lobby is closed.
    void onChangeRemianderNumHandler();
    /// The lobby shows nothing of the gift's state.
    void setGiftInfoByRanking() {}
    /// The next settlement, shown at the next tick.
    void resetGiftBoxGetTime(int seconds);
    ArenaChallengersView& challengersView();

    void dispose() override;

private:
    void build();
    void layout();
    void fillOwnInfo();
    void showVip();
    void showCoolDown();
    void showSettlement(bool claimable);
    void tick();
    void onReportLink(const TextEvent& event);
    void openMoreRanks();
    void clearCoolDown();
    void buyChallenge();
    void endGuide();

    bool isPop_ = false;
    bool scaled_ = false;
    Ref<MovieClip> art_;
    Ref<DisplayObjectContainer> info_;
    Ref<DisplayObjectContainer> reward_;
    Ref<MovieClip> vip_;
    Ref<TextField> name_;
    Ref<TextField> fightLabel_;
    Ref<TextField> streak_;
    Ref<TextField> rankLabel_;
    Ref<TextField> settlement_;
    Ref<TextField> challenges_;
    Ref<TextField> rewardText_;
    Ref<TextField> coolDown_;
    Ref<CustomNumber> rank_;
    Ref<CustomNumber> fighting_;
    Ref<CustomButton> add_;
    Ref<CustomButton> clear_;
    Ref<CustomCheckBox> autoFight_;
    Ref<CustomTextfield> reports_;
    Ref<DisplayObject> close_;
    Ref<DisplayObject> title_;
    Ref<ArenaChallengersView> challengers_;
};

} // namespace korivan
