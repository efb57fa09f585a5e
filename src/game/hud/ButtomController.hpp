/// Shows the main HUD panel and carries its traffic: the PK mode, the selected target and the role's death.
#pragma once

#include "base/geometry.hpp"
#include "core/Controller.hpp"
#include "game/hud/buffs.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace korivan {

struct PetBarState;

class ButtomView;
class DisplayObject;
struct BuffNode;
struct SCMD13012;
struct SCMD42017;

class ButtomController : public Controller, public Single<ButtomController> {
public:
    /// Asks for one of `PkMode`. Nothing changes until the reply.
    void changePKmode(int mode);

    // What the rest of the client asks of the panel. Each is passed over while the panel is not made.
    /// The role's fighting value has changed.
    static void changeFightValue();
    /// A full role record has arrived.
    void onGetPlayerInfo();
    /// The one line of markup in the lower middle of the screen, or none.
    static void addShowText(std::string_view html);
    static void removeShowTF();
    /// While set, the line keeps off the screen for a show that a scene plays, and a new one waits unseen.
    static void putShowTextAside(bool aside);
    /// While set, a raised bottom bar folds for a show that a scene plays, and rises again after it.
    static void foldBarFor(bool show);
    /// The button of the sealing contest, from the level that opens it.
    static void addChildPkTuLong_Btn();
    /// Hides the anti-addiction button, which an adult does not need.
    static void hideAntiAddictionButton();
    /// The friends button stops glowing.
    static void endFriendFlash();
    // Guide arrows.
    static void petViewOpenGuide();
    static void mallViewOpenGuide();
    static void clickDailytaskBtnGuide();
    static void addGJarrow();
    /// The parts round the edges (role panel, minimap, activity rows, the arena's icon and the rest) hidden
    /// for a full-screen event, and shown again.
    /// The hang button's box in the space of `space`, while it is shown; a piece that stands beside it reads
    /// it.
    static std::optional<Rect> hangButtonBounds(const DisplayObject& space);
    static void hideSomeComponent();
    static void recoverSomeComponent();
    /// Takes the guide arrow off the arena's entrance icon, if it is there.
    static void removeArenarrow();
    /// The blinking tip over the login-reward icon.
    static void showbonus();
    /// The panel of another player, which the server then fills.
    static void showIDPlayer(int playerId);
    /// Brings the panel back from the full-screen mode, if it is in it.
    static void leaveFullscreen();

    // The buff bar under the role panel, which the role's records fill.
    /// Puts it on the screen, under the rest of the HUD, at a place given before the HUD's scale.
    static void placeBuffBar(Point at);
    /// Moves it to a point of the UI layer, as it stands; a HUD piece that the row must sit under uses it.
    static void moveBuffBar(Point at);
    static void setBuffBarVisible(bool visible);
    static void builderSkills(const std::vector<BuffNode>& list);
    static void builderGoods(const std::vector<BuffNode>& list);
    static void removeGoodsBuff(int id);
    /// Takes every item buff off the bar.
    static void hideAllGoodsBuffs();
    /// The shape that goods have given the role, and the festival mount or goddess that it shows.
    static ActiveDisguise bodyDisguise();
    static ActiveDisguise festivalMountDisguise();
    static ActiveDisguise festivalGoddessDisguise();

    Ref<ButtomView> myButtomView;

protected:
    void init() override;

private:
    void putOnLayer();
    void onGameStart();
    void onPkMode(const SCMD13012& reply);
    void onFarmFlash(const SCMD42017& push);
    void onPetBar(const PetBarState& bar);
    /// The fighting pet's level at the last refresh of its panel.
    std::optional<int> lastPetLevel_;
};

} // namespace korivan
