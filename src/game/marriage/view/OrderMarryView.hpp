/// The banquet booking: three kinds, the day's slots and the booking button; and the row of a slot.
#pragma once

#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/windows/PopContainer.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomList;
class MovieClip;
class RadioButtonGroup;

/// A banquet slot of the day.
struct MarrySlot {
    /// Sent back with the booking.
    int field = 0;
    /// 1 past, 2 free, 3 booked, 4 the own booking, 5 free for the two dearer kinds only.
    int state = 0;
    std::string time{};

    static constexpr int kPast = 1;
    static constexpr int kFree = 2;
    static constexpr int kBooked = 3;
    static constexpr int kOwn = 4;
    static constexpr int kDearerOnly = 5;
};

class MarryTimeCellRenderer : public ListRow<MarrySlot> {
public:
    static constexpr double kWidth = 236;
    static constexpr double kHeight = 24;

    MarryTimeCellRenderer();
    void setSelected(bool selected) override;
    void setMouseState(MouseState /*state*/) override {}

protected:
    void show(const MarrySlot& slot) override;

private:
    void paint();

    Ref<MovieClip> background_;
    bool chosen_ = false;
};

class OrderMarryView : public PopContainer {
public:
    static constexpr int kPlain = 1;
    static constexpr int kLuxurious = 2;
    static constexpr int kDreamy = 3;

    OrderMarryView();

    void setField(const std::vector<MarrySlot>& slots);

private:
    void book();

    Ref<RadioButtonGroup> group_;
    Ref<CustomList> slots_;
};

} // namespace korivan
