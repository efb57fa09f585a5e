/// The attachment slot of the write-mail window. The bag cell of the item that it holds is locked.
#pragma once

#include "ui/icons/SingleIconSlot.hpp"

namespace korivan {

class MailItem : public SingleIconSlot {
public:
    static constexpr double kSize = 40;

    explicit MailItem(std::string name);

    int putIn(const Ref<IIcon>& icon) override;
    Ref<IIcon> pullOut(int index = 0) override;
    void clear() override;
    /// The bag item held, 0 for none.
    int itemId() const { return itemId_; }

private:
    void freeCell();

    int itemId_ = 0;
};

} // namespace korivan
