/// The repair window: a grid as large as the server's repair list, and the player's copper.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class CustomTextfield;
class CustomVScrollPane;
struct SCMDRepairList;

/// The protocol has no request for a repair, so the two buttons do nothing.
class EquipFixView : public PopContainer {
public:
    EquipFixView();

    void initData(const std::vector<SCMDRepairList>& list);

private:
    Ref<CustomTextfield> addMoneyLine(std::string_view title, double y);
    void showMoney();

    Ref<CustomVScrollPane> pane_;
    Ref<CustomTextfield> copper_;
    Ref<CustomTextfield> lockCopper_;
};

} // namespace korivan
