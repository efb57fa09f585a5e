/*
 * Cuts a collection into pages and hands the list a fresh provider holding just the current page's
 * items. A new collection, a jump and the four button steps all end in `showPage`, which updates
 * the pager first and then calls the virtual `fill`.
 */
#include "ui/navigation/PagingListComponent.hpp"

#include "ui/controls/List.hpp"
#include "ui/navigation/paging.hpp"

#include <algorithm>

namespace korivan {

// A page size of at least 1 keeps the division in `setDataProvider` valid.
PagingListComponent::PagingListComponent(const Ref<List>& list, int pageSize)
    : list_(list), pageSize_(std::max(pageSize, 1)) {}

void PagingListComponent::setDataProvider(const Ref<DataProvider>& provider) {
    dataProvider_ = provider;
    if (provider) {
        // Rounds up: 23 items at 10 to a page give 32 / 10 = 3 pages, and no items give 0.
        max_ = (provider->length() + pageSize_ - 1) / pageSize_;
        current_ = 1;
        showPage();
    }
}

void PagingListComponent::jump(int page) {
    // The lower limit is applied last, so the page is 1 even when `max_` is 0.
    current_ = std::max(std::min(page, max_), 1);
    showPage();
}

void PagingListComponent::showPage() {
    update(max_, current_);
    fill();
}

std::vector<ListItem> PagingListComponent::pageItems() const {
    if (!dataProvider_) {
        return {};
    }
    const std::vector<ListItem>& items = dataProvider_->items();
    // Page 3 of 23 items at 10 to a page spans 20 to 23, so the last page is simply shorter.
    const auto [first, end] = pageSpan(current_, pageSize_, dataProvider_->length());
    return {items.begin() + first, items.begin() + end};
}

void PagingListComponent::fill() {
    if (list_ && dataProvider_ && dataProvider_->length() > 0) {
        list_->setDataProvider(make<DataProvider>(pageItems()));
    }
}

void PagingListComponent::firstPage() {
    // The base step moves `current_`, so it has to come before the page is cut.
    CustomPages::firstPage();
    showPage();
}

void PagingListComponent::prevPage() {
    CustomPages::prevPage();
    showPage();
}

void PagingListComponent::nextPage() {
    CustomPages::nextPage();
    showPage();
}

void PagingListComponent::lastPage() {
    CustomPages::lastPage();
    showPage();
}

} // namespace korivan
