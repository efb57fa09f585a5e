/// The reward tab of the achievement window: a scrolling column of reward rows, one for each entry of the
/// reward list that arrived last.
#pragma once

#include "display/Sprite.hpp"

#include <vector>

namespace korivan {

class AchieveTreasureItem;
class CustomButton;
class CustomVScrollPane;
struct AchieveTreasureVo;

class AchieveTreasurePanel : public Sprite {
public:
    AchieveTreasurePanel();
    ~AchieveTreasurePanel() override;

    const std::vector<Ref<AchieveTreasureItem>>& rows() const { return rows_; }
    /// Whether the rows are the newcomer rewards.
    bool showsNewcomers() const { return showsNewcomers_; }

private:
    void onTreasureList(const std::vector<AchieveTreasureVo>& list);

    Ref<CustomVScrollPane> pane_;
    Ref<CustomButton> switchBtn_;
    bool showsNewcomers_ = false;
    std::vector<Ref<AchieveTreasureItem>> rows_;
};

} // namespace korivan
