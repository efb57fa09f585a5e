#include "game/festivals/view/ActivityView.hpp"

#include "game/festivals/records.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 660;
constexpr double kHeight = 420;

} // namespace

ActivityView::ActivityView() {
    setName("activityView");
    setSize(kWidth, kHeight);
}

ActivityView::~ActivityView() = default;

void ActivityView::setViewState(const std::vector<SCMD30087Node>& /*list*/) {
    // TODO(festivals): the tabs, the panels and the countdown to the end of the events
}

} // namespace korivan
