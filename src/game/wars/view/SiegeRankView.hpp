/// The siege's guild and personal merit rankings; at the end of a siege it holds the player over a shade
/// with the buttons to sign up for the next one and to leave.
#pragma once

#include "game/wars/siegeRecords.hpp"
#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomButton;
class CustomList;
class CustomTabBar;

/// A guild's row of the ranking, `id` being its rank.
struct SiegeRankBangVO : SCMDBangInfoNode {
    unsigned id = 0;
};

/// A player's row of the ranking, `id` being the rank.
struct SiegeRankPersonVO : SCMDPersonInfoNode {
    unsigned id = 0;
};

class SiegeRankView : public PopContainer {
public:
    SiegeRankView();

    void setIsPop(bool shown) override;
    void setBangRank(const std::vector<SiegeRankBangVO>& rows);
    void setPersonRank(const std::vector<SiegeRankPersonVO>& rows);
    /// On puts the shade that blocks every touch under the window; off takes it away.
    void setMode(bool on);

    bool hasShade() const;

protected:
    void onDraging(const MouseEvent& event) override;

private:
    void showPage(int index);

    Ref<CustomTabBar> tabs_;
    Ref<Sprite> bangPage_;
    Ref<Sprite> personPage_;
    Ref<CustomList> bangList_;
    Ref<CustomList> personList_;
    Ref<DisplayObject> background_;
    Ref<CustomButton> _signUpNextBtn;
    Ref<CustomButton> _exitBtn;
    Ref<Sprite> _modeSprite;
};

} // namespace korivan
