/// One enchant property of the piece in the enchant panel, with the lock that keeps it through an enchant.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomCheckBox;
class CustomTextfield;
struct SCMDPropety;

class AttachmagicPropItem : public Sprite {
public:
    static constexpr double kHeight = 26;

    AttachmagicPropItem();

    /// The property, in the colour of the piece's quality.
    void setData(const SCMDPropety& property, int colour);
    bool isLock() const;
    void setIsLock(bool locked);
    /// The property's identity and value, as a lock list carries them.
    int propId() const { return propId_; }
    int propValue() const { return propValue_; }
    void dispose() override;

private:
    Ref<CustomTextfield> text_;
    Ref<CustomCheckBox> lock_;
    int propId_ = 0;
    int propValue_ = 0;
};

} // namespace korivan
