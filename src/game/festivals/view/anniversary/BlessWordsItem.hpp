/// One wish of the bless board: who wished, the words, and the dream item.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class TipHelps;
struct SCMD30016Node;

/// A copy of one wish of the board's list.
struct BlessReceiveWordsNode {
    std::string a_name;
    std::string b_blesswords;
    int c_goodId = 0;
};

class BlessWordsItem : public Sprite {
public:
    static constexpr double kWidth = 580;

    explicit BlessWordsItem(BlessReceiveWordsNode wish);
    ~BlessWordsItem() override;

    double height() const override { return height_; }
    /// Lets the tooltip of the item go.
    void dispose() override;

private:
    BlessReceiveWordsNode wish_;
    Ref<TipHelps> tip_;
    double height_ = 0;
};

} // namespace korivan
