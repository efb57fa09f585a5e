/*
 * Plays the server to a client that is already in the world: a test raises dispatcher events or
 * pushes replies, then checks the requests sent, the windows shown and where things stand on the
 * stage. Opening a pet window depends on the pet list, so a test either answers the request for it
 * or pushes the list beforehand. A request is taken up with expect before expectNone is used on
 * the same command, so that a leftover is not mistaken for a new one. Timers and flights are
 * brought on with advance, in milliseconds.
 */
#include "game/pets/PetController.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "game/bag/records.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/ActivityIcon.hpp"
#include "game/hud/ActivityIconType.hpp"
#include "game/mounts/HorseController.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "game/pets/view/PetBatchBuyView.hpp"
#include "game/pets/view/PetNotification.hpp"
#include "harness/InWorld.hpp"
#include "ui/windows/PopContainer.hpp"

#include <limits>

namespace korivan::test {
namespace {

SCMDPet petRecord(int id, int level = 10) {
    // Fields left out here are value-initialised, so a test that needs another one set must add
    // it. Level is the only figure callers vary.
    return {.a_id = id,
            .c_typeId = 24600,
            .d_name = "紫薰",
            .f_level = level,
            .h_maxExp = 100,
            .i_curHappy = 900,
            .o1_quality = 40,
            .o2_grow = 30};
}

class PetControllerTest : public InWorld {
protected:
    void raise(auto event, auto... payload) {
        GameDispatcher::getInstance().dispatchEvent(event, payload...);
    }

