/// A row of the goods left after a guild war: the good with its count, a count to give and the button that
/// gives it to the member chosen beside.
#pragma once

#include "display/Sprite.hpp"
#include "game/guild/GuildWarRewards.hpp"

namespace korivan {

class AwardItem;
class CustomTextfield;
class GuildRewardsPanel;
class NewMallNumPage;

class GuildWarRewardsCellRenderer : public Sprite {
public:
    static constexpr double kWidth = 370;
    static constexpr double kHeight = 50;

    GuildWarRewardsCellRenderer(const Ref<GuildWarRewardsGoods>& good, const GuildRewardsPanel& panel);

private:
    void showNum();
    void assign();

    Ref<GuildWarRewardsGoods> good_;
    const GuildRewardsPanel& panel_;
    Ref<CustomTextfield> num_;
    Ref<NewMallNumPage> count_;
};

} // namespace korivan
