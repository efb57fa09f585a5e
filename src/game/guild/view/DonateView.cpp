/*
 * Explains what donating brings and sends the chosen grade in a GUILD_DONATE event. The
 * constructor fills the box with five amounts, each carrying its grade as the item's value; grade
 * reads that value back and donate sends it. The window stays open after a donation.
 */
#include "game/guild/view/DonateView.hpp"

#include "game/guild/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 360;
constexpr double kHeight = 320;
// Only the position counts: "10000" is third and goes out as grade 3. The amounts themselves are
// never sent, so a change here must match what the receiver takes for each grade.
constexpr const char* kGrades[] = {"1000", "5000", "10000", "50000", "100000"};

std::string red(std::string_view text) {
    return "<font color='#FF0000'>" + std::string(text) + "</font>";
}

} // namespace

DonateView::DonateView() {
    setName("donateWindow");
    setSize(kWidth, kHeight);
    setTextTitle("帮派捐献");
    placeSymbol(*this, "commonBg1", 12, 30, kWidth - 24, 232);
    const std::string explanation =
        "帮派资金是维持帮派正常运转的必需条件，每天都需要消耗一定数量的帮派资金来维护帮派的运转，此外" +
        red("帮派升级") + "、" + red("帮派技能") + "升级都需要消耗帮派资金。<br><br>每捐献" + red("100") +
        "铜钱可获得" + red("100") + "帮派资金 以及" + red("1") + "点帮派贡献。";
    addHtmlLabel(*this, explanation, {.x = 26, .y = 42, .width = kWidth - 52, .size = 14, .wrap = true});
    placeSymbol(*this, "commonTxtBg1", 40, 200, 150, 36);
    addLabel(*this, "捐献铜钱", {.x = 48, .y = 208, .size = 14, .color = 0xF5D77A});
    grades_ = place<CustomComboBox>(*this, 200, 200);
    grades_->setName("grades");
    grades_->setTextFormat({.size = 16, .color = 0xFFFFFF});
    std::vector<ListItem> items;
    for (int grade = 1; const char* label : kGrades) {
        items.push_back({label, grade++});
    }
    grades_->setItems(std::move(items));
    grades_->setSelectedIndex(0);
    addButton(*this, "确定", {.x = 80, .y = 272, .name = "donate"}, {this, &DonateView::donate});
    addButton(*this, "取消", {.x = 196, .y = 272, .name = "cancel"}, {this, [this] { setIsPop(false); }});
}

int DonateView::grade() const {
    const ListItem* item = grades_->selectedItem();
    // Without a selection the lowest grade is used.
    return item ? item->as<int>() : 1;
}

void DonateView::donate() {
    // This goes through dispatcher, not through the bus() that the search and founding dialogs
    // use, so listeners have to attach there.
    dispatcher.dispatchEvent(EventName::GUILD_DONATE, grade());
}

} // namespace korivan
