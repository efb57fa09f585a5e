/*
 * Lets the player pick a kind of banquet and a time slot, and sends the booking once a question is
 * confirmed. setField fills the list with slots, whose rows colour themselves by state; book then
 * reads the chosen kind and slot, turns away what cannot be booked and asks. The rows and book
 * share isClosed, so a slot that cannot take the highlight is also refused.
 */
#include "game/marriage/view/OrderMarryView.hpp"

#include "base/text.hpp"
#include "core/StringTool.hpp"
#include "display/MovieClip.hpp"
#include "game/marriage/MarryModel.hpp"
#include "game/marriage/records.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "net/send.hpp"
#include "ui/controls/RadioButton.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomRadioButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <array>

namespace korivan {
namespace {

constexpr double kWidth = 600;
constexpr double kHeight = 440;
constexpr double kArtX = 20;
constexpr double kArtY = 40;
constexpr double kListX = kArtX + 319;
constexpr double kListY = kArtY + 28;
constexpr double kListHeight = 224;
constexpr int kBook = 48004;

struct Scale {
    std::array<std::string_view, 5> lines;
};

// Ordered by kind but counted from 0, so kind 1 is found at index 0. MarryConst::MarryType is
// indexed by the kind itself.
constexpr std::array<Scale, 3> kScales{{
    {{"结婚戒指:一级永恒之戒", "婚礼时长:15分钟", "婚礼费用:无", "赠送烟花：普通烟花×5",
      "婚宴获得经验灵力:小量"}},
    {{"结婚戒指:三级永恒之戒", "婚礼时长:15分钟", "婚礼费用:1314元宝", "赠送烟花：豪华烟花×10",
      "婚宴获得经验灵力:中量"}},
    {{"结婚戒指:四级永恒之戒", "婚礼时长:15分钟", "婚礼费用:3344元宝", "赠送烟花：梦幻烟花×20",
      "婚宴获得经验灵力:大量"}},
}};

struct SlotLook {
    std::string_view suffix;
    std::string_view color;
};

// A free slot at 18:00 becomes "18:00   可预约" in green. An unknown state gives an empty suffix and
// colour, and paint then shows the bare time.
SlotLook lookOf(int state) {
    switch (state) {
    case MarrySlot::kPast: return {"   已过期", "#FFFFFF"};
    case MarrySlot::kFree: return {"   可预约", "#00FF00"};
    case MarrySlot::kBooked: return {"   已被预约", "#FFFFFF"};
    case MarrySlot::kOwn: return {"   我的婚期", "#FFFF00"};
    case MarrySlot::kDearerOnly: return {"(豪华、梦幻专用)", "#FFFF00"};
    default: return {};
    }
}

// The player's own slot and one for the dearer kinds do not count as closed; the latter depends on
// the kind chosen, which only book knows.
bool isClosed(int state) {
    return state == MarrySlot::kPast || state == MarrySlot::kBooked;
}

} // namespace

MarryTimeCellRenderer::MarryTimeCellRenderer() {
    setName("marrySlotRow");
    background_ = placeSymbol<MovieClip>(*this, "OrderMarrySelected");
    background_->gotoAndStop(1);
    setColumns({kWidth}, 14);
}

void MarryTimeCellRenderer::show(const MarrySlot& /*slot*/) {
    paint();
}

// The choice is kept in chosen_ because paint also runs from show and has to draw it again there.
void MarryTimeCellRenderer::setSelected(bool selected) {
    chosen_ = selected;
    paint();
}

void MarryTimeCellRenderer::paint() {
    // A selection change can reach a row that holds no slot yet, and record() would then have
    // nothing to give.
    if (!data().data.has_value()) {
        return;
    }
    const MarrySlot& slot = record();
    // Frame 2 is the highlight. A past or booked slot stays on frame 1 even when the list has it
    // selected.
    background_->gotoAndStop(!isClosed(slot.state) && chosen_ ? 2 : 1);
    const SlotLook look = lookOf(slot.state);
    const std::string text = text::escapeMarkup(slot.time) + std::string(look.suffix);
    showColumns({look.color.empty()
                     ? text
                     : StringTool::changeTxt("<font color='{0}'>{1}</font>", look.color, text)});
}

OrderMarryView::OrderMarryView() {
    setName("orderMarryView");
    setSize(kWidth, kHeight);
    setTextTitle("预结婚宴");
    placeSymbol(*this, "OrderMarryMainBG", kArtX, kArtY);

    group_ = make<RadioButtonGroup>();
    for (int kind = kPlain; kind <= kDreamy; ++kind) {
        // Blocks are 100 apart: kind 2 has its top at 140, its radio button at 174 and its text at
        // 142.
        const double top = kArtY + (kind - 1) * 100;
        const Ref<CustomRadioButton> radio = addRadioButton(*this, group_, "", {kArtX + 8, top + 34});
        radio->setName("marryKind" + std::to_string(kind));
        // book reads this number back through the group, and it is what goes out as the banquet's
        // type.
        radio->value = kind;
        std::string lines =
            "<font color='#FFFF00'><b>" + std::string(MarryConst::MarryType.at(kind)) + "</b></font>";
        for (const std::string_view line : kScales.at(kind - 1).lines) {
            lines += "\n" + std::string(line);
        }
        addHtmlLabel(*this, lines,
                     {.x = kArtX + 40, .y = top + 2, .width = 220, .size = 12, .wrap = true, .leading = 1});
    }

    slots_ = place<CustomList>(*this, kListX, kListY);
    slots_->setName("marrySlots");
    slots_->setSize(MarryTimeCellRenderer::kWidth, kListHeight);
    slots_->setRowHeight(MarryTimeCellRenderer::kHeight);
    slots_->setSelectable(true);
    slots_->setCellRenderer<MarryTimeCellRenderer>();

    addHtmlLabel(*this,
                 "<font color='#FFFF00'>请左键点击选取一个婚期来预结婚宴。</font>\n"
                 "婚戒将在婚礼结束后由系统送出,届时请注意查收邮件!",
                 {.x = kListX - 4, .y = kArtY + 262, .width = 250, .size = 12, .wrap = true});
    addLabel(
        *this,
        "注:1.提亲后,3天内没成为正式夫妻将自动解除结婚关系。(需要重新提亲)\n2.每次结婚只能举办一次婚宴。",
        {.x = kArtX, .y = kArtY + 304, .width = 560, .size = 12, .color = 0xFFFF00, .wrap = true});
    const Ref<DisplayObject> button = placeSymbol(*this, "OrderMarryButton", kListX + 68, kArtY + 342);
    button->setName("orderMarryButton");
    onTap(button, {this, &OrderMarryView::book});
}

void OrderMarryView::setField(const std::vector<MarrySlot>& slots) {
    slots_->setRows(slots);
}

// Checks run from the player's choices to the player's sex, and the first that fails shows its
// message and ends the call.
void OrderMarryView::book() {
    // Empty until a radio button is picked, as the constructor preselects none.
    const std::optional<int> kind = group_->selectedData<int>();
    if (!kind) {
        Message::show("您还没有选择婚礼规模!");
        return;
    }
    const ListItem* const chosen = slots_->selectedItem();
    if (chosen == nullptr) {
        Message::show("您还没有选择婚期!");
        return;
    }
    // Copied, because the question stays open after this method returns and setField may replace
    // the list's rows meanwhile.
    const MarrySlot slot = chosen->as<MarrySlot>();
    // A slot for the dearer kinds is refused for kind 1 but passes for 2 and 3.
    if (isClosed(slot.state) || (slot.state == MarrySlot::kDearerOnly && *kind == kPlain)) {
        Message::show("无法选择该婚期!");
        return;
    }
    if (ownRole().sex() == PlayerBaseVo::kFemale) {
        Message::show("婚宴需由男方预定！");
        return;
    }
    const int scale = *kind;
    Alert::show(StringTool::changeTxt("您确定要举办{0}的{1}婚礼吗？", text::escapeMarkup(slot.time),
                                      MarryConst::MarryType.at(static_cast<std::size_t>(scale))),
                "温馨提示", Alert::kQuestion,
                {this, [scale, slot] { send(kBook, CCMD48004{.a_type = scale, .b_field = slot.field}); }}, {},
                "确定", "取消");
}

} // namespace korivan
