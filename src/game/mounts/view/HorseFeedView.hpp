/// The serve window: feeds rations to the mount chosen in the mount window, and buys them.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class AwardItem;
class CustomTextInput;
class CustomTextfield;
class HorseDataVO;
class PicLoadingContent;
class ProgressBar;

class HorseFeedView : public PopContainer {
public:
    static constexpr int kRationTypeId = 24000;

    HorseFeedView();

    /// Shows the mount, or "无" for none.
    void updateFeedData(const Ref<HorseDataVO>& horse);
    void setFoodTyptId(int typeId);
    /// The mount shown, or none.
    const Ref<HorseDataVO>& horse() const { return horseVo_; }

private:
    int count() const;
    void serve();
    void buy();
    void onListChanged();
    /// The ration slot counts the rations in the bag.
    void showRationsHeld();

    Ref<HorseDataVO> horseVo_;
    int horseFoodTypeId_ = kRationTypeId;
    Ref<CustomTextInput> inputTextField_;
    Ref<PicLoadingContent> horsePicture_;
    Ref<AwardItem> horseFoodItem_;
    Ref<CustomTextfield> horseName_;
    Ref<CustomTextfield> horseLv_;
    Ref<CustomTextfield> courseValue1_;
    Ref<ProgressBar> courseBar1_;
};

} // namespace korivan
