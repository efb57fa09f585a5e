/// One mount that the player may challenge in the beast arena: its owner, picture, rank and name. Tapping
/// the picture challenges it, or offers to buy a challenge when none is left.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomNumber;
class CustomTextfield;
class PicLoadingContent;
struct TextEvent;

class BeastChallengerView : public Sprite {
public:
    static constexpr double kWidth = 175;
    static constexpr double kHeight = 155;

    BeastChallengerView();

    int beastID = 0;

    void setOwner(std::string_view html);
    void setBeastName(std::string_view html);
    void setOrder(std::string_view html);
    void setTypeId(int typeId);
    /// A negative number shows 0.
    void setOrderNumber(int order);
    void dispose() override;

private:
    void challenge();
    void onOwnerLink(const TextEvent& link);
    void onNameLink(const TextEvent& link);

    Ref<CustomTextfield> owner_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> order_;
    Ref<PicLoadingContent> picture_;
    Ref<CustomNumber> digits_;
};

} // namespace korivan
