/// The second row of the activity strip, next to the minimap: numbered slots for the fixed icons. The first
/// row lays out both.
#pragma once

#include "base/Instances.hpp"
#include "display/Sprite.hpp"

#include <map>

namespace korivan {

class GActivityPanelView : public Sprite, public Single<GActivityPanelView> {
public:
    static constexpr int kSealSlot = 0;
    static constexpr int kArenaSlot = 1;
    static constexpr int kLoginRewardSlot = 2;
    static constexpr int kDailyTargetSlot = 3;
    static constexpr int kRankSlot = 4;
    static constexpr int kAchievementSlot = 5;

    /// Whatever held the slot leaves the row, as does every child that is in no slot.
    void onSetActivity(const Ref<DisplayObject>& icon, int slot = 0);
    /// Empty for an empty slot.
    Ref<DisplayObject> iconAt(int slot) const;
    /// In the order of their slots.
    std::vector<Ref<DisplayObject>> icons() const;
    void resize();
    double restingX() const;

protected:
    void init() override;

private:
    std::map<int, Ref<DisplayObject>> icons_;
};

} // namespace korivan
