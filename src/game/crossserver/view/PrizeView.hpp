/// The player's placing in the last championship, its rewards and the claim.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
class TipHelps;
struct ChampionshipPrizes;

class PrizeView : public PopContainer {
public:
    PrizeView();
    ~PrizeView() override;

    /// Showing also asks for the prize.
    void setIsPop(bool shown) override;

private:
    void onPrize(const ChampionshipPrizes& prizes);
    void placeScore(bool alone);

    Ref<CustomTextfield> placing_;
    Ref<DisplayObject> scorePicture_;
    Ref<CustomTextfield> score_;
    Ref<TipHelps> scoreTip_;
    Ref<TipHelps> goodsTip_;
    Ref<DisplayObject> goodsSlot_;
    Ref<DisplayObject> goodsPicture_;
    Ref<CustomTextfield> goodsCount_;
};

} // namespace korivan
