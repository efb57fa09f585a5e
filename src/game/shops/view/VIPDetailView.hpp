/// The VIP window: a greeting with the player's VIP status and free teleports, and the privileges and price
/// of each of the four cards.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;
class CustomUIScrollBar;
class TabBar;
struct TabBarEvent;

/// The cards in the order of the tabs: half-year, quarter, month, week.
inline constexpr int kVipCards[] = {28602, 28601, 28600, 28603};
inline constexpr int kMonthCardTab = 2;

/// The privilege lines of the card of that tab, numbered, as markup.
std::vector<std::string> vipPrivilegeLines(int tab);

class VIPDetailView : public PopContainer {
public:
    VIPDetailView();
    ~VIPDetailView() override;

    void setIsPop(bool shown) override;
    /// Draws the greeting again with the teleports left today.
    void setWelcomeWords(int leftTimes);
    void updateVIP(std::optional<int> leftTimes = std::nullopt);

private:
    void changeHandler(const TabBarEvent& event);

    Ref<CustomTextfield> welcome_;
    Ref<CustomButton> button_;
    Ref<TabBar> tabs_;
    Ref<CustomUIScrollBar> details_;
};

} // namespace korivan
