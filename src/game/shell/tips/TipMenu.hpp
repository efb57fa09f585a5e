/// A menu of actions beside a tapped item's tooltip, open until the pointer's next release: a release off the
/// menu closes it at once, and one on it once its entry has heard the tap. The tooltip goes with it.
#pragma once

#include "base/Callback.hpp"
#include "base/Ref.hpp"
#include "platform/OneShot.hpp"

namespace korivan {

class CustomBtnMenu;
struct MouseEvent;

class TipMenu : public Object {
public:
    TipMenu();
    ~TipMenu() override;

    /// Keeps `menu`, which the owner has put on the stage, until a release asks for `close`: the owner's own
    /// closing, which ends in `close()`.
    void open(const Ref<CustomBtnMenu>& menu, const Callback<>& close);
    /// Takes the menu and the tooltip away; does nothing while no menu is open.
    void close();

private:
    void onRelease(const MouseEvent& event);

    Ref<CustomBtnMenu> menu_;
    Callback<> close_;
    OneShot closing_;
};

} // namespace korivan
