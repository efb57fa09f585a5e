/*
 * Plays a user's gestures on the controls and checks their values, their events and now and then
 * their pixels. `put` places a control at (100, 100) and adds its change events to `changes`; the
 * coordinates in the tests are stage positions that build on that place. Many tests mix changes
 * made by the player with changes made by code, because only the former should be reported. The
 * list tests also gather the tapped items in `tapped`.
 */
#include "display/Sprite.hpp"
#include "display/Stage.hpp"
#include "harness/ClientTest.hpp"
#include "ui/controls/Slider.hpp"
#include "ui/controls/UIScrollBar.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"
#include "ui/widgets/CustomRadioButton.hpp"
#include "ui/widgets/CustomSlider.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"

#include <numeric>

namespace korivan::test {
namespace {

using testing::ElementsAre;

// The text is made from the item's value, not from its position, so a test can find a row by its
// text after the list has scrolled or lost an item.
class NumberRow : public ListRow<int> {
public:
    NumberRow() { setColumns({100}); }
    void show(const int& number) override { showColumns({"第" + std::to_string(number) + "名"}); }
};

class Controls : public ClientTest {
protected:
    // The gestures are touches, so dragging across a list's rows scrolls it.
    Controls() { player.useTouch(); }

    /// Puts a control at (100, 100) and counts its changes.
    template <class T, class... Args>
    Ref<T> put(Args&&... args) {
        const Ref<T> control = screen.stage().add<T>(std::forward<Args>(args)...);
        control->move(100, 100);
        // The counter is shared by all the controls that a test puts on the stage, such as the
        // four radio buttons below.
        control->addEventListener(Control::CHANGE, control, [this] { ++changes; });
        return control;
    }

    /// Shows five rows of 30.
    Ref<CustomList> putList(int rows) {
        std::vector<int> numbers(rows);
        // Each item equals its index, so a tapped value tells which row was hit.
        std::iota(numbers.begin(), numbers.end(), 0);
        const auto list = put<CustomList>();
        list->setSize(150, 150);
        list->setRowHeight(30);
        list->setCellRenderer<NumberRow>();
        list->setRows(numbers);
        list->addEventListener(ListEvent::ITEM_CLICK, list,
                               [this](const ListEvent& event) { tapped.push_back(event.item.as<int>()); });
        return list;
    }

