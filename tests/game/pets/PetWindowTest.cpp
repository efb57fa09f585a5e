/*
 * Exercises the pet window and what hangs on it: the figure following its owner, the pages for
 * attributes, quality, growth and fusion, transformation, training, release, and the small panel
 * on the main screen. The fixture puts two pets into the server's record before login; tests
 * adjust that record, enter the world, open the window and act. Results are read from the server's
 * list, from PetModel and from the screen, and where others must see a pet, from a second client's
 * screen. Values written to the server's record after login reach the client only with a later
 * exchange, so several tests wait or act before reading them.
 */
#include "game/actors/Follower.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/view/petPictures.hpp"
#include "game/role/FollowerSceneVo.hpp"
#include "harness/WithStandIn.hpp"
#include "resources/PicLoadingContent.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/pets.hpp"
#include "ui/controls/TextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

constexpr int kZixun = 24600;
constexpr int kLiuyun = 24602;

class PetWindowTest : public BeforeStandIn {
protected:
    PetWindowTest() {
        role.record.z3_tong = 200'000;
        role.record.z1_jin = 500;
        // The first pet's numbers serve several tests: level 26 and quality 56 just pass the first
        // transformation's 25 and 55, and the quality raises count on success with v_successRatios
        // at 100. All its fields are set before the second pet is given, so the reference is not
        // needed once the list has grown.
        SCMDPet& first = standin::givePet(role, kZixun);
        first.f_level = 26;
        first.o1_quality = 56;
        first.o2_grow = 41;
        first.v_successRatios = 100;
        standin::givePet(role, kLiuyun).s_skillArray.clear();
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // steps still run and may fail in turn.
    void open() {
        player.key('P');
        advance(500);
        ASSERT_TRUE(screen.has("petWindow"));
    }

    // Gives the server's own record, open to change, while clientPet gives what the client has
    // been told. An index past the end throws in both.
    SCMDPet& serverPet(std::size_t index) { return standin::ownPets(role).at(index); }
    const Ref<PetVo>& clientPet(std::size_t index) const {
        return PetModel::getInstance().petList().at(index);
    }
};

/// Whether the client shows the pet of the role following it in the world.
bool followsIn(const Screen& screen, int ownerId, int petId) {
    // The screen is a parameter so that the same question can be put to another player's client. A
    // follower without pet data, or one whose state is 0, does not count as following.
    return std::ranges::any_of(screen.findAll<Follower>(), [&](const Ref<Follower>& follower) {
        const Ref<FollowerSceneVo>& pet = follower->petSceneVo();
        return pet && pet->playerId == ownerId && pet->id == petId && pet->state != 0;
    });
}

/// A goddess sent out before the last logout was gone after the next login, her card and her figure, while
/// the pet window still said 女神出战中.
TEST_F(PetWindowTest, AFightingPetFollowsItsOwnerIntoTheWorldAtTheNextLoginForAllToSee) {
    role.record.j_level = 30;
    // Set before login, so the pet is already out when the role enters and nobody has to send her
    // out by hand.
    serverPet(0).p_fight = 1;
    const int petId = serverPet(0).a_id;
    enterWorld();
    advance(1000);
    EXPECT_TRUE(screen.has("petInfoPanel")) << "her card at the top left";

    standin::Role& other = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    // The second client joins when the pet is already in the world, so it must learn of her on
    // arrival and not from her being sent out.
    HeadlessClient& her = addPlayer(other);
    advance(2000);
    EXPECT_TRUE(followsIn(her.screen, role.id(), petId)) << "another player who comes later sees her";

    open();
    // For a pet that is out, the same button calls her back; both the figure on the other screen
    // and the card on the owner's must go.
    player.tap("fightButton");
    advance(500);
    EXPECT_FALSE(followsIn(her.screen, role.id(), petId));
    EXPECT_FALSE(screen.has("petInfoPanel"));
}

/// The name of the goddess that follows her owner in the world, as a client shows it; empty when none
/// follows.
std::string followerName(const Screen& screen, int ownerId) {
    // Searches by owner and not by pet id, since the name is what is asked for; the first match is
    // returned.
    for (const Ref<Follower>& follower : screen.findAll<Follower>()) {
        const Ref<FollowerSceneVo>& pet = follower->petSceneVo();
        if (pet && pet->playerId == ownerId && pet->state != 0) {
            return pet->name;
        }
    }
    return {};
}

TEST_F(PetWindowTest, ARenamedFightingPetCarriesHerNewNameOverHerHeadForAllWhoSeeHer) {
    role.record.j_level = 30;
    serverPet(0).p_fight = 1;
    enterWorld();
    standin::Role& other = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    HeadlessClient& her = addPlayer(other);
    advance(2000);
    // The old name must have reached the other client first, otherwise the check after the
    // renaming would not show that a figure already in view takes the new one.
    ASSERT_EQ(followerName(her.screen, role.id()), "紫薰");
    open();
    player.tap("renameButton");
    player.fill("nameInput", "小紫");
    player.tapText("改名");
    advance(500);
    EXPECT_EQ(followerName(screen, role.id()), "小紫") << "her owner's screen";
    EXPECT_EQ(followerName(her.screen, role.id()), "小紫") << "another player's screen";
}

/// The window's body lies over its frame, so a close button left under it could be tapped but not seen.
TEST_F(PetWindowTest, TheCloseButtonIsDrawnOverTheBodyAndClosesTheWindow) {
    enterWorld();
    open();
    expectClosesByItsButton("petWindow", 500);
}

TEST_F(PetWindowTest, TheSideButtonsColumnLiesBesideThePictureAndTheButtonsUnderIt) {
    enterWorld();
    open();
    const Rect column = screen.get("petWindow/sideColumn")->stageBounds();
    for (const char* button : {"p_0", "p_1"}) {
        const Rect bounds = screen.get(std::string("petWindow/") + button)->stageBounds();
        // Only left and right are compared: the buttons must keep within the column's width,
        // whatever their height.
        EXPECT_TRUE(bounds.left() >= column.left() && bounds.right() <= column.right()) << button;
    }
    // These parts belong beside the column, so even a partial overlap fails.
    for (const char* part : {"portraitPanel", "fightButton", "petListButton"}) {
        EXPECT_FALSE(column.intersects(screen.get(std::string("petWindow/") + part)->stageBounds())) << part;
    }
    for (const Ref<DisplayObject>& page : screen.within("petWindow").findByText("属性")) {
        EXPECT_FALSE(column.intersects(page->stageBounds()));
    }
    screen.shot("pets-window-column", {800, 480});
}

TEST_F(PetWindowTest, TheWindowSelectsTheHighestPetAndRenamesFightsAndFeedsIt) {
    enterWorld();
    standin::giveItems(role, 24000, 3);
    open();
    // The list also holds a pet of level 1; the window picks the one of level 26 without being
    // told.
    EXPECT_TRUE(screen.shows("紫薰  Lv26"));
    EXPECT_TRUE(screen.shows("仪态万千"));
    screen.shot("pets-window");

    player.tap("renameButton");
    ASSERT_TRUE(screen.has("petRenameWindow"));
    // Without the outer blanks five characters remain, one over the limit. The refusal is expected
    // before the clock advances, so the client judges the length itself.
    player.fill("nameInput", "  小紫呀呀呀  ");
    player.tapText("改名");
    EXPECT_TRUE(screen.shows("名字大于4个中文字符"));
    // The outer blanks are dropped, but the angle brackets must survive both in the server's
    // record and on the screen, where they may not be read as markup.
    player.fill("nameInput", " 小<紫> ");
    screen.shot("pets-rename");
    player.tapText("改名");
    advance(500);
    EXPECT_EQ(serverPet(0).d_name, "小<紫>");
    EXPECT_TRUE(screen.shows("小<紫>  Lv26"));

    player.tap("fightButton");
    advance(1000);
    EXPECT_EQ(serverPet(0).p_fight, 1);
    EXPECT_EQ(PetModel::getInstance().curFightPetId, serverPet(0).a_id);
    EXPECT_TRUE(screen.within("petWindow").shows("休息"));

    // Lowered on the server alone; the client hears of it with the answer to the feeding, which
    // adds 100 and so gives 600.
    serverPet(0).i_curHappy = 500;
    player.tap("feedButton");
    advance(500);
    EXPECT_TRUE(screen.shows("女神侍奉成功"));
    EXPECT_EQ(clientPet(0)->i_curHappy, 600);
}

TEST_F(PetWindowTest, PointsAreSpentAndTheListPaneChoosesAnotherPet) {
    enterWorld();
    open();
    player.tap("addPoint0").tap("addPoint0").tap("addPoint3");
    player.tap("confirmPoints");
    advance(500);
    // Both values start at 10: two taps on the first attribute give 12 and one on the fourth gives
    // 11, which shows that the points are not mixed up on their way to the server.
    EXPECT_EQ(serverPet(0).k_curStrength, 12);
    EXPECT_EQ(serverPet(0).n_curPhysical, 11);
    EXPECT_TRUE(screen.shows("攻击增加 +4"));

    player.tap("levelButton");
    EXPECT_TRUE(screen.shows("背包中无女神合欢散"));

    player.tap("petListButton");
    screen.shot("pets-list");
    player.within("petListView").tapText("流芸");
    advance(300);
    // Choosing a pet closes the list, so each later choice has to open it again.
    EXPECT_FALSE(screen.has("petListPane"));
    EXPECT_TRUE(screen.shows("流芸  Lv1"));
}

TEST_F(PetWindowTest, QualityAndGrowthAreRaisedOnTheirPages) {
    standin::giveItems(role, 24400, 4);
    standin::giveItems(role, 24104, 2);
    enterWorld();
    open();
    player.tapText("内涵");
    advance(500);
    ASSERT_TRUE(screen.has("qualityPage"));
    EXPECT_TRUE(screen.within("qualityPage").showsExactly("素质修炼"));
    EXPECT_TRUE(screen.within("qualityPage").shows("4"));
    screen.shot("pets-quality");
    player.within("qualityPage").tap("raiseButton");
    // At 56 a failed raise could cost 5 points, so the window asks first. Below 45 it does not
    // ask, as a later test shows.
    EXPECT_TRUE(screen.shows("提升失败后内涵可能会下降5点"));
    player.tapText("确定");
    advance(500);
    EXPECT_EQ(serverPet(0).o1_quality, 57);
    EXPECT_EQ(standin::countItems(role, 24400), 3);
    EXPECT_TRUE(screen.shows("女神内涵提升成功"));

    // A goddess chosen on another page takes the picture and the name beside it as well.
    player.tap("petListButton");
    player.within("petListView").tapText("流芸");
    advance(300);
    EXPECT_TRUE(screen.has("qualityPage"));
    EXPECT_TRUE(screen.shows("流芸  Lv1"));
    // The name alone could change while the old picture stayed, so the picture's address is
    // compared as well.
    EXPECT_EQ(screen.get<PicLoadingContent>("petFigure")->url(), petPictures::head(kLiuyun));
    player.tap("petListButton");
    // Goes back to the first pet, for the growth page works on the one chosen.
    player.within("petListView").tapText(serverPet(0).d_name);
    advance(300);

    player.tapText("属性");
    advance(300);
    EXPECT_FALSE(screen.has("qualityPage")) << "the attributes come back from the quality page";
    EXPECT_TRUE(screen.within("petWindow").shows("女神属性"));

    player.tapText("容颜");
    advance(500);
    ASSERT_TRUE(screen.has("growthPage"));
    EXPECT_TRUE(screen.within("growthPage").showsExactly("美体修炼"));
    EXPECT_TRUE(screen.within("growthPage").shows("55%"));
    screen.shot("pets-growth");
    player.within("growthPage").tap("raiseButton");
    player.tapText("确定");
    advance(500);
    // The page gives a chance of 55%, so the test checks only that one of the two items was spent
    // and leaves the outcome open.
    EXPECT_EQ(standin::countItems(role, 24104), 1);
}

TEST_F(PetWindowTest, TwoPetsAreFusedByDraggingThemIntoTheSlots) {
    enterWorld();
    open();
    player.tapText("融合");
    advance(300);
    EXPECT_TRUE(screen.showsExactly("女神融合"));
    // The list closes after a choice or a drag, so it is opened afresh for each of the two pets.
    // Its rows are named by their index, and the order decides which pet goes into which slot.
    player.tap("petListButton");
    player.drag(screen.within("petListView").within("0").get("petHead"), "over_23_hight_petbend");
    advance(300);
    player.tap("petListButton");
    player.drag(screen.within("petListView").within("1").get("petHead"), "over_24_hight_petbeld");
    advance(500);
    // The preview can appear only when both slots are filled, which makes it the sign that both
    // drags arrived.
    EXPECT_TRUE(screen.has("previewTip"));
    screen.shot("pets-fusion");
    player.tap("blendButton");
    advance(1000);
    EXPECT_TRUE(screen.shows("熔合成功"));
    // Two pets become one, on the server and in the client's list alike.
    EXPECT_EQ(standin::ownPets(role).size(), 1U);
    EXPECT_EQ(PetModel::getInstance().petList().size(), 1U);
}

TEST_F(PetWindowTest, APetIsTransformedAndSentToTraining) {
    standin::giveItems(role, 24106, 1);
    standin::giveItems(role, 24000, 2);
    enterWorld();
    open();
    player.tap("petTransform");
    advance(500);
    ASSERT_TRUE(screen.has("petTransformWindow"));
    EXPECT_TRUE(screen.within("petTransformWindow").shows("内涵达到55，等级达到25级以上"));
    screen.shot("pets-transform");
    player.within("petTransformWindow").tap("transformButton");
    player.tapText("是");
    advance(1000);
    EXPECT_TRUE(screen.shows("变身成功"));
    EXPECT_EQ(serverPet(0).y1_ischange, 1);
    // The window has moved on to what the next transformation demands, so it was refreshed after
    // the first.
    EXPECT_TRUE(screen.within("petTransformWindow").shows("内涵达到80，容颜达到60。"));
    player.tap("petTransformWindow/closeBtn");

    player.tap("trainButton");
    ASSERT_TRUE(screen.has("petTrainingWindow"));
    // Two are in the bag, so a wish for 5 is cut back to 2.
    player.fill("trainCount", "5");
    advance(100);
    EXPECT_EQ(screen.get<TextInput>("trainCount")->text(), "2");
    EXPECT_TRUE(screen.shows("背包中只有2个胭脂")) << "a count cut back says why";
    screen.shot("pets-training");
    player.tap("startTraining");
    advance(1000);
    EXPECT_GT(serverPet(0).x_traningTime, 0);
    EXPECT_TRUE(screen.shows("停止修炼"));
}

TEST_F(PetWindowTest, ThePagesRefuseWhatTheyCanJudgeThemselves) {
    serverPet(0).o1_quality = 44;
    // 2 stands for the final transformation, after which the window does not open at all.
    serverPet(0).y1_ischange = 2;
    enterWorld();
    open();
    player.tap("petTransform");
    EXPECT_TRUE(screen.shows("您的女神已经终极变身"));
    EXPECT_FALSE(screen.has("petTransformWindow"));

    player.tapText("容颜");
    advance(300);
    player.within("growthPage").tap("raiseButton");
    EXPECT_TRUE(screen.shows("女神容颜丹不足"));

    standin::giveItems(role, 24400, 1);
    player.tapText("内涵");
    advance(300);
    player.within("qualityPage").tap("raiseButton");
    advance(500);
    // Below 45 nothing can be lost, so nothing is asked.
    EXPECT_FALSE(screen.shows("提升失败后内涵可能会下降5点"));
    EXPECT_EQ(serverPet(0).o1_quality, 45);

    player.tapText("融合");
    player.tap("petListButton");
    // The same pet goes into the first slot and then into the second. The refusal must empty both,
    // so that no half-filled fusion remains.
    player.drag(screen.within("petListView").within("0").get("petHead"), "over_23_hight_petbend");
    player.tap("petListButton");
    player.drag(screen.within("petListView").within("0").get("petHead"), "over_24_hight_petbeld");
    EXPECT_TRUE(screen.shows("不能和自身进行融合"));
    EXPECT_FALSE(PetModel::getInstance().hightPet());
    EXPECT_FALSE(PetModel::getInstance().lowPet());
}

TEST_F(PetWindowTest, ReleasingTheLastPetClosesTheWindow) {
    // Drops the second pet before login, so that releasing the remaining one leaves the list
    // empty.
    standin::ownPets(role).pop_back();
    enterWorld();
    open();
    player.tap("releaseButton");
    player.tapText("确定");
    advance(1000);
    EXPECT_TRUE(standin::ownPets(role).empty());
    EXPECT_TRUE(PetModel::getInstance().petList().empty());
    EXPECT_FALSE(screen.has("petWindow"));
}

TEST_F(PetWindowTest, AFightingPetShowsOnTheMainScreenAndItsHeadOpensTheWindow) {
    enterWorld();
    open();
    player.tap("fightButton");
    advance(1000);
    player.tap("petWindow/closeBtn");
    ASSERT_TRUE(screen.has("petInfoPanel"));
    EXPECT_TRUE(screen.within("petInfoPanel").shows("紫薰"));
    EXPECT_TRUE(screen.within("petInfoPanel").shows("100%"));
    screen.shot("pets-hud");

    player.tap("petHead");
    advance(300);
    EXPECT_TRUE(screen.has("petWindow"));
    // The head asks to open and to close in turn, whatever became of the window meanwhile.
    player.tap("petWindow/closeBtn");
    // This tap uses up the turn to close on a window that is already gone, so nothing opens until
    // the next tap.
    player.tap("petHead");
    advance(300);
    EXPECT_FALSE(screen.has("petWindow"));
    player.tap("petHead");
    advance(300);
    EXPECT_TRUE(screen.has("petWindow"));
    player.tap("petWindow/closeBtn");

    // A minute on, the happiness is asked for again.
    serverPet(0).i_curHappy = 80;
    // Nobody touches the pet here, so the new figure can come only from the panel's own repeated
    // question. Full happiness is 1000, hence 80 shows as 8%.
    advance(60'000);
    EXPECT_TRUE(screen.within("petInfoPanel").shows("8%"));
}

} // namespace
} // namespace korivan::test
