/// The reward of one grade of a solo story chapter, claimed by a tap once the grade is reached.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class AwardItem;
class CustomTextfield;

class ScoreButton : public Sprite {
public:
    static constexpr double kWidth = 97;
    static constexpr double kHeight = 96;
    static constexpr int kAttained = 1;
    static constexpr int kNotAttained = 2;

    explicit ScoreButton(int grade);
    ~ScoreButton() override;

    const int index;
    int skin() const { return skin_; }
    void setSkin(int skin);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// The reward has been claimed.
    void addHad();
    bool hasHad() const { return hadMark_->visible(); }
    void allClear();
    void updateTxt(int grade, int exp, int spirit, int xiuwei, int lockCopper, int goodsId, int goodsNum);
    int goodsID() const { return goodsID_; }
    const Ref<CustomTextfield>& text() const { return text_; }

private:
    Ref<DisplayObject> attainedSkin_;
    Ref<DisplayObject> lackingSkin_;
    Ref<DisplayObject> hadMark_;
    Ref<CustomTextfield> title_;
    Ref<CustomTextfield> text_;
    Ref<AwardItem> item_;
    int skin_ = kNotAttained;
    bool enabled_ = true;
    int goodsID_ = 0;
};

} // namespace korivan