    int changes = 0;
    std::vector<int> tapped;
};

TEST_F(Controls, ACheckBoxFlipsBeforeItsListenersRun) {
    const auto box = put<CustomCheckBox>();
    box->setLabel("自动购买所缺的材料");
    bool seen = false;
    // The listener reads the box during the click. It would see the old state if the box flipped
    // only after telling its listeners.
    box->onClick({box, [&] { seen = box->selected(); }});
    player.tap({235, 110});
    EXPECT_TRUE(seen) << "the label takes taps beyond the box's width";

    // Neither this change by code nor the tap on the disabled box is reported, so the count stays
    // at 1 from the first tap.
    box->setSelected(false);
    box->setEnabled(false);
    player.tap({110, 110});
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(changes, 1);

    // A new style must reach a box that is already on the stage, its text colour as well as its
    // icon.
    box->setStyle(7);
    box->setEnabled(true);
    EXPECT_EQ(box->textField()->textColor(), 0xFFFF00U);
    EXPECT_EQ(std::get<std::string>(*box->getStyle("upIcon")), "CheckBox_upIcon4");
}

TEST_F(Controls, RadioButtonsExcludeEachOtherWithinTheirGroup) {
    const auto group = make<RadioButtonGroup>();
    std::vector<Ref<CustomRadioButton>> buttons;
    for (int i = 0; i < 4; ++i) {
        const auto& button = buttons.emplace_back(put<CustomRadioButton>(i == 0 ? 4 : 1));
        button->setY(i * 40);
        button->setLabel("选项" + std::to_string(i));
        button->value = i * 10;
        // The last two buttons get no group of their own and still exclude each other, apart from
        // the first two.
        button->setGroup(i < 2 ? group : nullptr);
    }
    EXPECT_EQ(group->selectedData(), std::nullopt);
    // Choosing 2 leaves 0 selected, 1 then clears 0, and 3 clears 2. The last tap hits a button
    // that is already selected and reports nothing, so five taps make four changes.
    player.tapText("选项0").tapText("选项2").tapText("选项1").tapText("选项3").tapText("选项1");
    EXPECT_EQ(group->selectedData(), 10);
    EXPECT_FALSE(buttons[0]->selected() || buttons[2]->selected());
    EXPECT_TRUE(buttons[3]->selected());
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(buttons[0]->textField()->width(), 330);
    EXPECT_EQ(buttons[1]->textField()->width(), 40);
}

TEST_F(Controls, AComboBoxReportsOnlyThePlayersNewChoice) {
    const auto combo = put<CustomComboBox>();
    combo->setItems({{"全部", 0}, {"战士", 7}});
    EXPECT_EQ(combo->stageBounds(), Rect(100, 100, 95, 37));
    EXPECT_EQ(combo->text(), "全部");

    player.tap(combo).tapText("战士");
    EXPECT_EQ(combo->selectedItem()->as<int>(), 7);
    // The box now shows the same text as the entry, so the search is limited to the dropdown.
    // Choosing the current entry again is no change.
    player.tap(combo).within(combo->dropdown()).tapText("战士");
    // A tap elsewhere closes the list without a choice.
    player.tap(combo).tap({700, 20});
    EXPECT_FALSE(combo->isOpen());
    combo->setSelectedIndex(-1);
    EXPECT_EQ(combo->selectedItem(), nullptr);
    EXPECT_EQ(changes, 1);

    // Too low for the list to fit beneath, so it opens upwards and its bottom meets the top of the
    // box.
    combo->setY(440);
    player.tap(combo);
    EXPECT_EQ(combo->dropdown()->stageBounds().bottom(), 440);
    combo->removeFromParent();
    // The open list is a child of the stage, not of the box, so it has to be taken away along with
    // it.
    EXPECT_EQ(screen.stage().numChildren(), 0);
}

TEST_F(Controls, AComboBoxInAMagnifiedWindowOpensItsListBeneathItAsWideAndAsLarge) {
    const auto window = screen.stage().add<Sprite>();
    window->move(50, 40);
    // The box at (20, 20) appears on the stage at (80, 70), and its 180 by 28 become 270 by 42.
    // The list lies outside the window and does not inherit the scale, so it has to take over both
    // position and scale itself.
    window->setScale(1.5);
    const auto combo = window->add<CustomComboBox>();
    combo->move(20, 20);
    combo->setSize(180, 28);
    combo->setItems({{"帮主", 1}, {"长老", 2}, {"堂主", 3}});
    player.tap(combo);
    ASSERT_TRUE(combo->isOpen());
    const Rect face = combo->stageBounds();
    const Rect list = combo->dropdown()->stageBounds();
    EXPECT_NEAR(list.y, face.bottom(), 1) << "beneath the box, not over it";
    EXPECT_NEAR(list.x, face.x, 2);
    EXPECT_GE(list.width, face.width - 1);
    EXPECT_EQ(combo->dropdown()->scaleX(), 1.5) << "in the box's own type";
    player.within(combo->dropdown()).tapText("长老");
    EXPECT_EQ(combo->text(), "长老");
}

TEST_F(Controls, ATypedQuantityIsHeldToItsRange) {
    const auto stepper = put<CustomNumericStepper>();
    stepper->setSkin(1);
    stepper->setMinimum(1);
    stepper->setMaximum(99);
    EXPECT_FALSE(screen.has("upArrow"));
    // 500 is cut to the maximum, 2.6 goes to the nearest whole step, and a lone minus sign is no
    // number and falls back to the minimum.
    const std::pair<const char*, double> cases[] = {{"42", 42}, {"500", 99}, {"2.6", 3}, {"-", 1}};
    for (const auto& [typed, value] : cases) {
        // The tap on an empty place takes the focus away, and that is when the typed text becomes
        // the value. Each case therefore reports one change.
        player.fill(stepper->textField()->textField(), typed).tap({700, 20});
        EXPECT_EQ(stepper->value(), value) << typed;
    }
    EXPECT_TRUE(screen.showsExactly("1"));
    EXPECT_EQ(changes, 4);
}

TEST_F(Controls, AHeldArrowRepeatsUntilItIsLetGo) {
    const auto stepper = put<NumericStepper>();
    player.tap("downArrow");
    // The value is already at its minimum, so the arrow does nothing.
    EXPECT_EQ(stepper->value(), 0);
    // Holding for 520 ms gives four steps. The second that passes afterwards would add more if the
    // repeat outlived the release.
    player.hold("upArrow", 520);
    advance(1000);
    EXPECT_EQ(stepper->value(), 4);
}

TEST_F(Controls, AnInputTakesChineseUnlessItIsReadOnly) {
    const auto input = put<CustomTextInput>();
    player.tap(input).type("仙");
    input->setTextEditable(false);
    // The tap still lands on the field, but the key must not delete the text or report a change.
    player.tap(input).key(KeyCode::BACKSPACE);
    EXPECT_EQ(input->text(), "仙");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(screen.colorAt({110, 112}), 0xECE9D8U);
}

TEST_F(Controls, TheVolumeSliderMapsPixelsToValues) {
    // Not made with `put`, as this slider has a change event of its own that carries the value.
    const auto slider = screen.stage().add<CustomSlider>(0, 100);
    slider->move(100, 100);
    double reported = -1;
    slider->addEventListener(CustomSlider::CHANGE, slider, [&](double value) { reported = value; });
    slider->setValue(50);
    // The middle of the range is 76 pixels from the left end, so the knob travels 152. Setting the
    // value by code reports nothing, and `reported` stays at -1.
    EXPECT_EQ(screen.get("knob")->stageBounds().center().x, 176);
    EXPECT_EQ(reported, -1);

    // The value is pixels * 100 / 152 rounded down: 2 gives 1.3 and so 1, 1 gives 0.7 and so 0,
    // 151 gives 99.3 and so 99. Only the full 152 reaches 100, and anything beyond is cut to it.
    const std::pair<double, double> cases[] = {{76, 50}, {2, 1}, {1, 0}, {151, 99}, {152, 100}, {400, 100}};
    for (const auto& [pixels, value] : cases) {
        // Starts each drag from the left end, so the cases don't depend on one another.
        slider->setValue(0);
        player.dragBy("knob", {pixels, 0});
        EXPECT_EQ(reported, value) << pixels;
        EXPECT_FALSE(screen.has("tip"));
    }
}

TEST_F(Controls, ThePlainSliderSnapsToItsSteps) {
    const auto slider = put<Slider>();
    // The finger also moves far down, which must not affect a horizontal slider.
    player.drag({105, 114}, {207, 300});
    EXPECT_EQ(slider->value(), 7);
}

TEST_F(Controls, AScrollBarMovesByArrowTrackAndThumb) {
    const auto bar = put<ScrollBar>(ScrollBarDirection::HORIZONTAL, 200);
    bar->setScrollProperties(100, 0, 300);
    bar->setLineScrollSize(10);
    double moved = 0;
    bar->addEventListener(ScrollEvent::SCROLL, bar, [&](const ScrollEvent& event) { moved += event.delta; });
    // The first arrow does nothing at 0, the second adds a line of 10, and the tap on the track
    // beyond the thumb adds a page of 100.
    player.tap("upArrow").tap("downArrow").tap({270, 107});
    EXPECT_EQ(bar->scrollPosition(), 110);
    player.dragBy("thumb", {400, 60});
    EXPECT_EQ(bar->scrollPosition(), 300);
    // Lowering the maximum pulls the position back from 300 to 40, and that is reported too: 10 +
    // 100 + 190 - 260 = 40. The sum of the deltas thus always matches the position.
    bar->setMaxScrollPosition(40);
    EXPECT_EQ(moved, 40);
}

TEST_F(Controls, AListReusesItsRowsAndADragTapsNothing) {
    const auto list = putList(1000);
    // A drag of 90 is three rows, so rows 3 to 7 are visible afterwards. It starts on a row, but
    // `tapped` must not contain 4.
    player.dragBy(byText("第4名"), {0, -90});
    EXPECT_EQ(list->verticalScrollPosition(), 90);
    player.tapText("第7名");
    list->scrollToIndex(999);
    player.tapText("第999名");
    EXPECT_THAT(tapped, ElementsAre(7, 999));
    // A thousand items are shown by the five rows that fit, which are filled anew as the list
    // moves.
    EXPECT_EQ(screen.findAll<NumberRow>().size(), 5U);

    // New rows drop the selection and the scroll position, and two rows of 30 need no bar in a
    // height of 150.
    list->setRows(std::vector{5, 6});
    EXPECT_THAT(screen.texts(), ElementsAre("第5名", "第6名"));
    EXPECT_EQ(list->selectedItem(), nullptr);
    EXPECT_FALSE(list->verticalScrollBar()->visible());
}

TEST_F(Controls, AListsSelectionFollowsItsItems) {
    const auto list = putList(5);
    list->setAllowMultipleSelection(true);
    // A plain tap replaces the selection, so 0 gives way to 1; with control held, 3 is added to
    // it.
    player.tapText("第0名")
        .tapText("第1名")
        .keyDown(KeyCode::CONTROL)
        .tapText("第3名")
        .keyUp(KeyCode::CONTROL);
    EXPECT_THAT(list->selectedIndices(), ElementsAre(1, 3));
    // Item 3 moves from index 3 to 2, and the selection has to move with it rather than stay on
    // the index.
    list->dataProvider()->removeItemAt(1);
    EXPECT_EQ(list->selectedItem()->as<int>(), 3);
    EXPECT_TRUE(list->rendererAt(2)->selected());

    // Turning selection off also clears what was selected.
    list->setSelectable(false);
    player.tapText("第0名");
    EXPECT_EQ(list->selectedIndex(), -1);
}

TEST_F(Controls, AnArmedListFollowsTheFingerOnce) {
    const auto list = putList(100);
    list->startScroll();
    // An armed list follows from the first pixel: 240 - 195 = 45, with nothing lost to telling a
    // tap from a drag. Letting go carries it on by another 20.
    player.press({150, 240}).moveTo({150, 200}).moveTo({150, 195});
    EXPECT_EQ(list->verticalScrollPosition(), 45);
    player.release();
    EXPECT_EQ(list->verticalScrollPosition(), 65);
}

TEST_F(Controls, ATextAreaShowsItsBarOnlyWhileTheTextOverflows) {
    const auto area = put<CustomUIScrollBar>(200, 52);
    std::vector<std::string> links;
    area->addEventListener(TextEvent::LINK, area, [&](const TextEvent& link) { links.push_back(link.text); });
    area->setHtmlText("一\n二\n<a href='event:4,7'>三</a>");
    // The height of 52 fits two lines, so the link in the third can be tapped only after scrolling
    // down.
    player.tap("downArrow").tapLink("4,7");
    EXPECT_THAT(links, ElementsAre("4,7"));
    area->setText("一\n二");
    EXPECT_FALSE(area->UIBar()->visible());

    area->setType(TextFieldType::INPUT);
    area->setMaxChar(5);
    // The limit of 5 counts line breaks. The text has 3 characters, the enter key makes 4 and the
    // first typed character 5, so the second is dropped. The third line brings the bar back, and
    // the view follows the caret.
    player.tap({250, 140}).key(KeyCode::ENTER).type("三四");
    EXPECT_EQ(area->text(), "一\n二\n三");
    EXPECT_TRUE(area->UIBar()->visible());
    EXPECT_EQ(area->UIBar()->scrollPosition(), 2);
}

} // namespace
} // namespace korivan::test
