/// Opens the fight-value window with a player's rank, and follows its ways into the other features.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class FightValueView;
struct LocalCacheEvent;
struct SCMD22015;

class FightValueController : public Controller, public Single<FightValueController> {
protected:
    void init() override;

private:
    void onFileLoaded(const LocalCacheEvent& file);
    void showPanel(int playerId);
    void onRank(const SCMD22015& reply);
    void jump(int code);

    Ref<FightValueView> view_;
};

} // namespace korivan
