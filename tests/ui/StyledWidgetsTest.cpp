/*
 * Builds buttons, labels, text fields, numbers, bars and tabs by style number and checks the look
 * and behaviour that result. Many checks apply a second style or setter to the same widget,
 * because what an earlier call left behind is part of the result and call order matters. Looks are
 * read from bounds, text formats, filters, child names or a pixel of the rendered screen, and taps
 * go through the simulated player.
 */
#include "display/Bitmap.hpp"
#include "display/Stage.hpp"
#include "harness/ClientTest.hpp"
#include "ui/widgets/ButtonExtension.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomLabel.hpp"
#include "ui/widgets/CustomNumber.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/FrameText.hpp"
#include "ui/widgets/ProgressBar.hpp"
#include "ui/widgets/TabBar.hpp"

#include <cmath>

namespace korivan::test {
namespace {

using testing::ElementsAre;

class StyledWidgets : public ClientTest {
protected:
    // Reads the colour out of an optional, so the label's format must have one set.
    static std::uint32_t labelColor(const Ref<Button>& button) {
        return *button->textField()->getTextFormat().color;
    }

    Stage& stage = screen.stage();
};

TEST_F(StyledWidgets, AButtonShowsItsStateAndReportsTaps) {
    int taps = 0;
    const auto button = addButton(stage, "确定", {.x = 100, .y = 100}, {&stage, [&] { ++taps; }});
    const Point face(110, 110);
    // Sampled before any input, as the reference for the pressed, released and disabled looks.
    const std::uint32_t resting = screen.colorAt(face);

    player.useTouch().press(button);
    EXPECT_NE(screen.colorAt(face), resting);
    player.release();
    EXPECT_EQ(screen.colorAt(face), resting);

    // Letting go away from the button is no tap, and neither is tapping it while disabled, so the
    // count stays at the one from the first release.
    player.drag(button, {400, 400});
    button->setEnabled(false);
    player.tap(face);
    EXPECT_NE(screen.colorAt(face), resting);
    EXPECT_EQ(taps, 1);
}

TEST_F(StyledWidgets, AButtonsLookIsTheSumOfItsStyles) {
    EXPECT_EQ(make<CustomButton>(8)->localBounds(), Rect(0, 0, 83, 36));
    const auto button = addButton(stage, "兑换", {.style = 1});
    // A restyled button keeps its earlier size: a fresh style 8 measures 83 x 36, but this one
    // stays at 58 x 29 and takes just the new outline.
    button->setStyle(8);
    EXPECT_EQ(button->localBounds(), Rect(0, 0, 58, 29));
    EXPECT_EQ(std::get<GlowFilter>(button->textField()->filters().at(0)).color, 0x492C01U);
    button->setStyle(103);
    EXPECT_TRUE(button->toggle());
    EXPECT_EQ(button->textField()->getTextFormat().size, 16);
}

TEST_F(StyledWidgets, AButtonsLabelColourFollowsItsStylesRule) {
    const auto greying = addButton(stage, "甲", {.style = 3});
    greying->setEnabled(false);
    EXPECT_EQ(labelColor(greying), 0xCCCCCCU);
    greying->setEnabled(true);
    EXPECT_EQ(labelColor(greying), 0xFFFF99U);

    const auto green = addButton(stage, "乙", {.style = 15});
    // Style 15 has no grey for the disabled state, unlike style 3 above.
    green->setEnabled(false);
    EXPECT_EQ(labelColor(green), 0xFFF4ADU);

    const auto tab = addButton(stage, "丙", {.style = 2});
    tab->setSelected(false);
    EXPECT_EQ(labelColor(tab), 0xCCCCCCU);
    // A colour given through setTextFormat becomes the selected colour. One given through
    // setTextColor does not survive the next selection, which yields 0xFFFF00 instead of the red.
    tab->setTextFormat({.color = 0x123456});
    tab->setSelected(true);
    EXPECT_EQ(labelColor(tab), 0x123456U);
    tab->setTextColor(0xFF0000);
    tab->setSelected(true);
    EXPECT_EQ(labelColor(tab), 0xFFFF00U);
}

TEST_F(StyledWidgets, TheOverlayLiesBetweenSkinAndPicture) {
    const auto button = make<CustomButton>(25, "p4_1", 60, 57);
    button->setSelected("Button_OverSkin25", true);
    button->setSelected("Button_OverSkin250", true);
    stage.addChild(button);
    // The overlay sits at index 1, which puts the picture at index 2. Centred in 60 x 57, the
    // picture has its middle at (30, 28.5).
    ASSERT_EQ(button->numChildren(), 4);
    const auto picture = button->getChildAt(2).as<Bitmap>();
    EXPECT_EQ(picture->stageBounds().center(), Point(30, 28.5));

    const std::uint32_t marked = screen.colorAt({8, 28});
    // The pixel changes when the first overlay is removed by name, so the second request had not
    // taken its place.
    button->setSelected("Button_OverSkin25", false);
    EXPECT_NE(screen.colorAt({8, 28}), marked);

    const Ref<BitmapData> shared = picture->bitmapData();
    // This number shows the same p4_1 art as the button's picture, so both hold one bitmap.
    const auto other = make<CustomNumber>(1, 1, 4);
    button->dispose();
    // A second dispose() must not give up the bitmap again, or the number would lose art it still
    // shows. The bitmap goes when resetNumber(2) drops its last user.
    button->dispose();
    EXPECT_FALSE(shared->isDisposed());
    other->resetNumber(2);
    EXPECT_TRUE(shared->isDisposed());
}

TEST_F(StyledWidgets, AFormatSetterFlattensMarkup) {
    const auto field = make<CustomTextfield>();
    field->setHtmlText("<font color='#ff0000'>红</font>字");
    // Setting a format property rewrites the field as plain text: the words stay, but the red of
    // the first character gives way to the field's own white.
    field->setSize(20);
    EXPECT_EQ(field->text(), "红字");
    EXPECT_EQ(field->getTextFormat(0).color, 0xFFFFFFU);
    EXPECT_EQ(field->filters(), Filters{kTextOutline});

    // Built with false, the field has no outline, and neither a border colour, setInner nor
    // setFilters brings one back once text is set.
    const auto bare = make<CustomTextfield>(false);
    bare->setTextBorderColor(0xFF0000);
    bare->setInner(true);
    bare->setFilters({kTextOutline});
    bare->setHtmlText("字");
    EXPECT_TRUE(bare->filters().empty());
}

TEST_F(StyledWidgets, ALabelKeepsWhatEarlierStylesSet) {
    const auto label = stage.add<CustomLabel>(3);
    label->setText("开天城");
    label->setStyle(5);
    EXPECT_TRUE(label->buttonMode());
    EXPECT_EQ(label->textField()->getTextFormat().color, 0xFFFF66U);
    // Style 7 does not recolour text already shown; its white appears with the next setText.
    label->setStyle(7);
    EXPECT_EQ(label->textField()->getTextFormat().color, 0xFFFF66U);
    label->setText("女娲城");
    EXPECT_EQ(label->textField()->getTextFormat().color, 0xFFFFFFU);
}

TEST_F(StyledWidgets, AFramedTextResizesWithoutStretching) {
    const auto framed = stage.add<FrameText>();
    framed->setHtmlText("天地");
    const double textWidth = screen.get("__infoTxt")->stageBounds().width;
    framed->setWidth(220);
    EXPECT_DOUBLE_EQ(framed->width(), 220);
    EXPECT_EQ(screen.get("__infoTxt")->stageBounds().width, textWidth);
    // There is no art for style 77, and the line passes if the text can be set without failing.
    make<FrameText>(77)->setHtmlText("no such art");
}

TEST_F(StyledWidgets, NumbersPickTheirDigitFamily) {
    // Joins the child names in display order with a space after each, which is why the expected
    // strings end in one.
    const auto digits = [](const Ref<CustomNumber>& number) {
        std::string names;
        for (const Ref<DisplayObject>& digit : number->children()) {
            names += digit->name() + " ";
        }
        return names;
    };
    EXPECT_EQ(digits(make<CustomNumber>(305, 1, 4)), "p4_3 p4_0 p4_5 ");
    // In this form a negative value shows as 0, and family 9 falls back to p1.
    EXPECT_EQ(digits(make<CustomNumber>(-7, 1, 9)), "p1_0 ");
    const auto loss = make<CustomNumber>(2, 2, 2);
    const double oneDigit = loss->width();
    // 2 - 9 = -7 gives a sign and a digit, yet the width stays as measured for one digit, so
    // layout cannot rely on it growing.
    loss->addNumber(-9);
    EXPECT_EQ(digits(loss), "t1_- t1_7 ");
    EXPECT_EQ(loss->width(), oneDigit);
}

TEST_F(StyledWidgets, ABossBarEmptiesLayerByLayer) {
    const auto bar = make<ProgressBar>(5);
    const auto skin = bar->getChildAt(0).as<Sprite>();
    // The other two layers are expected directly above __bar in the child order, so they are
    // reached by index from it.
    const int bottom = skin->getChildIndex(skin->child("__bar"));
    const double full = skin->child("__bar")->width();
    // Each layer stands for a third: 0.9 * 3 = 2.7 fills two layers and 0.7 of the last. Values
    // outside 0 to 1 are clamped, NaN counts as empty, and the 1.2 after it shows that the bar
    // recovers.
    const std::pair<double, std::array<double, 3>> cases[] = {
        {0.5, {1, 0.5, 0}}, {-1, {0, 0, 0}}, {0.9, {1, 1, 0.7}}, {std::nan(""), {0, 0, 0}}, {1.2, {1, 1, 1}}};
    for (const auto& [progress, shares] : cases) {
        bar->setProgress(progress);
        for (int layer = 0; layer < 3; ++layer) {
            EXPECT_NEAR(skin->getChildAt(bottom + layer)->width(), shares.at(layer) * full, 1e-6) << progress;
        }
    }
}

TEST_F(StyledWidgets, TabsAreLaidOutInARowOrAColumn) {
    const auto bar = make<TabBar>(90, 39, 10);
    bar->setDataProvider({"甲", {"乙", 80}, "丙"});
    // An empty list is ignored and the three tabs stay. The third starts at 90 + 10 + 80 + 10 =
    // 190 and takes over the width 80 given to the second.
    bar->setDataProvider({});
    EXPECT_EQ(bar->tabAt(2)->stageBounds(), Rect(190, 0, 80, 39));
    EXPECT_EQ(bar->width(), 280);

    bar->btnGap = -5;
    bar->setDirection(TabBarDirection::VERTICAL);
    bar->setBackground(true);
    // With a gap of -5 each tab steps 34 down, so the third lies at 2 * 34 plus an inset of 4,
    // which is 72.
    EXPECT_EQ(bar->tabAt(2)->position(), Point(4, 72));
    EXPECT_DOUBLE_EQ(bar->getChildAt(0)->height(), 110);
    EXPECT_EQ(bar->width(), 0);
}

TEST_F(StyledWidgets, ChoosingATabRecoloursAndAlwaysNotifies) {
    const auto bar = stage.add<TabBar>(90, 30);
    std::vector<std::string> chosen;
    bar->addEventListener(TabBarEvent::TAB_CHANGE, bar,
                          [&](const TabBarEvent& tab) { chosen.push_back(tab.label); });
    bar->setDataProvider({"甲", "乙", "丙"});
    bar->setButtonColor(2, 0x00FFFF);

    player.useTouch().tapText("乙").tapText("乙");
    // Three tabs have indices 0 to 2, so 3 is out of range: it neither notifies nor moves the
    // selection. The repeated tap on the chosen tab does notify again.
    bar->setIndex(3);
    EXPECT_THAT(chosen, ElementsAre("乙", "乙"));
    EXPECT_TRUE(bar->tabAt(1)->selected());
    EXPECT_EQ(labelColor(bar->tabAt(1)), 0xFBF670U);

    // With selection off, a tap marks no tab, and each label returns to its resting colour: white,
    // or the one set for that tab.
    bar->setSelected(false);
    player.tapText("丙");
    EXPECT_FALSE(bar->tabAt(1)->selected() || bar->tabAt(2)->selected());
    EXPECT_EQ(labelColor(bar->tabAt(1)), 0xFFFFFFU);
    EXPECT_EQ(labelColor(bar->tabAt(2)), 0x00FFFFU);
}

} // namespace
} // namespace korivan::test
