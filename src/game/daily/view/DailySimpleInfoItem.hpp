/// A row of the hub's dungeon or activity list: name, place and level, times or today's entries, and up to
/// two buttons.
#pragma once

#include "game/daily/view/DailyItemView.hpp"

namespace korivan {

class DailyTaskVo;
struct SCMDCopyMapUseNode;

class DailySimpleInfoItem : public DailyItemView {
public:
    explicit DailySimpleInfoItem(const Ref<DailyTaskVo>& entry);

    const Ref<DailyTaskVo>& dailyTaskVo() const { return entry_; }
    virtual void setData(const Ref<DailyTaskVo>& entry);
    /// Today's entries in place of the times.
    void setEnterMapNum(const SCMDCopyMapUseNode& node);
    /// Grey while the role is below the entry's level.
    void setAllTextColor();
    std::string timeText() const;

protected:
    /// Builds the fields and buttons without filling them.
    struct Unfilled {};
    DailySimpleInfoItem(const Ref<DailyTaskVo>& entry, Unfilled);
    void showNameAndButtons();

    Ref<DailyTaskVo> entry_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> place_;
    Ref<CustomTextfield> time_;
    Ref<CustomButton> buttons_[2];

private:
    void operate(int position);
};

} // namespace korivan
