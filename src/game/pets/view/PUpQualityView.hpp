/// The quality page ("素质修炼"): raises the pet's quality with quality scrolls.
#pragma once

#include "game/pets/view/PetRaisePage.hpp"

namespace korivan {

class PUpQualityView : public PetRaisePage {
public:
    PUpQualityView();

    void setCurInfo(const Ref<PetVo>& pet);
    /// The rate from the pet record, which holds the VIP bonus; shown apart as "50%+10%".
    void setSuccessRatios(int ratio);
    void setQualityNum(int count);
    void changeQualityNum(int count);
    void setQualityProtectNum(int count);
    void showBuyButton();
    void openWindow() {}

    /// The pet window's selection, copied in by the controller.
    int curSelectIndex = 0;

    /// The VIP bonus in percent points by VIP type.
    static int vipBonus(int vipType);
    static std::string successText(int ratio, int vipType);

private:
    void raise() override;
    void buy() override;
    void sendRaise();
};

} // namespace korivan
