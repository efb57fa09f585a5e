/// The pager of the guild lists, where one page of the pager is one page of the server: it shows every record
/// of the last reply and asks, by `JUMP`, for the page the player moved to.
#pragma once

#include "ui/navigation/PagingListComponent.hpp"

namespace korivan {

class GuildPagingList : public PagingListComponent {
public:
    /// With the page to ask for, also when it did not change.
    static constexpr Event<int> JUMP{"jump"};

    GuildPagingList(const Ref<List>& list, int pageSize);

    /// Only keeps the records.
    void setDataProvider(const Ref<DataProvider>& provider) override;
    /// The pages for `count` records, the records shown, and the current page if it is 1 or more.
    template <class T>
    void updateData(int count, const std::vector<T>& records, int current = 1) {
        updatePages(count, DataProvider::of(records), current);
    }
    void jump(int page) override;

protected:
    void fill() override;
    void firstPage() override;
    void prevPage() override;
    void nextPage() override;
    void lastPage() override;

private:
    void updatePages(int count, const Ref<DataProvider>& records, int current);
    void moved();
};

} // namespace korivan
