/// A player's status over the head: the name label, the marks, the peach and the titles.
#pragma once

#include "game/actors/player/PlayerPart.hpp"

namespace korivan {

class TextField;

class PlayerDecorations : public PlayerPart {
public:
    PlayerDecorations(Player& player, PlayerParts& parts);
    void dispose();

    const Ref<TextField> nameTxt;
    /// Both are empty while they have nothing to show.
    const Ref<Sprite>& peachLayer() const { return peachLayer_; }
    const Ref<Sprite>& charmLayer() const { return charmLayer_; }

    void updateName();
    void updateLeaderMark();
    void updateSiegeIcon();
    void updatePeach();
    void updateCharmTitles();

    bool isDiggingMine() const { return digMineMark_ != nullptr; }
    void setIsDiggingMine(bool on) { switchMark(digMineMark_, "DigMineAsset", on, true); }
    bool isAutoFight() const { return autoFightMark_ != nullptr; }
    void setIsAutoFight(bool on) { switchMark(autoFightMark_, "autoFightAsset", on, true); }

private:
    void switchMark(Ref<ArtClip>& mark, const std::string& symbol, bool on, bool plays);
    void removeCharmTitles();

    // A mark exists while it shows.
    Ref<ArtClip> teamMark_;
    Ref<ArtClip> digMineMark_;
    Ref<ArtClip> autoFightMark_;
    Ref<DisplayObject> siegeIcon_;
    Ref<Sprite> peachLayer_;
    Ref<Sprite> charmLayer_;
};

} // namespace korivan
