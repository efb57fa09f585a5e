// Puts every control on screen, in each of its states, and saves the pictures for a person to look at.
#include "display/Stage.hpp"
#include "harness/ClientTest.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/controls/Slider.hpp"
#include "ui/controls/TextArea.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomLabel.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"
#include "ui/widgets/CustomRadioButton.hpp"
#include "ui/widgets/CustomSlider.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/ProgressBar.hpp"
#include "ui/widgets/TabBar.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

// A row of place, name and level. Places 1 to 3 get a coloured name through HTML, the others a
// plain one; place 1 reads level 79 and place 12 level 68. The columns add up to 220, within the
// list's width of 240.
class RankRow : public ListRow<int> {
public:
    RankRow() { setColumns({50, 110, 60}); }
    void show(const int& place) override {
        showColumns({std::to_string(place), place < 4 ? "<font color='#ffcc00'>逍遥剑仙</font>" : "云中客",
                     fmt::format("{}级", 80 - place)});
    }
};

class ControlsGallery : public ClientTest {
protected:
    ControlsGallery() { screen.stage().setColor(0x102220); }

    template <class T, class... Args>
    Ref<T> put(double x, double y, Args&&... args) {
        // Everything after the position goes to the control's constructor. The control is returned
        // so that the caller can set its state.
        const Ref<T> control = screen.stage().add<T>(std::forward<Args>(args)...);
        control->move(x, y);
        return control;
    }

    // Takes the same stage twice, the second time at 1600 by 960. State set up beforehand, such as
    // a held knob or an open list, has to last through both shots.
    void save(const std::string& name) {
        screen.shot(name);
        screen.shot(name + "-large", {1600, 960});
    }
};

TEST_F(ControlsGallery, EveryButtonStyle) {
    // The 26 styles fill two blocks of 13 rows. Nothing is compared in these tests; they fail only
    // if a control can't be built or drawn.
    constexpr int kRows = 13;
    int position = 0;
    for (const int style :
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 100, 102}) {
        // `left` must be worked out before `y`, which advances `position`. The style at position
        // 14 goes to the right block at 400 and to y = 6 + 1 * 36 = 42.
        const double left = position < kRows ? 0 : 400;
        const double y = 6 + position++ % kRows * 36;
        addLabel(screen.stage(), std::to_string(style), {.x = left + 4, .y = y + 4});
        const auto button = [&](int column, const char* label) {
            // Four columns of 88 start 42 to the right of the style's number, so the last begins
            // at 306 and stays clear of the second block at 400.
            return addButton(screen.stage(), label,
                             {.x = left + 42 + column * 88, .y = y, .height = 33, .style = style});
        };
        button(0, "确定");
        // The state is set directly, without a pointer, because one pointer could not hold down a
        // button in every row at once.
        button(1, "按下")->setMouseState(MouseState::DOWN);
        const auto chosen = button(2, "选中");
        chosen->setToggle(true);
        chosen->setSelected(true);
        button(3, "禁用")->setEnabled(false);
    }
    save("controls-buttons");
}

