/// A pager that shows a collection in a list, one page at a time.
#pragma once

#include "ui/controls/DataProvider.hpp"
#include "ui/navigation/CustomPages.hpp"

namespace korivan {

class List;

/// A pager that fills something else passes no list and overrides `fill`, using `pageItems`.
class PagingListComponent : public CustomPages {
public:
    PagingListComponent(const Ref<List>& list, int pageSize);

    virtual Ref<DataProvider> dataProvider() const { return dataProvider_; }
    /// Starts at page 1. An empty collection leaves the list's old rows in place.
    virtual void setDataProvider(const Ref<DataProvider>& provider);
    /// One item for each record.
    template <class T>
    void setRows(const std::vector<T>& records) {
        setDataProvider(DataProvider::of(records));
    }
    /// Goes to the nearest page that there is.
    virtual void jump(int page);

protected:
    /// Shows the current page.
    virtual void fill();
    std::vector<ListItem> pageItems() const;

    void firstPage() override;
    void prevPage() override;
    void nextPage() override;
    void lastPage() override;

    Ref<DataProvider> dataProvider_;
    Ref<List> list_;
    int pageSize_;

private:
    void showPage();
};

} // namespace korivan
