/// The small pieces of the achievement overview: a category button, a progress bar, a category summary and
/// the rows of the recent list and of a category's list.
#pragma once

#include "display/Sprite.hpp"
#include "game/achievements/AchievementModel.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"

namespace korivan {

class CustomTextfield;

/// Shows its art label, and a chosen state.
class AchieveButton : public Sprite {
public:
    explicit AchieveButton(int number);

    void setSelected(bool selected);
    bool selected() const { return selected_; }

private:
    Ref<DisplayObject> normal_;
    Ref<DisplayObject> chosen_;
    bool selected_ = false;
};

/// A bar that fills with the share of completed achievements, with "current/total" over it.
class AchieveBar : public Sprite {
public:
    AchieveBar(double width, int current, int total);

    void update(int current, int total);

private:
    double width_;
    Ref<DisplayObject> fill_;
    Ref<CustomTextfield> count_;
};

/// One category's points, and its completed achievements against the listed ones.
class AchieveTotalItem : public Sprite {
public:
    static constexpr double kWidth = 290;
    static constexpr double kHeight = 40;

    explicit AchieveTotalItem(std::string_view label);

    void update(int point, int current, int total);

private:
    Ref<CustomTextfield> points_;
    Ref<AchieveBar> bar_;
};

/// A recent achievement: its name, points and goal.
class AchieveRecentlyCellRenderer : public ListRow<RecentAchievement> {
public:
    AchieveRecentlyCellRenderer();

protected:
    void show(const RecentAchievement& recent) override;
};

/// An achievement of a category: its name, goal, progress and points, or that it is done.
class AchieveDetailCellRenderer : public ListRow<AchieveListVo> {
public:
    AchieveDetailCellRenderer();

protected:
    void show(const AchieveListVo& achievement) override;
};

} // namespace korivan
