/*
 * Shows one line as a toggle button and reports a tap by bubbling SELECT with the row's own copy
 * of the line. A full line raises an alert instead. `setData` supplies both the label and the copy
 * that `onTap` tests.
 */
#include "game/session/view/LineItem.hpp"

#include "core/CodeText.hpp"
#include "core/Tools.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr CodeText kLoads[] = {{0, "无"}, {1, "顺畅"}, {2, "正常"}, {3, "繁忙"}, {ServerVo::kFull, "爆满"}};

std::string numeral(int number) {
    constexpr int kTen = 10;
    // Numbers outside 0 to 99 stay in digits.
    if (number < 0 || number >= kTen * kTen) {
        return std::to_string(number);
    }
    if (number <= kTen) {
        return Tools::toChinese(number);
    }
    const int tens = number / kTen;
    const int units = number % kTen;
    // A single ten has no numeral before it: 15 is 十 and the numeral of 5, 20 the numeral of 2 and
    // 十, and 35 has all three parts.
    return (tens > 1 ? Tools::toChinese(tens) : "") + "十" + (units > 0 ? Tools::toChinese(units) : "");
}

} // namespace

LineItem::LineItem()
    : button_(addButton(*this, "", {.width = 238, .height = 27, .style = 30}, {this, &LineItem::onTap})) {
    button_->setToggle(true);
}

void LineItem::setData(const ServerVo& line) {
    line_ = line;
    // A state without an entry in `kLoads` falls back to the text of the first one.
    button_->setLabel(fmt::format("第{}战区{}线({} {}人)", numeral(line.id), line.id,
                                  textOfCode(kLoads, line.state, kLoads[0].text), line.count));
    button_->setSelected(line.id == ChangeLineManager::getInstance().currentLine());
}

void LineItem::onTap() {
    if (line_.state == ServerVo::kFull) {
        Alert::show("该战域已经爆满");
    } else {
        bubbleEvent(SELECT, line_);
    }
    // A tap flips a toggle button, so the row is set back to unselected after either outcome.
    button_->setSelected(false);
}

} // namespace korivan