TEST_F(ControlsGallery, Forms) {
    int row = 0;
    for (const int style : {3, 4, 6}) {
        for (int state = 0; state < 4; ++state) {
            // The four states from left to right are off, on, off and disabled, on and disabled.
            const auto box = put<CustomCheckBox>(10 + state * 95, 10 + row * 30, style);
            box->setLabel("自动购买");
            box->setSelected(state % 2 == 1);
            box->setEnabled(state < 2);
        }
        ++row;
    }
    put<CustomRadioButton>(10, 104, 1)->setLabel("挂机设置");
    const auto answer = put<CustomRadioButton>(10, 132, 4, true);
    answer->setLabel("混沌初开，清气上升为天，浊气下沉为地，盘古立于其间。");
    answer->setSelected(true);
    for (int style = 1; style <= 5; ++style) {
        // Style 1 lands at 10 and style 5 at 314. With a width of 70 that leaves gaps of 6.
        const auto input = put<CustomTextInput>(style * 76 - 66, 186, style);
        input->setWidth(70);
        input->setText("128");
    }
    put<CustomNumericStepper>(10, 226)->setSkin(1);
    put<NumericStepper>(100, 226);
    put<FrameText>(190, 225)->setHtmlText("成功率 <font color='#00ff00'>85%</font>");
    put<Slider>(220, 290)->setValue(3);
    const auto volume = put<CustomSlider>(24, 296, 0, 100);
    volume->setValue(60);
    for (int style = 1; style <= 7; ++style) {
        // Four labels to a line. The integer division comes before the multiplication: style 5
        // gives 4 / 4 * 28 = 28 and so begins the second line at x = 10.
        put<CustomLabel>(10 + (style - 1) % 4 * 95, 330 + (style - 1) / 4 * 28, style)->setText("仙侠奇缘");
    }
    put<ProgressBar>(10, 400)->setProgress(0.6);
    put<ProgressBar>(80, 400, 5)->setProgress(0.5);
    put<ProgressBar>(150, 400, 5)->setProgress(0.9);
    put<ScrollBar>(10, 430, ScrollBarDirection::HORIZONTAL, 200)->setMaxScrollPosition(300);
    for (int family = 0; family < 8; ++family) {
        // `family` holds two choices: its quotient by 4 selects the block and the first style
        // argument, its remainder the line and the second. Family 5 goes to (610, 40) with 2 and
        // 2.
        put<CustomNumber>(420 + family / 4 * 190, 10 + family % 4 * 30, 123456780, 1 + family / 4,
                          1 + family % 4);
    }
    // The check boxes above left this at 3; without the reset the tabs would start three lines too
    // low.
    row = 0;
    for (const unsigned skin : {2U, 4U, 5U, 15U, 24U}) {
        const auto tabs = put<TabBar>(420, 140 + row++ * 42, 88, 32, 2, skin);
        tabs->setDataProvider({"任务追踪", "可接任务", "委托", "副本"});
        // Skin 5 alone is shown with its background.
        tabs->setBackground(skin == 5);
        tabs->setIndex(1);
    }
    put<TextArea>(420, 352)->setText("山不在高，有仙则名。水不在深，有龙则灵。");
    // The press is never released, so both pictures show the slider while its knob is held.
    player.press(volume->getChildByName("knob"));
    save("controls-forms");
}

TEST_F(ControlsGallery, ListsAndTexts) {
    const auto ranks = put<CustomList>(10, 10);
    // A height of 220 shows seven rows of 30 and part of an eighth, so twelve rows need the scroll
    // bar. Index 2 below is the row of place 3.
    ranks->setSize(240, 220);
    ranks->setRowHeight(30);
    ranks->setCellRenderer<RankRow>();
    ranks->setRows(std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    ranks->setSelectedIndex(2);

    // One text with centring, sizes, colours, bold, an underlined link and line breaks, long
    // enough to wrap at this width.
    put<CustomUIScrollBar>(270, 10, 280, 220)
        ->setHtmlText(
            "<p align='center'><font color='#ffcc00' size='22'><b>活动规则</b></font></p>"
            "1、融合后，保留<font color='#00ff00'>主女神</font>的外貌和技巧。<br>"
            "2、新女神的等级、内涵、容颜、加点、变身状态取综合最高的那个。<br>"
            "3、前往<a href='event:1'><u><font color='#58b4ff'>开天城(120,88)</font></u></a>寻找丁香，"
            "领取 VIP 礼包。<br>4、每日 20:00 开启，持续三十分钟，结束后按积分发放奖励。<br>5、奖励由邮件发出。");
    put<CustomComboBox>(600, 10)->setItems({{"全部"}, {"战士"}});
    const auto idle = put<CustomComboBox>(700, 10);
    idle->addItem({"不限"});
    idle->setEnabled(false);
    const auto posts = put<CustomComboBox>(600, 60);
    posts->setItems({{"帮主"}, {"副帮主"}, {"长老"}, {"堂主"}, {"精英帮众"}, {"帮众"}, {"学徒"}});
    posts->setSelectedIndex(1);

    const auto letter = put<CustomUIScrollBar>(10, 260, 240, 90);
    letter->setType(TextFieldType::INPUT);
    // The tap gives the field the focus that typing needs. Three presses of the left arrow with
    // shift then select the last three characters, so the pictures include a selection.
    player.tap(letter).type("道友，明日辰时在开天城南门相见。").key(KeyCode::LEFT, {.shift = true});
    player.key(KeyCode::LEFT, {.shift = true}).key(KeyCode::LEFT, {.shift = true});
    // Opened last, because a tap outside an open list closes it, and the tap on the letter would
    // do so.
    posts->open();
    save("controls-lists");
}

} // namespace
} // namespace korivan::test
