/// One reward row: the achievement, its goal, the item it gives, the achievements it is made of and the
/// claim.
#pragma once

#include "display/Sprite.hpp"
#include "game/achievements/AchievementModel.hpp"

namespace korivan {

class AwardItem;
class CustomButton;
struct TextEvent;

class AchieveTreasureItem : public Sprite {
public:
    static constexpr double kWidth = 740;
    static constexpr double kHeight = 78;
    /// `rewards` of an entry whose reward has been claimed.
    static constexpr int kClaimed = 1;

    explicit AchieveTreasureItem(const AchieveTreasureVo& data);

    const AchieveTreasureVo& data() const { return data_; }
    double height() const override { return kHeight; }
    void dispose() override;

private:
    void claim();
    void jump(const TextEvent& link);

    AchieveTreasureVo data_;
    Ref<AwardItem> reward_;
    Ref<CustomButton> claimBtn_;
};

} // namespace korivan
