/*
 * Exercises item icons together with the slots, grids and cool-down sweep that go with them. The
 * fixture registers one Tips object as both tooltip service and item catalogue, and answers
 * picture requests with a bitmap of one known colour, so a single pixel tells a loaded picture
 * from a placeholder. A tap travels from the player through the icon to a tip helper, which writes
 * its text into the shared Tips::shown. A drag surfaces as a pull-out event on the slot or grid,
 * where Heard records it.
 */
#include "display/Bitmap.hpp"
#include "display/Stage.hpp"
#include "harness/GameViewTest.hpp"
#include "harness/Heard.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/MultipleIconSlot.hpp"
#include "ui/icons/ShortCutCD.hpp"
#include "ui/icons/SingleIconSlot.hpp"
#include "ui/place.hpp"
#include "ui/services.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan::test {
namespace {

constexpr int kSword = 100;
constexpr std::uint32_t kPictureColor = 0xFF336699;

/// Stands in for the game's tooltips and item catalogue.
class Tips : public Object, public ITooltipService, public IItemCatalogue {
public:
    // Draws nothing: a click copies the stored text into Tips::shown. The suffix "with picture"
    // lets one string comparison check both the text and whether a picture came with it.
    class Helper : public Object, public ITipHelper {
    public:
        explicit Helper(Tips* tips) : tips_(tips) {}

        void setToolTips(const Ref<InteractiveObject>& target, const std::string& text,
                         const Ref<DisplayObject>& picture) override {
            text_ = picture ? text + " with picture" : text;
            target->addEventListener(MouseEvent::CLICK, this, &Helper::open);
        }
        void setTips(const std::optional<std::string>& text, const std::optional<std::string>& /*second*/,
                     const Ref<DisplayObject>& /*picture*/, const Ref<DisplayObject>& /*second*/) override {
            // An absent text keeps the one set before.
            text_ = text.value_or(text_);
        }
        void playTips() override {}
        void stopToolTips() override {}
        void clearFunction() override {}
        // The shown text is shared, so disposing one helper clears it even if another helper put
        // it there.
        void dispose() override { tips_->cancelTip(); }

    private:
        void open() { tips_->shown = text_; }

        // Weak, so that a helper held by an icon does not keep the service alive.
        Weak<Tips> tips_;
        std::string text_;
    };

    Ref<ITipHelper> createTipHelper() override { return make<Helper>(this); }
    void cancelTip() override { shown.clear(); }
    Ref<DisplayObject> equipTooltipPicture(int /*itemId*/, int templateId) override {
        return templateId == kSword ? make<Sprite>() : nullptr;
    }
    std::string itemPictureUrl(int /*templateId*/) override { return {}; }
    std::string itemTips(int /*templateId*/) override { return {}; }
    bool isEquipment(int templateId) override { return templateId == kSword; }
    std::string equipDetails(int /*templateId*/) override { return {}; }
    Ref<DisplayObject> equipDetailsPicture(int /*templateId*/) override { return nullptr; }
    void listenForEquipDetails(Object& /*receiver*/, Callback<int> /*arrived*/) override {}
    void stopEquipDetails(const Object& /*receiver*/) override {}

    std::string shown;
};

class Icons : public GameViewTest {
public:
    Icons() {
        Instances::provide<ITooltipService>(tips);
        Instances::provide<IItemCatalogue>(tips);
        http.reply(".png", make<BitmapData>(20, 10, true, kPictureColor)->encodePng());
    }

    static Ref<IItemIcon> item(int pictureId = 10, std::string_view count = "", std::any data = {}) {
        return IconFactory::createItemIcon(pictureId, 7, "物品", count, "说明", std::move(data));
    }
    static bool hasPicture(const Ref<IconBase>& icon) {
        return icon->iconBitmapData()->getPixel32(5, 5) == kPictureColor;
    }
    // The slot's corner is at (100, 100), which is why the tests below can reach its icon by
    // tapping (110, 110).
    static Ref<SingleIconSlot> slot() {
        return place<SingleIconSlot>(*LayerManager::windowLayer(), 100, 100, "slot",
                                     Reflection::createInstance("ImageBg"));
    }

