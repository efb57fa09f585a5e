#include "ui/controls/ScrollBar.hpp"

#include "ui/controls/Button.hpp"
#include "ui/controls/PointerDrag.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kArrowLength = 16;
constexpr double kShortestThumb = 24;

struct StateName {
    std::string_view lower;
    std::string_view upper;
};
constexpr std::array<StateName, 4> kStates{
    {{"up", "Up"}, {"over", "Over"}, {"down", "Down"}, {"disabled", "Disabled"}}};

} // namespace

ScrollBar::ScrollBar(ScrollBarDirection direction, double length)
    : Control("ScrollBar", kThickness, length),
      direction_(direction),
      parts_(add<Sprite>()),
      track_(parts_->add<Button>()),
      upArrow_(parts_->add<Button>()),
      downArrow_(parts_->add<Button>()),
      thumb_(parts_->add<Button>()),
      drag_(make<PointerDrag>(*parts_, Callback<Point>(this, &ScrollBar::dragThumb))) {
    if (direction == ScrollBarDirection::HORIZONTAL) {
        Control::setSize(length, kThickness);
        parts_->setRotation(-90);
        parts_->setY(kThickness);
    }
    track_->setName("track");
    upArrow_->setName("upArrow");
    downArrow_->setName("downArrow");
    thumb_->setName("thumb");
    for (const Ref<Button>& part : {track_, upArrow_, downArrow_}) {
        part->setAutoRepeat(true);
    }
    upArrow_->addEventListener(Button::BUTTON_DOWN, this,
                               [this] { setScrollPosition(position_ - lineStep_); });
    downArrow_->addEventListener(Button::BUTTON_DOWN, this,
                                 [this] { setScrollPosition(position_ + lineStep_); });
    track_->addEventListener(Button::BUTTON_DOWN, this, &ScrollBar::pageTowardsPointer);
    thumb_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollBar::grabThumb);
}

void ScrollBar::setSkinSet(unsigned number, std::string_view trackSymbol) {
    if (number == 0) {
        return;
    }
    for (const auto& [lower, upper] : kStates) {
        setStyle(fmt::format("upArrow{}Skin", upper), fmt::format("ArrowUp_{}Skin{}", lower, number));
        setStyle(fmt::format("downArrow{}Skin", upper), fmt::format("ArrowDown_{}Skin{}", lower, number));
        setStyle(fmt::format("thumb{}Skin", upper), fmt::format("Thumb_{}Skin{}", lower, number));
        setStyle(fmt::format("track{}Skin", upper), fmt::format("{}{}", trackSymbol, number));
    }
    setStyle("thumbIcon", fmt::format("Bar_thumbIcon{}", number));
}

void ScrollBar::setScrollPosition(double position) {
    if (std::isnan(position)) {
        return;
    }
    const double old = std::exchange(position_, std::clamp(position, minimum_, maximum_));
    if (position_ != old) {
        placeThumb();
        dispatchEvent(ScrollEvent::SCROLL, {.delta = position_ - old, .position = position_});
    }
}

void ScrollBar::setScrollProperties(double pageSize, double minimum, double maximum) {
    maximum = std::max(minimum, maximum);
    if (pageSize != pageSize_ || minimum != minimum_ || maximum != maximum_) {
        pageSize_ = pageSize;
        minimum_ = minimum;
        maximum_ = maximum;
        redraw();
        setScrollPosition(position_);
    }
}

double ScrollBar::length() const {
    return direction_ == ScrollBarDirection::VERTICAL ? box().height : box().width;
}

double ScrollBar::thumbTravel() const {
    return length() - 2 * kArrowLength - thumb_->height();
}

void ScrollBar::skinPart(Button& part, std::string_view name) const {
    for (const auto& [lower, upper] : kStates) {
        part.setStyle(fmt::format("{}Skin", lower), resolveSkin(fmt::format("{}{}Skin", name, upper)));
    }
    part.setEnabled(enabled() && maximum_ > minimum_);
}

void ScrollBar::draw() {
    skinPart(*track_, "track");
    skinPart(*upArrow_, "upArrow");
    skinPart(*downArrow_, "downArrow");
    skinPart(*thumb_, "thumb");
    track_->setSize(kThickness, length());
    upArrow_->setSize(kThickness, kArrowLength);
    downArrow_->setSize(kThickness, kArrowLength);
    downArrow_->setY(length() - kArrowLength);

    const double room = std::max(length() - 2 * kArrowLength, 0.0);
    const double shownShare = page() / std::max(maximum_ - minimum_ + page(), 1.0);
    thumb_->setSize(kThickness, std::min(std::max(std::round(room * shownShare), kShortestThumb), room));
    thumb_->setVisible(thumb_->enabled() && room > 0);
    showSkin(grip_, "thumbIcon", numChildren());
    placeThumb();
}

void ScrollBar::placeThumb() {
    const double share = maximum_ > minimum_ ? (position_ - minimum_) / (maximum_ - minimum_) : 0;
    thumb_->setY(kArrowLength + std::round(share * thumbTravel()));
    if (grip_) {
        const Point centre =
            parts_->matrix().transformPoint({kThickness / 2, thumb_->y() + thumb_->height() / 2});
        grip_->move(centre.x - grip_->width() / 2, std::round(centre.y - grip_->height() / 2));
        grip_->setVisible(thumb_->visible());
    }
}

void ScrollBar::pageTowardsPointer() {
    const double step = pageStep_ > 0 ? pageStep_ : page();
    if (parts_->mouseY() < thumb_->y()) {
        setScrollPosition(position_ - step);
    } else if (parts_->mouseY() > thumb_->y() + thumb_->height()) {
        setScrollPosition(position_ + step);
    }
}

void ScrollBar::grabThumb(const MouseEvent& event) {
    positionAtGrab_ = position_;
    drag_->begin(event);
}

void ScrollBar::dragThumb(Point offset) {
    if (thumbTravel() > 0) {
        setScrollPosition(positionAtGrab_ + offset.y / thumbTravel() * (maximum_ - minimum_));
    }
}

} // namespace korivan
