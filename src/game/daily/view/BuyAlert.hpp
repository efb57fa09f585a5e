/// The quick-buy: a pop-up that offers items the player lacks, each with an amount and a buy button.
#pragma once

#include "base/Instances.hpp"
#include "game/daily/quickBuy.hpp"
#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class BuyAlertItemView;
class CustomTextfield;

/// There is one, made at its first use: showing it again replaces its rows (see `quickBuy`).
class BuyAlert : public PopContainer, public Single<BuyAlert> {
public:
    static void show(const BuyAlertVo& content);

    BuyAlert();
    ~BuyAlert() override;

    const std::vector<Ref<BuyAlertItemView>>& rows() const { return rows_; }

private:
    void fill(const BuyAlertVo& content);

    Ref<CustomTextfield> info_;
    Ref<Sprite> rowHolder_;
    std::vector<Ref<BuyAlertItemView>> rows_;
};

} // namespace korivan
