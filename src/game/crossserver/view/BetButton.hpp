/// A button on one match of the championship bracket: bet (kind 1), history (kind 2) or watch (kind 3).
#pragma once

#include "display/Sprite.hpp"
#include "game/crossserver/championship.hpp"

#include <string>

namespace korivan {

class MovieClip;

class BetButton : public Sprite {
public:
    static constexpr int kBet = 1;
    static constexpr int kHistory = 2;
    static constexpr int kWatch = 3;
    static constexpr double kSize = 20;

    BetButton(double x, double y, int kind);

    /// Hands a bet or watch button one player of its match.
    void setData(const BracketEntry& entry);
    /// The same for a history button.
    void setDataBattle(const BracketEntry& entry);
    /// Marks the button as the one that carries the own bet on `betPlayerId`.
    void success(int betPlayerId);
    bool isSuccess() const { return isSuccess_; }
    void cleanSuccess();
    /// Empties an unmarked bet button.
    void clean();
    /// Empties a history or watch button.
    void cleanBattle();
    const ChampionshipPairing& pairing() const { return pairing_; }
    int kind() const { return kind_; }

    std::string id;
    /// The round of a history button's match, 3 to 7.
    int battleScreen = 0;

private:
    void take(const BracketEntry& entry);
    void showState();
    void onTap();

    int kind_;
    ChampionshipPairing pairing_;
    bool isSuccess_ = false;
    Ref<MovieClip> face_;
};

} // namespace korivan
