/// The championship's knock-out bracket of one class: 32 seats in four zones, the lines of how far each
/// player came, and the bet, history and watch buttons of the 31 matches.
#pragma once

#include "display/Sprite.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

class BetButton;
class MacthGoItem;
class MovieClip;
struct SCMDPlayerSingleSer;

class MacthGoPanel : public Sprite {
public:
    MacthGoPanel();
    ~MacthGoPanel() override;

    /// Redraws everything from one overview's player list and the id of the player bet on (0 for none).
    void updata(const std::vector<SCMDPlayerSingleSer>& list, int betPlayerId);
    /// Only while the player is in no championship scene.
    void show_bet();
    void hide_bet();
    void show_battle();
    void hide_battle();
    void show_watch();
    void hide_watch();

    BetButton* button(int kind, const std::string& id) const;
    MacthGoItem& slot(int zone, int seed) const;
    MovieClip* line(const std::string& key) const;

private:
    void makeButtons();
    void showLayer(const Ref<Sprite>& layer);

    std::vector<Ref<MacthGoItem>> slots_;
    Ref<DisplayObject> lineArt_;
    std::map<std::string, Ref<MovieClip>> lines_;
    Ref<Sprite> slotLayer_;
    Ref<Sprite> betLayer_;
    Ref<Sprite> battleLayer_;
    Ref<Sprite> watchLayer_;
    std::map<std::string, Ref<BetButton>> bets_;
    std::map<std::string, Ref<BetButton>> battles_;
    std::map<std::string, Ref<BetButton>> watches_;
};

} // namespace korivan
