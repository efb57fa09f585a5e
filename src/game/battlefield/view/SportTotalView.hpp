/// The battlefield's record rankings, all-time and weekly, paged by the server, with last week's champion on
/// the weekly tab.
#pragma once

#include "ui/navigation/CustomPages.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomList;
class CustomTabBar;
class CustomTextfield;
struct TotalVo;

/// A pager whose pages the server cuts: a turn asks for the new page of the selected tab.
class SportPageList : public CustomPages {
public:
    SportPageList(const Ref<CustomList>& list, int pageSize);

    int selectedTab = 0;
    /// The rows of the page that came, as they are.
    void setData(const std::vector<TotalVo>& rows);

protected:
    void firstPage() override;
    void prevPage() override;
    void nextPage() override;
    void lastPage() override;

private:
    void ask(int page);

    Ref<CustomList> list_;
    int pageSize_;
};

class SportTotalView : public PopContainer {
public:
    SportTotalView();
    ~SportTotalView() override;

    void setPage(int current, int total);
    void setWinner(const std::string& name);
    void openWindow();
    void setIsPop(bool shown) override;
    int selectedTab() const { return selectedTab_; }

private:
    void onOpen();
    void onTab(int index);
    void clearList();
    void ask();

    Ref<CustomTabBar> tabs_;
    Ref<CustomList> list_;
    Ref<SportPageList> pager_;
    Ref<Sprite> winnerGroup_;
    Ref<CustomTextfield> winner_;
    int selectedTab_ = 0;
    bool isSettingTab_ = false;
};

} // namespace korivan
