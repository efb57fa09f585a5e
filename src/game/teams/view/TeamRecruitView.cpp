/*
 * Builds a form of five number steppers beside a table of posts and ties both to TeamModel by
 * events. The constructor lays everything out and registers showPosts for
 * RECRUIT_USER_LIST_UPDATE. Opening the window or pressing refresh raises CCMD_24051, and the post
 * button raises CCMD_24050 with the stepper values; neither touches the table. The table is
 * redrawn from the model's list when the update event comes, so the window keeps no copy of the
 * posts.
 */
#include "game/teams/view/TeamRecruitView.hpp"

#include "base/text.hpp"
#include "display/text/TextField.hpp"
#include "game/role/RoleManager.hpp"
#include "game/teams/TeamModel.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"

#include <fmt/format.h>

#include <array>
#include <string>

namespace korivan {
namespace {

constexpr double kWidth = 540;
constexpr double kFormY = 14;
constexpr double kFieldStep = 26;
constexpr double kListX = 200;
constexpr double kListY = 40;
constexpr double kRowHeight = 22;
// Twelve rows of 22 take 264, so from y 40 the list ends at 304, inside the background that ends
// at 320.
constexpr std::size_t kRows = 12;
// The same 1 that the career field offers as its minimum and start, so an untouched form asks for
// no particular career.
constexpr int kAnyCareer = 1;
constexpr int kLevelCap = 127;
constexpr std::uint32_t kLabelColour = 0xF5DEB3;

struct Column {
    double x;
    double width;
};
// Offsets from the list's left edge, each starting where the one before ends: 118 + 40 = 158, 158
// + 50 = 208. Heads and cells both read them, which keeps them aligned.
constexpr std::array<Column, 5> kColumns{{{0, 118}, {118, 40}, {158, 50}, {208, 90}, {298, 40}}};

struct Field {
    const char* label;
    int minimum;
    int maximum;
    int start;
};
// The order is a contract: entry i labels and bounds conditions_[i], and post reads the steppers
// by the same index.
constexpr Field kFields[] = {
    {"区域(1副本 2任务 3BOSS)", 1, 3, 1}, {"目标", 0, kLevelCap, 1},     {"职业(1不限)", 1, kLevelCap, 1},
    {"最低等级", 0, kLevelCap, 0},        {"最高等级", 0, kLevelCap, 0},
};

// An area outside 1 to 3 is shown as its bare number.
std::string areaName(int area) {
    switch (area) {
    case 1: return "副本";
    case 2: return "任务";
    case 3: return "BOSS";
    default: return std::to_string(area);
    }
}

// Unlimited needs both bounds at 0. With only one at 0 the numbers are shown, so 0 and 30 give
// "0-30".
std::string levelRange(const BlackbordListNodeVo& post) {
    if (post.minLev == 0 && post.maxLev == 0) {
        return "不限";
    }
    return fmt::format("{}-{}", post.minLev, post.maxLev);
}

} // namespace

TeamRecruitView::TeamRecruitView() {
    setName("teamRecruitView");
    // Wide enough that the close button stays clear of the last column's head.
    setSize(kWidth + 50, 330);
    setTextTitle("队伍招募");
    placeSymbol(*this, "commonBg1", 10, 10, 180, 310);
    for (std::size_t index = 0; index < conditions_.size(); ++index) {
        const Field& field = kFields[index];
        // A label and its stepper take two steps of 26, so the labels stand at 14, 66, 118, 170
        // and 222. The last stepper ends at 266, just above the buttons at 276.
        const double y = kFormY + static_cast<double>(index) * 2 * kFieldStep;
        const auto label = place<TextField>(*this, 18, y);
        label->setSize(164, 20);
        label->setText(field.label);
        label->setTextColor(kLabelColour);
        auto& stepper = conditions_[index];
        stepper = place<CustomNumericStepper>(*this, 18, y + kFieldStep - 4);
        stepper->setSize(80, 22);
        stepper->setMinimum(field.minimum);
        stepper->setMaximum(field.maximum);
        stepper->setValue(field.start);
    }
    addButton(*this, "发布招募", {.x = 18, .y = 276, .width = 80, .height = 32, .name = "postBtn"},
              {this, &TeamRecruitView::post});
    addButton(*this, "刷新", {.x = 104, .y = 276, .width = 80, .height = 32, .name = "refreshBtn"},
              {this, [this] { dispatchEvent(TeamModel::CCMD_24051); }});

    placeSymbol(*this, "commonBg1", kListX, 10, kWidth - kListX + 40, 310);
    const char* heads[] = {"角色", "等级", "职业", "招募", "等级段"};
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        const auto head = place<TextField>(*this, kListX + 8 + kColumns[column].x, 16);
        head->setSize(kColumns[column].width, 20);
        head->setText(heads[column]);
        head->setTextColor(kLabelColour);
    }
    list_ = place<Sprite>(*this, kListX + 8, kListY);
    list_->setName("recruitList");

    TeamModel::getInstance().addEventListener(TeamModel::RECRUIT_USER_LIST_UPDATE, this,
                                              &TeamRecruitView::showPosts);
}

// The rows drawn earlier stay visible after the request until the model raises its update.
void TeamRecruitView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        dispatchEvent(TeamModel::CCMD_24051);
    }
}

void TeamRecruitView::post() {
    const auto value = [this](std::size_t index) { return static_cast<int>(conditions_[index]->value()); };
    dispatchEvent(TeamModel::CCMD_24050, {.condition1 = value(0),
                                          .condition2 = value(1),
                                          .condition3 = value(2),
                                          .minLev = value(3),
                                          .maxLev = value(4)});
}

// The old rows go before the list is tested, so a model without a list leaves an empty table.
void TeamRecruitView::showPosts() {
    list_->removeChildren();
    const auto& posts = TeamModel::getInstance().recruitUserList();
    if (!posts) {
        return;
    }
    // Posts beyond the twelfth are not drawn.
    for (std::size_t index = 0; index < posts->size() && index < kRows; ++index) {
        const BlackbordListNodeVo& post = (*posts)[index];
        const std::string wanted =
            post.condition3 == kAnyCareer ? std::string("不限") : RoleManager::careerName(post.condition3);
        // This markup is meant to be rendered, so it is joined to the name after the name has been
        // escaped.
        const std::string leader = post.isLeader ? "<font color='#FFD700'>[队长]</font>" : "";
        const auto row = place<Sprite>(*list_, 0, static_cast<double>(index) * kRowHeight);
        row->setName("recruitRow");
        // The cells are set as HTML, so names and other texts are escaped to show literally. Area
        // 3, target 5 and career 1 give "BOSS5(不限)".
        const std::string cells[] = {
            leader + text::escapeMarkup(post.name),
            fmt::format("{}级", post.level),
            text::escapeMarkup(RoleManager::careerName(post.career)),
            text::escapeMarkup(fmt::format("{}{}({})", areaName(post.condition1), post.condition2, wanted)),
            text::escapeMarkup(levelRange(post)),
        };
        for (std::size_t column = 0; column < kColumns.size(); ++column) {
            const auto cell = place<TextField>(*row, kColumns[column].x, 0);
            cell->setSize(kColumns[column].width, 20);
            cell->setHtmlText(cells[column]);
        }
    }
}

} // namespace korivan
