/// The god-evil event's death window: an instant relive for yuanbao, or the safe one when the count ends.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

class CustomButton;
class CustomTextfield;

class RoleRelivePage : public PopContainer {
public:
    static constexpr int kInstantRelive = 10;
    static constexpr int kSafeRelive = 3;

    RoleRelivePage();
    ~RoleRelivePage() override;

    void SetReliveGold(int price);
    void SetReliveLimitTime(int seconds);
    void setText(const std::string& text);
    /// Opens the window and counts down from the seconds last set.
    void Show();
    /// Hiding stops the count, which `Show` takes up again.
    void setIsPop(bool shown) override;

private:
    void tick();
    void ReliveClicked();
    void relive(int type);
    void label();

    int reliveGold = 0;
    int reliveLimitTime = 0;
    Ref<CustomTextfield> message_;
    Ref<CustomButton> button_;
    Callback<> ReliveTimer;
};

} // namespace korivan
