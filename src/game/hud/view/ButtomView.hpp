/// The main HUD panel, which frames the scene: the role panel, the minimap frame, the shortcut frame and the
/// bar of function buttons.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"
#include "game/shell/effects/FlashEffect.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"

#include <utility>

namespace korivan {

class ButtonRings;
class CustomNumber;
class FunctionButtons;
class GainLines;
class GuideMarks;
class LiveThingVo;
class PhaseView;
class PlayerBaseVo;
class RolePanel;
class Shape;
class TextField;

/// It lays the parts out and folds them; `RolePanel`, `FunctionButtons` and `GuideMarks` do the rest.
class ButtomView : public Sprite, public ILootDestinations, public Single<ButtomView> {
public:
    ButtomView();
    ~ButtomView() override;

    /// A named part of `mainBg`, at any depth: `part("UI_buttom")`. Throws when there is none.
    Ref<DisplayObjectContainer> part(std::string_view name) const;
    Point buttonStripPosition() const override { return part("UI_buttom")->position(); }
    Point smallPicturePosition() const override { return part("UI_smallPic")->position(); }

    /// Puts the art on screen and binds it to the own role. Once, at game start.
    void showButtons();
    void changeFightValue();
    /// A full role record has arrived.
    void onGetPlayerInfo();
    /// Lays everything out anew and raises `SCREENSIZE_CHANGE`.
    void resizeHandler();
    void zoomHandler() { _isInFullscreen = !_isInFullscreen; }

    /// `type` is `PhaseView::kMonster` or `PhaseView::kPlayer`. A monster has no panel.
    void showPhase(int type, int id);
    void hidePhase();
    /// The chosen player's frame, while it shows, stands at its place under the strip's first line, in front
    /// of the icons that reach there, and none of them moves for it; it steps aside along its line only where
    /// the role's own name comes under it.
    void placePhase();
    Ref<PhaseView> phaseView();

    /// Leaves only the bottom bar and the shortcuts, for a fight in the arena.
    void hideSomeComponent() { setSurroundingsVisible(false); }
    void recoverSomeComponent() { setSurroundingsVisible(true); }

    /// The one line of markup in the lower middle of the screen.
    void addShowText(std::string_view html);
    void removeShowTF();
    void putShowTextAside(bool aside);

    void addChildPkTuLong_Btn();
    /// The blinking tip over the login-reward icon.
    void showbonus();
    void hidebonus();

    // Guide arrows. The first two point at the role panel while the bar is folded.
    void petViewOpenGuide();
    void mallViewOpenGuide();
    void clickDailytaskBtnGuide();
    void addGJarrow();
    void removeGJarrow();
    void addArenaArrow();
    void removeArenarrow();

    void flashFarmBtn(bool on);
    void flashPetBtn(bool on);
    const ButtonRings& rings() const { return *rings_; }

    // The panel shows neither the camp nor the team's leader, and all shortcut pages are always open.
    void freshTribal() {}
    void showTeamIcon(bool /*isLeader*/) {}
    void openShortCut() {}

    /// Whether the bottom bar is raised.
    bool buttomShow() const { return buttomShow_; }
    /// While set, a raised bottom bar folds for a show that a scene plays, with the chat resting low under
    /// it, and rises again once the show is over; a bar that was folded stays so.
    void foldBarFor(bool show);
    /// Whether the activity rows are folded away.
    bool resizeFlag() const { return resizeFlag_; }

    Ref<Sprite> mainBg;
    Ref<CustomNumber> fightValueTxt;
    FlashEffect friendFlashEffect;
    bool _isInFullscreen = false;

protected:
    void init() override;

private:
    void buildArt();
    void coverRaisedBarFoot();
    void listen();
    void onFirstShown();
    void layOut();
    void showSceneName();
    void toggleBottomBar();
    void toggleActivityRows();
    void fillPlayerPanel(const PlayerBaseVo& player);
    void standPhaseOnTop();
    /// The camera keeps the role's name out from under the chosen player's panel while it shows.
    static void keepTheRoleClearOfThePanel();
    /// Whether the frame moved off the own name.
    bool standPhaseOffTheOwnName(PhaseView& panel) const;
    void followTheOwnName();
    void showTargetHealth();
    void setSurroundingsVisible(bool visible);
    /// The guide line above the bottom panel, clear of what passes at its height.
    void placeShowText();

    Ref<RolePanel> rolePanel_;
    Ref<FunctionButtons> buttons_;
    Ref<GuideMarks> marks_;
    Ref<ButtonRings> rings_;
    Ref<GainLines> gainLines_;
    Ref<PhaseView> phaseView_;
    /// The frame's and the own name's places when the frame last found no room off the name.
    std::pair<Rect, Rect> phaseTriedAt_;
    Ref<LiveThingVo> myLiveThing_;
    Ref<TextField> showtextfield_;
    Point barSize_;
    /// Fills the gap under the raised bar.
    Ref<Shape> barFoot_;
    double rolePanelHeight_ = 0;
    bool buttomShow_ = false;
    bool foldedForAShow_ = false;
    bool showTextAside_ = false;
    bool resizeFlag_ = false;
    bool isTweening_ = false;
};

} // namespace korivan
