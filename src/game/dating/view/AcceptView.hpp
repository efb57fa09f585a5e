/// The inviter's window once the date is accepted: the partner, the way to the matchmaker, the gift that
/// starts the flowers, giving up and chatting.
#pragma once

#include "game/dating/LoveModel.hpp"
#include "game/dating/view/LoveView.hpp"

#include <optional>

namespace korivan {

class CustomCheckBox;
class CustomTextfield;
class LovePlayerMenu;
struct TextEvent;

class AcceptView : public LoveView {
public:
    AcceptView();

    void setvo(const SCMD30805& answer);
    /// Hiding asks first whether to give the date up.
    void setIsPop(bool shown) override;
    /// Hides the window without asking.
    void closeWindow() { hideWindow(); }
    void dispose() override;

private:
    void showMessage(const std::string& nameLink);
    void pick(int gift);
    void sendGift();
    void askToGiveUp();
    void giveUp();
    void chat();
    void onLink(const TextEvent& link);

    Ref<CustomTextfield> message_;
    Ref<CustomCheckBox> gifts_[2];
    Ref<LovePlayerMenu> menu_;
    std::optional<LoverVo> vo_;
};

} // namespace korivan
