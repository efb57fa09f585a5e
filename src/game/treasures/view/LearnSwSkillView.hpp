/// The learning of a treasure skill from a book: the level that the book teaches, what it requires and
/// costs, and the request to learn it.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;
struct TreasureInfo;

class LearnSwSkillView : public PopContainer {
public:
    LearnSwSkillView();
    ~LearnSwSkillView() override;

    void setData(int itemId, int typeId);
    void setIsPop(bool shown) override;
    int itemId() const { return itemId_; }
    int typeId() const { return typeId_; }

private:
    void forget();
    void onTreasure(const TreasureInfo& info);

    int itemId_ = 0;
    int typeId_ = 0;
    Ref<Sprite> picture_;
    Ref<Sprite> book_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> info_;
    Ref<CustomTextfield> grade_;
    Ref<CustomTextfield> xiuwei_;
    Ref<CustomTextfield> copper_;
};

} // namespace korivan
