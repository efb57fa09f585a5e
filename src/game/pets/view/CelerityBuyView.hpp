/// Buys a number of one mall item without opening the mall.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomNumericStepper;
class MovieClip;
class PicLoadingContent;

class CelerityBuyView : public PopContainer {
public:
    CelerityBuyView();
    ~CelerityBuyView() override;

    void setData(int typeId, const std::string& goodName, int goodPrice);

private:
    void confirm();

    int typeId_ = 0;
    std::string goodName_;
    int goodPrice_ = 0;
    Ref<MovieClip> art_;
    Ref<PicLoadingContent> picture_;
    Ref<CustomNumericStepper> count_;
};

} // namespace korivan
