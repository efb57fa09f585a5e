/// The invited player's window: who invites, the way to the matchmaker, and yes or no to the date.
#pragma once

#include "game/dating/LoveModel.hpp"
#include "game/dating/view/LoveView.hpp"

#include <optional>

namespace korivan {

class CustomTextfield;
class LovePlayerMenu;
struct TextEvent;

class InvitedView : public LoveView {
public:
    InvitedView();

    void setvo(const SCMD30804& invitation);
    /// Hiding refuses the invitation, once one has been set.
    void setIsPop(bool shown) override;
    /// Hides the window without refusing.
    void closeWindow() { hideWindow(); }
    void dispose() override;

private:
    void showMessage(const std::string& nameLink);
    void accept();
    void onLink(const TextEvent& link);

    Ref<CustomTextfield> message_;
    Ref<LovePlayerMenu> menu_;
    std::optional<LoverVo> vo_;
};

} // namespace korivan
