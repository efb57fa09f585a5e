/// The rows of one mailbox page, made once and filled again for every page.
#pragma once

#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

class MailVo;
class MListElement;

class MList : public Sprite {
public:
    /// A row other than the selected one was chosen.
    static constexpr Event<> MLIST_ITEM_CLICK{"mlist_item_click"};

    explicit MList(int rows = 5, double rowWidth = 350, double rowHeight = 50, double gap = 2);

    const std::vector<Ref<MailVo>>& dataProvider() const { return mails_; }
    /// Rows beyond the list stay hidden; mails beyond the rows are not shown.
    void setDataProvider(const std::vector<Ref<MailVo>>& mails);
    void clear();
    const std::vector<Ref<MListElement>>& elements() const { return elements_; }
    const Ref<MListElement>& selectedElement() const { return selected_; }

private:
    void select(const Ref<MListElement>& row);

    std::vector<Ref<MListElement>> elements_;
    std::vector<Ref<MailVo>> mails_;
    Ref<MListElement> selected_;
};

} // namespace korivan
