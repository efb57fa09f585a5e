/// The soul-catching window, which holds the one soul page.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class HorseCatchSoulView;

class HorseCatchSoulPanel : public PopContainer {
public:
    HorseCatchSoulPanel();

    /// Showing asks again for the soul pot and the formations.
    void setIsPop(bool shown) override;
    void setAutoCatchSoul(bool on);
    const Ref<HorseCatchSoulView>& page() const { return horseCatchSoulView_; }

private:
    Ref<HorseCatchSoulView> horseCatchSoulView_;
};

} // namespace korivan
