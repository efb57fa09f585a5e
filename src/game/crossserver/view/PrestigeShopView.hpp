/// The league's prestige shop: the player's cross-server prestige and the goods it buys.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

class CustomTextfield;
class PrestigePage;

class PrestigeShopView : public PopContainer {
public:
    PrestigeShopView();
    ~PrestigeShopView() override;

    /// Also asks for the points, each time.
    void setIsPop(bool shown) override;
    void setRemain(const std::string& text);

private:
    Ref<PrestigePage> page_;
    Ref<CustomTextfield> points_;
};

} // namespace korivan
