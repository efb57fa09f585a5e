/// Keeps the shortcut bar and the server's copy of it in step.
#pragma once

#include "core/Controller.hpp"
#include "game/hud/records.hpp"

#include <optional>

namespace korivan {

class ShortCutView;
struct ShortCutChange;

class ShortCutController : public Controller, public Single<ShortCutController> {
public:
    void changePage();
    /// The shortcuts' tooltips anew, after a change of skills; passed over while the bar is not made.
    static void updateTip();
    /// While off, the shortcut bar ignores keys; passed over while the bar is not made.
    static void setKeyBoardEnable(bool enabled);
    /// The stage x where the shortcut bar's leftmost slot begins, the potions' side; none before it is made.
    static std::optional<double> leftOfSlots();

    Ref<ShortCutView> myShortCutView;

protected:
    void init() override;

private:
    void onSavedList(const SCMD13007& reply);
    void onBagLoaded();
    void onShortCutChange(const ShortCutChange& change);

    bool isBagLoaded_ = false;
    /// Item slots cannot be built before the bag is there.
    std::vector<ShortCutList> heldBack_;
};

} // namespace korivan
