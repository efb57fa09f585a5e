/// The cart refresh of the three escort masters: the cart's quality, the tokens in the bag, and a try to
/// better the cart for one token.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

class CustomTextfield;

class DartNPCView : public PopContainer {
public:
    static constexpr int kRefreshToken = 28517;

    DartNPCView();

    /// The master's NPC type id names the window.
    void setInfo(int npcId);
    void refreshInfo();
    int npcId() const { return npcId_; }
    /// The word for a cart state; empty for none.
    static std::string qualityOf(int isDart);

private:
    int npcId_ = 0;
    Ref<CustomTextfield> text_;
};

} // namespace korivan
