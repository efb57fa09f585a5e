/// The mailbox: four mails a page under five filter tabs, with the reading pane at its right.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTabBar;
class CustomTextfield;
class MDetailContainer;
class MList;

class MailView : public PopContainer {
public:
    static constexpr int kPageSize = 4;

    MailView();

    /// Shows it when hidden, hides it when shown.
    void openWindow();
    void setIsPop(bool shown) override;
    /// Page 1 of the current tab.
    void requestLoadDatas();
    /// After a delete: the current page, or the last one that is left.
    void deleteAndReLoad();
    /// After the read mails were deleted: page 1.
    void deleteReadedAndReLoad();

    int currentTab() const { return tab_; }
    int currentPage() const { return page_; }
    int totalPages() const { return totalPages_; }

    Ref<MDetailContainer> detailContainer;

private:
    void placeSideTabs();
    void placePager();
    void changeTab(int index);
    void askForPage();
    void onPage();
    void showSelected();
    void turnTo(int page);
    void tickAll();
    void deleteTicked();
    void afterGetItem(int id);
    static int pagesFor(int total);

    Ref<CustomTabBar> tabs_;
    Ref<MList> list_;
    Ref<CustomTextfield> pageText_;
    int tab_ = 0;
    int page_ = 1;
    int totalPages_ = 0;
    bool selectAll_ = false;
};

} // namespace korivan
