/// Four mall cards side by side: the VIP cards, or the seal stones that the pets lack.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class GoodView;

class VIPFastBuyView : public PopContainer {
public:
    /// With `isVipBuy` false it sells the seal stones.
    explicit VIPFastBuyView(bool isVipBuy = true);

    const std::vector<Ref<GoodView>>& cards() const { return cards_; }

private:
    std::vector<Ref<GoodView>> cards_;
    bool _isVipBuy;
};

} // namespace korivan
