/// The hire board: the offers of other players, page by page, and below them the own accepted or published
/// ones.
#pragma once

#include "game/quests/HireTaskVo.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
class HireTaskItemView;
class TabBar;

class HireTaskView : public PopContainer {
public:
    HireTaskView();

    /// Turns to the first page and the first tab.
    void setData(HireBoard board);

private:
    using Rows = std::vector<Ref<HireTaskItemView>>;

    Rows addSection(std::string name, double y, int rowCount);
    void turnBack();
    void turnOn();
    void showPage();
    void showOwnOffers();
    void showQuotas();

    HireBoard board_;
    Rows otherRows_;
    Rows ownRows_;
    Ref<TabBar> tabs_;
    Ref<CustomTextfield> acceptedToday_;
    Ref<CustomTextfield> publishedToday_;
    int page_ = 0;
};

} // namespace korivan
