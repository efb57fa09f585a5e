/// The preview of a feature that opens at a later level, with the reward for getting near it.
#pragma once

#include "game/guide/LockGuiderVo.hpp"
#include "ui/windows/PopContainer.hpp"
#include <optional>
#include <vector>

namespace korivan {

class CustomButton;
class CustomTextfield;

class TaskLockGuider : public PopContainer {
public:
    static constexpr Point kFirstRewardSlot{140, 145};

    TaskLockGuider();

    /// Clears the window, and chooses the preview that is due at the role's level.
    void setGuider();
    /// Makes this the current preview, without showing anything.
    void setWinIcon(const LockGuiderVo& entry) { entry_ = entry; }
    /// Fills the window from the current preview, and shows or hides it.
    void onClickWinIconHandler();
    /// Empties and hides the window, and forgets the preview.
    void clear();

    /// The templates of the rewards on show, in the order of their slots.
    const std::vector<int>& goodsList() const { return goodsList_; }

private:
    void clearItems();
    void fill(const LockGuiderVo& entry);
    void showRewards(const LockGuiderVo& entry, int career);
    void onButton();

    std::optional<LockGuiderVo> entry_;
    /// Holds the feature's picture, and the rewards with their slots.
    Ref<Sprite> items_;
    Ref<CustomTextfield> text_;
    Ref<CustomButton> button_;
    std::vector<int> goodsList_;
    bool isClaimable_ = false;
};

} // namespace korivan