    Ref<Tips> tips = make<Tips>();
};

TEST_F(Icons, TheCountShowsOnlyAboveOne) {
    // Each case gives the count passed in, the text shown and the number reported. Empty, "0" and
    // "1" show nothing and count as 1, while a text that is no number is shown as it is and also
    // counts as 1.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"", "", 1}, {"0", "", 1}, {"1", "", 1}, {"5", "5", 5}, {"多", "多", 1}};
    for (const auto& [given, shown, number] : cases) {
        const auto icon = item(10, given);
        EXPECT_EQ(icon->text(), shown);
        EXPECT_EQ(icon->number(), number);
        icon->setNumber(12);
        EXPECT_EQ(icon->text(), "12");
    }
}

TEST_F(Icons, ThePlaceholderGivesWayToThePictureAtTheIconsSize) {
    // This address also matches the fixture's general ".png" reply, so the test relies on the more
    // specific failure winning.
    http.fail("goodsPic/404.png", 404);
    const auto first = item(9);
    const auto second = item(9);
    const auto missing = item(404);
    const auto disposed = item(17);
    const auto unseen = make<PetSkillItem>("assets/icon/goodsPic/404.png", "", "", MakeTransparence{});
    const auto big = IconFactory::createItemIcon(3, 7, "", "", "", {}, true);
    // Disposed while its picture is still on the way, so the late reply must leave it unchanged.
    disposed->dispose();
    EXPECT_FALSE(hasPicture(first));

    advance(1000);
    EXPECT_TRUE(hasPicture(first) && hasPicture(second) && hasPicture(big) && hasPicture(item(9)));
    // Two icons asked for picture 9 before it arrived and a third after, yet there is one request:
    // waiting icons share it, and the later one has its picture at once without asking again.
    EXPECT_EQ(http.requests("goodsPic/9.png").size(), 1);
    EXPECT_EQ(http.requests("mallPic/3.png").size(), 1);
    EXPECT_FALSE(hasPicture(missing) || hasPicture(disposed));
    // After a failed load the ordinary icon keeps a visible placeholder, whereas the one built
    // with MakeTransparence stays fully transparent.
    EXPECT_NE(missing->iconBitmapData()->getPixel32(16, 16), 0);
    EXPECT_EQ(unseen->iconBitmapData()->getPixel32(16, 16), 0);
    EXPECT_EQ(Point(first->width(), first->height()), Point(60, 60));
    EXPECT_EQ(Point(big->width(), big->height()), Point(55, 55));
}

TEST_F(Icons, ATapOpensTheTooltipUnlessTheSlotIsLocked) {
    const auto holder = slot();
    // Equipment adds a picture to the tooltip unless the icon's data is "ignoreequip".
    const std::pair<Ref<IItemIcon>, const char*> cases[] = {
        {item(), "说明"}, {item(kSword), "说明 with picture"}, {item(kSword, "", "ignoreequip"), "说明"}};
    for (const auto& [icon, tip] : cases) {
        holder->putIn(icon);
        player.tap(icon);
        EXPECT_EQ(tips->shown, tip);
    }
    tips->cancelTip();
    // Each putIn took the place of the icon before it, so after the loop the slot holds the third
    // one.
    const Ref<IItemIcon>& held = cases[2].first;
    held->setEnabled(false);
    player.tap({110, 110});
    EXPECT_EQ(tips->shown, "") << "a disabled icon";
    held->setEnabled(true);
    holder->setLocked(true);
    player.tap({110, 110}).drag({110, 110}, {400, 300});
    EXPECT_EQ(tips->shown, "");
    EXPECT_EQ(holder->size(), 1);
}

TEST_F(Icons, ATapInARebuiltWindowClosesTheTooltip) {
    const auto window = make<PopContainer>();
    window->initPopUI();
    window->setSize(300, 200);
    window->setIsPop(true);
    // The text is planted directly, with no icon involved, so only the tap on the window can have
    // cleared it.
    tips->shown = "说明";
    player.tap({400, 240});
    EXPECT_EQ(tips->shown, "");
}

TEST_F(Icons, ADragPullsTheIconOutUnlessItEndsOnItsOwnSlot) {
    const auto holder = slot();
    const auto icon = item(10, "5");
    holder->putIn(icon);
    Heard pulled(*holder, IconContainerEvent::PULL_OUT);
    // Taken before the drags, so that the last check notices a drag image left behind on the
    // stage.
    const int stageChildren = screen.stage().numChildren();

    player.press(icon).moveTo({300, 300});
    EXPECT_EQ(icon->alpha(), 0.5);
    EXPECT_EQ(screen.stage().children().back()->stageBounds().center(), Point(300, 300));
    // The point (150, 150) still lies on the icon's own slot, so the release cancels the drag:
    // full opacity returns and no event is sent.
    player.moveTo({150, 150}).release();
    EXPECT_EQ(icon->alpha(), 1);
    EXPECT_EQ(pulled.count(), 0);

    player.drag(icon, {400, 300});
    EXPECT_EQ(pulled.last().icon, icon);
    EXPECT_EQ(icon->text(), "") << "disposed";
    // The item id outlives disposal, so a listener can still tell which item was pulled out.
    EXPECT_EQ(icon->itemId(), 7);
    EXPECT_EQ(screen.stage().numChildren(), stageChildren);
}

TEST_F(Icons, AGridFillsItsFirstEmptyCellAndRefusesWhenFull) {
    const auto grid = make<MultipleIconSlot>("grid", nullptr, 2, 2, 5, 40);
    Heard pulled(*grid, IconContainerEvent::PULL_OUT);
    EXPECT_EQ(grid->putIn(nullptr), -1);
    EXPECT_FALSE(grid->pullOut(0));
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(grid->putIn(item()), index);
    }
    // Cells step by 35 plus the gap: 35 + 5 = 40 down and 35 + 40 = 75 across. The third icon
    // starts the second row at (4, 4 + 40).
    EXPECT_EQ(grid->items()[2]->position(), Point(4, 44));
    grid->pullOut(1);
    // The returned index is the place in items(), which follows the order of insertion and not of
    // cells. The newcomer is third in the list but sits in the freed second cell, at x = 4 + 75 =
    // 79.
    EXPECT_EQ(grid->putIn(item()), 2);
    EXPECT_EQ(grid->items()[2]->position(), Point(79, 4));
    grid->putIn(item());
    EXPECT_THROW(grid->putIn(item()), GridFullError);
    EXPECT_EQ(grid->numChildren(), 4);

    grid->clear();
    grid->putIn(item(9));
    grid->putIn(item());
    // An emptied grid takes its cell width from the next icon put in. Picture 9 makes an icon 60
    // wide, so the second cell starts at 4 + 60 + 40 = 104.
    EXPECT_EQ(grid->items()[1]->x(), 104);
    // Only the successful pullOut was reported; clear and the attempt on the empty grid sent
    // nothing.
    EXPECT_EQ(pulled.count(), 1);
}

TEST_F(Icons, TheCoolDownSweepSignalsItsEndAndRestsAgain) {
    const auto sweep = ShortCutCD::create();
    Heard over(*sweep, ShortCutCD::CT_OVER);
    sweep->gotoAndPlay(2);
    advanceFrames(120);
    // A count of one after so many frames also shows that the sweep does not loop.
    EXPECT_EQ(over.count(), 1);
    EXPECT_EQ(sweep->currentFrame(), 1);
}

} // namespace
} // namespace korivan::test
