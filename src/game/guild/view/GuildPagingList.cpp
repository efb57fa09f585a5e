/*
 * Turns the server's record count into pager pages, while the list shows the whole reply it was
 * given. A page move first refills the list from the records held, then sends JUMP; the new page's
 * records come in through updateData.
 */
#include "game/guild/view/GuildPagingList.hpp"

#include "ui/controls/List.hpp"

#include <algorithm>

namespace korivan {

GuildPagingList::GuildPagingList(const Ref<List>& list, int pageSize) : PagingListComponent(list, pageSize) {}

void GuildPagingList::setDataProvider(const Ref<DataProvider>& provider) {
    dataProvider_ = provider;
}

void GuildPagingList::updatePages(int count, const Ref<DataProvider>& records, int current) {
    dataProvider_ = records;
    // Rounds up: 21 records at 10 a page make 3 pages, and a count of 0 or less makes none. A
    // current below 1 keeps the present page.
    update((std::max(count, 0) + pageSize_ - 1) / pageSize_, current >= 1 ? current : current_);
    fill();
}

void GuildPagingList::fill() {
    if (list_ && dataProvider_) {
        list_->setDataProvider(make<DataProvider>(dataProvider_->items()));
    }
}

void GuildPagingList::jump(int page) {
    // The floor of 1 is applied last, so page 9 of 3 becomes 3, while a pager with no pages still
    // asks for page 1.
    update(max_, std::max(std::min(page, max_), 1));
    moved();
}

void GuildPagingList::moved() {
    fill();
    dispatchEvent(JUMP, int{current_});
}

void GuildPagingList::firstPage() {
    CustomPages::firstPage();
    update(max_, current_);
    moved();
}

void GuildPagingList::prevPage() {
    CustomPages::prevPage();
    update(max_, current_);
    moved();
}

void GuildPagingList::nextPage() {
    CustomPages::nextPage();
    update(max_, current_);
    moved();
}

void GuildPagingList::lastPage() {
    CustomPages::lastPage();
    update(max_, current_);
    moved();
}

} // namespace korivan
