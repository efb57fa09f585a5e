/// The own role's character window: a column of page buttons and one page at a time.
#pragma once

#include "game/role/FigurePage.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class FigureBaseProp;
class FigureCommon;
class FigurePage1;
class FigurePageButtons;
class PointsView;
class TitleView;

/// An item of the bag that is dropped on it is put on.
class FigureView : public PopContainer {
public:
    FigureView();
    ~FigureView() override;

    /// Opening closes most other windows, and makes room for the bag.
    void setIsPop(bool shown) override;
    /// Reads the role afresh and shows the equipment page.
    void openView();
    /// Presses the button of one of `FigurePage`.
    void setViewIndex(int page);
    /// Shows a page and leaves the buttons as they are. A page that is not open to the role yet says why.
    void openPage(int page);

    void dispose() override;

    Ref<FigurePage1> figurePage;
    Ref<FigureCommon> figureCommon;
    Ref<FigureBaseProp> figureBaseProp;
    /// Empty until its page is first shown.
    Ref<Sprite> meridianPage;
    Ref<PointsView> pointsPage;
    Ref<TitleView> titlePage;
    /// The page shown, counted from 1; 0 before the first.
    int selectedTab = 0;

private:
    /// Hosts the guide's container while a step points here, and ends the guide out of the meridians.
    void takeUpGuide();
    void offerPagesOfLevel();
    void onPagePressed(int page);
    void showPage(int page);
    void showMeridians();

    Ref<FigurePageButtons> buttons_;
    Ref<Sprite> pageHolder_;
};

} // namespace korivan
