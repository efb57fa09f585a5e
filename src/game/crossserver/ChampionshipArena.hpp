/// The championship's arena: both fighters on the duel bar, the ready countdown before a bout, and the bout's
/// result.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class BattleCommonValueBar;
class BitmapMovieClip;
class DisplayObject;
class Countdown;
class PlayerBaseVo;
struct CacheEvent;
struct SCMD20001;
struct SCMD45104;
struct SCMD45106;

class ChampionshipArena : public Object {
public:
    static constexpr int kReadySeconds = 6;
    static constexpr int kBoutSeconds = 99;

    ChampionshipArena();
    ~ChampionshipArena() override;

    void listenToResults();
    void listenToAttacks();
    /// Leaving the arena: closes the bar and the result, and forgets both fighters.
    void tearDown();

    const Ref<PlayerBaseVo>& opponent() const { return opponent_; }
    const Ref<PlayerBaseVo>& secondFighter() const { return secondFighter_; }
    bool isReady() const;
    const Ref<BattleCommonValueBar>& duelBar() const { return bar_; }
    /// The panel whose lines the banner of the ready countdown leaves in sight.
    void keepReadyClearOf(const Ref<DisplayObject>& panel) { panel_ = panel; }

private:
    BattleCommonValueBar& bar();
    void onAddPlayer(const Ref<PlayerBaseVo>& player);
    void faceOpponent();
    void watchTwoFighters();
    void listenToFighters(const Ref<PlayerBaseVo>& ownSide, bool on);
    void onOwnSide(const PlayerBaseVo& record);
    void onOpponentHp();
    void onAttack(const SCMD20001& broadcast);
    void onSelectionResult(const SCMD45104& result);
    void onKnockoutResult(const SCMD45106& result);
    template <class Result>
    void showResult(int kind, const Result& result);
    void startReady();
    void onReadyLoaded(const CacheEvent& event);
    void playReady();
    void placeReady();
    void onReadyTick();
    void endReady();

    Ref<PlayerBaseVo> opponent_;
    Ref<PlayerBaseVo> secondFighter_;
    /// The record whose changes drive the own half: the own role's, or the second fighter's.
    Ref<PlayerBaseVo> ownSide_;
    Ref<BattleCommonValueBar> bar_;
    Ref<BitmapMovieClip> ready_;
    Weak<DisplayObject> panel_;
    Ref<Countdown> readyTick_;
    int readyCounter_ = kReadySeconds;
    bool barShown_ = false;
};

} // namespace korivan
