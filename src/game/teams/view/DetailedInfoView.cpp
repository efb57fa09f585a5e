/*
 * Lays out a small window of three label and value rows, built once in the constructor.
 * setDetaileInfo later overwrites just the three value texts, so the same view can be filled again
 * for another team.
 */
#include "game/teams/view/DetailedInfoView.hpp"

#include "display/text/TextField.hpp"
#include "game/teams/TeamModel.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr double kLabelX = 24;
constexpr double kValueX = 110;
constexpr double kFirstY = 24;
constexpr double kLineStep = 30;
constexpr std::uint32_t kLabelColour = 0xF5DEB3;
constexpr std::uint32_t kValueColour = 0xFFFFFF;

} // namespace

DetailedInfoView::DetailedInfoView() {
    setName("teamDetailWindow");
    setSize(280, 130);
    setTextTitle("组队详细信息");
    placeSymbol(*this, "commonBg1", 10, 10, 260, 110);
    const char* labels[] = {"队长名：", "组队人数：", "组队名称："};
    Ref<TextField>* values[] = {&name_, &count_, &teamName_};
    for (int line = 0; line < 3; ++line) {
        // The rows fall at y 24, 54 and 84. Each backing strip starts 4 left of and 2 above its
        // value, so the last one spans y 82 to 106 and stays inside the body, which ends at 120.
        const double y = kFirstY + line * kLineStep;
        const auto label = place<TextField>(*this, kLabelX, y);
        label->setSize(84, 20);
        label->setText(labels[line]);
        label->setTextColor(kLabelColour);
        placeSymbol(*this, "commonTxtBg1", kValueX - 4, y - 2, 150, 24);
        *values[line] = place<TextField>(*this, kValueX, y);
        (*values[line])->setSize(140, 20);
        (*values[line])->setTextColor(kValueColour);
    }
    // The body reaches into the frame's corner: the close button comes back on top of it.
    setHasCloseBtn(true);
}

void DetailedInfoView::setDetaileInfo(const DetailedInfo& info) {
    name_->setText(info.name);
    count_->setText(std::to_string(info.count));
    teamName_->setText(info.teamName);
}

} // namespace korivan
