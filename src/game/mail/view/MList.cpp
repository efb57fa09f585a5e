/*
 * Shows mails in a fixed set of rows that the constructor makes once and that are children of the
 * list only while they hold a mail. Setting new data empties the rows first and drops the
 * selection. A row's SELECT leads to select, which moves the highlight and then dispatches
 * MLIST_ITEM_CLICK.
 */
#include "game/mail/view/MList.hpp"

#include "game/mail/MailVo.hpp"
#include "game/mail/view/MListElement.hpp"
#include "ui/place.hpp"

#include <algorithm>

namespace korivan {

MList::MList(int rows, double rowWidth, double rowHeight, double gap) {
    for (int index = 0; index < rows; ++index) {
        const auto row = make<MListElement>(rowWidth, rowHeight);
        row->setName("mailRow" + std::to_string(index));
        row->move(0, index * (rowHeight + gap));
        // The row is captured weakly, since a Ref held by its own listener would keep the row
        // alive for good.
        row->addEventListener(MListElement::SELECT, this, [this, row = Weak<MListElement>(row)] {
            if (const Ref<MListElement> chosen = row.lock()) {
                select(chosen);
            }
        });
        elements_.push_back(row);
    }
}

void MList::setDataProvider(const std::vector<Ref<MailVo>>& mails) {
    clear();
    mails_ = mails;
    // Mails beyond the number of rows are not shown: 12 mails in 10 rows show the first 10.
    const std::size_t shown = std::min(mails.size(), elements_.size());
    for (std::size_t index = 0; index < shown; ++index) {
        addChild(elements_[index]);
        elements_[index]->setProperty(mails[index]);
    }
}

void MList::clear() {
    for (const Ref<MListElement>& row : elements_) {
        if (row->parent()) {
            row->forget();
            removeChild(row);
        }
    }
    // Dropped without an event; the same row can then be chosen again for its new mail and is
    // reported.
    selected_ = nullptr;
}

void MList::select(const Ref<MListElement>& row) {
    if (selected_ == row) {
        return;
    }
    if (selected_) {
        selected_->setSelected(false);
    }
    selected_ = row;
    row->setSelected(true);
    // Sent last, so a listener already finds the new selection; choosing the selected row again
    // sends nothing.
    dispatchEvent(MLIST_ITEM_CLICK);
}

} // namespace korivan
