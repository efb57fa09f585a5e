/// The masters board "伯乐榜": a page of registered masters from the server, a search by name, applying to a
/// master, and registering on the board or leaving it.
#pragma once

#include "ui/navigation/PagingListComponent.hpp"
#include "ui/windows/PopContainer.hpp"

#include <string>

namespace korivan {

class CustomDownMenu;
class CustomList;
class CustomTextInput;
struct ListEvent;
struct MouseEvent;
struct PotentialVo;
class EventFlow;

/// The server pages the board: the arrows ask for a page, and the text follows the replies alone.
class PotentialPageList : public PagingListComponent {
public:
    PotentialPageList(const Ref<List>& list, int pageSize);

    /// Shows every row; an empty provider changes nothing.
    void setDataProvider(const Ref<DataProvider>& provider) override;

protected:
    void firstPage() override {}
    void prevPage() override;
    void nextPage() override;
    void lastPage() override {}
};

class PotentialView : public PopContainer {
public:
    static constexpr int kMasterLevel = 55;
    static constexpr char kPlaceholder[] = "请输入姓名";

    PotentialView();
    ~PotentialView() override;

    void openWindow();
    void updatePage(int pageCount, int currentPage);
    void saveCurrentPage(int page) { currentPage_ = page; }
    void updatePotentialList();

    int currentPage() const { return currentPage_; }
    const Ref<PotentialPageList>& pager() const { return pager_; }

private:
    void search();
    void jump();
    void apply();
    void registerTop();
    void openMenu(const ListEvent& event);
    void closeMenu();
    void choose(int index);
    void onPress(const MouseEvent& event, const EventFlow& flow);

    Ref<CustomList> list_;
    Ref<PotentialPageList> pager_;
    Ref<CustomTextInput> searchField_;
    Ref<CustomTextInput> jumpField_;
    Ref<CustomDownMenu> menu_;
    int playerId_ = 0;
    std::string playerName_;
    int playerCareer_ = 1;
    int playerSex_ = 0;
    int currentPage_ = 1;
};

} // namespace korivan