    void pushPets(std::vector<SCMDPet> pets) {
        // Result 1 marks a reply that carries pets. It can be pushed without a request before it,
        // which several tests use to have the list known from the start.
        server.push(41008, SCMD41008{.a_result = 1, .b_list = std::move(pets)});
    }
};

TEST_F(PetControllerTest, OpeningBeforeAnyListAsksForItAndItsReplyDecides) {
    raise(EventName::SHOW_UI_PET, true);
    EXPECT_EQ(server.expect<CCMD41008>().a_roleId, role.d_id);
    // Result 0 carries no pets, so the shop opens in place of the pet window and sends its own
    // request, 41029.
    server.push(41008, SCMD41008{.a_result = 0});
    server.expect(41029);
    EXPECT_TRUE(screen.has("petShopWindow"));
    EXPECT_FALSE(screen.has("petWindow"));
    // With the answer known, the shop opens, or closes, at once.
    raise(EventName::SHOW_UI_PET, true);
    server.expectNone(41008);
    EXPECT_FALSE(screen.has("petShopWindow"));

    // Unlike the event above, this one asks again although an answer is known, so the new reply,
    // now with a pet, decides for the pet window.
    raise(EventName::SHOW_UI_PET_FROM_TASK);
    server.expect<CCMD41008>();
    pushPets({petRecord(7)});
    EXPECT_TRUE(screen.has("petWindow"));
}

/// The batch buy shows the skill page itself; the selector follows it, so asking for the first page then
/// still goes back there.
TEST_F(PetControllerTest, APageShownFromOutsideLeavesTheSelectorOnIt) {
    raise(EventName::SHOW_UI_PET, true);
    server.expect<CCMD41008>();
    pushPets({petRecord(7)});
    ASSERT_TRUE(screen.has("petWindow"));
    EXPECT_FALSE(screen.has("upgradePage"));

    raise(EventName::PET_SHOW_BATCH_BUY);
    EXPECT_TRUE(screen.has("upgradePage"));
    // Only the batch buy window is put away; the skill page it brought up stays, which is the
    // state the next event has to deal with.
    screen.get<PopContainer>("petBatchBuyWindow")->setIsPop(false);

    // The reply below is what moves the window back to its first page, so the check has to come
    // after the push.
    raise(EventName::SHOW_UI_PET_FROM_TASK);
    pushPets({petRecord(7)});
    EXPECT_FALSE(screen.has("upgradePage"));
}

TEST_F(PetControllerTest, TheQualityEntryWaitsForTheListAndOpensOnItsPage) {
    raise(EventName::PET_UPGRADE_QUALITY);
    server.expect<CCMD41008>();
    pushPets({petRecord(7)});
    EXPECT_TRUE(screen.has("qualityPage"));
    // The page asks about two goods, one request for each, and the order 24400 then 24401 is part
    // of what is checked.
    EXPECT_EQ(server.expect<CCMD41012>().a_goodsId, 24400);
    EXPECT_EQ(server.expect<CCMD41012>().a_goodsId, 24401);
}

TEST_F(PetControllerTest, SuccessfulChangesOfPetsAskForTheListAgain) {
    raise(EventName::PET_LOAD_LIST);
    server.expect<CCMD41008>();
    pushPets({petRecord(7), petRecord(8, 5)});
    // In all five replies 1 means success, even where the field is called a_error. The records are
    // named locals, so they live through the loop that pushes them.
    const SCMD41021 fused{.a_error = 1, .b_petId = 7};
    const SCMD41014 forgotten{1};
    const SCMD41050 learnt{1};
    const SCMD41051 forgottenInFight{1};
    const SCMD41052 sealed{1};
    const struct {
        int command;
        RecordView reply;
    } successes[] = {
        {41021, fused}, {41014, forgotten}, {41050, learnt}, {41051, forgottenInFight}, {41052, sealed}};
    for (const auto& [command, reply] : successes) {
        server.push(command, reply);
        // Taking up one list request per reply shows that each success asks by itself, and leaves
        // none over for the expectNone further down.
        server.expect<CCMD41008>();
    }
    // Checked once after the loop, so this does not tell which of the five replies led to the
    // request.
    EXPECT_EQ(server.expect<CCMD15017>().a_location, 12);
    // Any list request seen from here on would come from this reply. Code 5 is a failure: it is
    // told to the player as text and the list is left alone.
    server.push(41050, SCMD41050{5});
    server.expectNone(41008);
    EXPECT_TRUE(screen.shows("女神不存在"));
}

TEST_F(PetControllerTest, ThePetWindowAndTheMountWindowAreNeverOpenTogether) {
    pushPets({petRecord(7)});
    HorseController& mounts = HorseController::getInstance();
    mounts.showHorseViewAt(0);
    ASSERT_TRUE(mounts.isHorseViewShown());
    // Both values of the flag have to close the mount window. Whether the pet window is up is
    // checked only after the second event.
    raise(EventName::SHOW_UI_PET, false);
    EXPECT_FALSE(mounts.isHorseViewShown());

    mounts.showHorseViewAt(0);
    raise(EventName::SHOW_UI_PET, true);
    EXPECT_TRUE(screen.has("petWindow"));
    EXPECT_FALSE(mounts.isHorseViewShown());
}

TEST_F(PetControllerTest, OnlyASkillOfTheFourthTierOrAboveIsAskedAboutBeforeABatchRefresh) {
    PetController::getInstance().batchBuyView()->setIsPop(true);
    server.expect(41035);
    // The tier counts only for type 1: type 0 at tier 5 goes through unasked, while type 1 is
    // tried on both sides of the limit, at 3 and at 4.
    const struct {
        PetBatchBuyItem offer;
        bool asks;
    } cases[] = {
        {{.a_type = 0, .b_skillId = 24200, .c_ladder = 5}, false},
        {{.a_type = 1, .b_skillId = 24200, .c_ladder = 3}, false},
        {{.a_type = 1, .b_skillId = 24200, .c_ladder = 4}, true},
    };
    for (const auto& [offer, asks] : cases) {
        server.push(41035, SCMD41035{.a0_count = 0, .a1_totalCount = 6, .a2_list = {offer}});
        player.tap("petBatchBuyWindow/batchUpdateBtn");
        // The label prints the type as a number, also if the field is a character-sized integer.
        // Both cases of type 1 carry the same label.
        EXPECT_EQ(screen.shows("4阶以上的女神技巧非常珍贵，您确定要刷新吗？"), asks) << int{offer.a_type};
        // When the question is shown, the refresh goes out after the player confirms; without this
        // tap the request expected below would be missing.
        if (asks) {
            player.tapText("确定");
        }
        EXPECT_EQ(server.expect<CCMD41044>().a_type, 3);
        advance(1000);
    }
}

TEST_F(PetControllerTest, TheSmallSkillWindowsKeepTheirCloseButtonOnTop) {
    PetController::getInstance().batchBuyView()->setIsPop(true);
    raise(EventName::PET_OPEN_CELERITY_BUY,
          PetQuickBuy{.typeId = 24020, .goodName = "女神战斗宝典", .goodPrice = 5});
    // Both windows are up when the loop starts, so the first is closed by its button while the
    // second is still open.
    for (const char* window : {"petBatchBuyWindow", "petQuickBuyWindow"}) {
        expectClosesByItsButton(window);
    }
}

// A tenth of 100 is 10, so 5 brings the reminder up. The largest int then ends it, which a
// comparison that multiplied the happiness by ten in int would get wrong, as the product
// overflows.
TEST_F(PetControllerTest, AnyHappinessAboveATenthOfTheMostEndsTheReminderToTendThePet) {
    const auto isTendShown = [this] {
        return std::ranges::any_of(screen.findAll<PetNotification>(), [](const Ref<PetNotification>& icon) {
            return icon->currentType() == PetNotification::kTend;
        });
    };
    raise(EventName::PET_REFRESH_LEFT_BAR, PetBarState{.happy = 5, .maxHappy = 100, .petId = 1});
    advance(3000);
    ASSERT_TRUE(isTendShown());
    raise(EventName::PET_HAPPY_CHANGE,
          PetHappiness{.petId = 1, .happy = std::numeric_limits<int>::max(), .maxHappy = 100});
    advance(500);
    EXPECT_FALSE(isTendShown());
}

TEST_F(PetControllerTest, AReminderThatIsStillWantedStaysInTheRowAsThePetsBarIsToldAgain) {
    const auto tendNotices = [this] {
        std::vector<Ref<PetNotification>> shown = screen.findAll<PetNotification>();
        std::erase_if(shown, [](const Ref<PetNotification>& icon) {
            return icon->currentType() != PetNotification::kTend;
        });
        return shown;
    };
    const PetBarState unhappy{.happy = 5, .maxHappy = 100, .petId = 1};
    raise(EventName::PET_REFRESH_LEFT_BAR, unhappy);
    advance(3000);
    ASSERT_EQ(tendNotices().size(), 1U);
    // The notice and its place are kept for comparison. The place is in global coordinates, so a
    // shift of the row that holds it would show as well.
    const Ref<PetNotification> landed = tendNotices().front();
    const Point place = landed->localToGlobal({0, 0});
    // Told again within the flight's time and after it: the same notice stays where it landed, and none
    // flies in again from the left edge.
    for (const int wait : {500, 3000}) {
        raise(EventName::PET_REFRESH_LEFT_BAR, unhappy);
        advance(wait);
        // This has to be an ASSERT, because front() on an empty vector is undefined. The checks
        // fall 500 ms after the first retelling and 3,000 ms after the second.
        ASSERT_EQ(tendNotices().size(), 1U) << "after " << wait << " ms";
        EXPECT_EQ(tendNotices().front(), landed);
        EXPECT_EQ(tendNotices().front()->localToGlobal({0, 0}), place);
    }
}

TEST_F(PetControllerTest, TheBarOfAFightingPetShowsAnyShareOfExperienceInFull) {
    raise(EventName::PET_LEFT_STATE_BAR, PetFightState{.isFight = 1, .petId = 1});
    raise(EventName::PET_REFRESH_LEFT_BAR,
          PetBarState{.exp = 1, .maxExp = 100, .happy = 50, .maxHappy = 100, .petId = 1});
    // 2147483647 of 1 is 214748364700 percent, far beyond an int, so the share needs a wider type
    // and must not be capped at 100.
    raise(EventName::PET_EXP_CHANGE,
          PetExperience{
              .petId = 1, .happy = 50, .maxHappy = 100, .exp = std::numeric_limits<int>::max(), .maxExp = 1});
    advance(100);
    EXPECT_EQ(screen.textOf("_pet_exp_text"), "214748364700%");
}

TEST_F(PetControllerTest, AFightingPetsPanelKeepsTheFirstLineOfActivityIconsClear) {
    const Ref<ActivityIcon> icon = ActivityController::makeActivityIcon(ActivityIconType::ICON_heightExp,
                                                                        ActivityIconType::kExperiencePicture);
    // The icon is added before the fight starts, so its height can be noted while no panel is
    // there to push it down.
    ActivityController::getInstance().addActivityIcon(icon);
    // Both bounds are taken relative to the stage, as the two may have different parents. The
    // panel must exist, since its stage is dereferenced; hence the ASSERT before the first call.
    const auto overlaps = [this, &icon] {
        const DisplayObject& stage = *screen.get("petInfoPanel")->stage();
        return icon->getBounds(stage).intersects(screen.get("petInfoPanel")->getBounds(stage));
    };
    const double firstLine = icon->getBounds(*icon->stage()).y;
    raise(EventName::PET_LEFT_STATE_BAR, PetFightState{.isFight = 1, .petId = 1});
    raise(EventName::PET_REFRESH_LEFT_BAR,
          PetBarState{.petName = "紫薰", .maxHappy = 1000, .level = 20, .petId = 1});
    advance(100);
    ASSERT_TRUE(screen.has("petInfoPanel"));
    EXPECT_FALSE(overlaps());
    raise(EventName::PET_LEFT_STATE_BAR, PetFightState{.isFight = 0, .petId = 1});
    // Back up to the first line, where it slides in a third of a second.
    advance(400);
    // Compared exactly, so the slide must be over: 400 ms covers the third of a second it takes.
    EXPECT_EQ(icon->getBounds(*icon->stage()).y, firstLine);
}

TEST_F(PetControllerTest, FightStateStartsTheHappinessRequestsEveryMinute) {
    pushPets({petRecord(7)});
    raise(EventName::PET_STATE_CHANGE, PetFightState{.isFight = 1, .petId = 7});
    // The first request goes out at once, without waiting for the minute; taking it up here makes
    // the next expect prove a second one.
    EXPECT_EQ(server.expect<CCMD41010>().a_petId, 7);
    advance(60'000);
    EXPECT_EQ(server.expect<CCMD41010>().a_petId, 7);
    raise(EventName::PET_STATE_CHANGE, PetFightState{.isFight = 0, .petId = 7});
    advance(60'000);
    server.expectNone(41010);

    raise(EventName::PET_SLEEP);
    const auto rest = server.expect<CCMD41004>();
    // The rest request names no pet: the id is -1 although pet 7 is in the list.
    EXPECT_EQ(rest.a_id, -1);
    EXPECT_EQ(rest.b_fight, 0);
}

TEST_F(PetControllerTest, AManualRedrawWithoutASkillLeavesTheManualEmpty) {
    raise(EventName::PET_USE_STONE_SKILL, 55);
    EXPECT_EQ(server.expect<CCMD41046>().a_goodId, 55);
    server.push(41046, SCMD41046{.a_result = 1, .b_luckTimes = 2, .c_skillId = 24215});
    EXPECT_TRUE(screen.within("petManualWindow").shows("一级会心一击"));
    // No skill is set in this reply, so the name shown after the first redraw has to go, while the
    // luck value 3 still reaches the window.
    server.push(41048, SCMD41048{.a_result = 1, .b1_type = 2, .b2_stoneLuckValue = 3, .d_usedCount = 1});
    EXPECT_TRUE(screen.shows("刷新成功"));
    EXPECT_FALSE(screen.within("petManualWindow").shows("一级会心一击"));
    EXPECT_TRUE(screen.within("petManualWindow").shows("幸运值：3"));
}

} // namespace
} // namespace korivan::test
