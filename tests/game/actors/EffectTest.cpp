/*
 * Plays damage numbers, skill effects and lasting states on one monster and checks their pictures,
 * their movement and when they vanish. Numbers are read from the names of the pictures in an
 * ImageTxt, skills and states from the art below the monster. The fixture also listens on the
 * dispatcher for the end of a state, which separates states that announce their end from skills
 * that do not. Time is moved by hand, so the limits are checked to the millisecond.
 */
#include "game/actors/Effect.hpp"
#include "display/Bitmap.hpp"
#include "formats/Xml.hpp"
#include "game/actors/ActorsTest.hpp"
#include "game/actors/ImageTxt.hpp"
#include "game/skills/SkillManager.hpp"

namespace korivan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ActorEffectTest : public ActorsTest {
public:
    ActorEffectTest() {
        // The table knows 25004 alone, which lets a test use 25001 as an unknown skill.
        SkillManager::getInstance().parseSkillXML(Xml::parse("<skills><item><id>25004</id></item></skills>"));
        // Four frames keep a skill short enough to have played out within the 400 ms that its test
        // waits.
        http.reply("skill/", figure(4));
    }

    std::vector<std::string> picturesOfNumber() {
        std::vector<std::string> symbols;
        for (const auto& picture : screen.get<ImageTxt>()->children()) {
            symbols.push_back(picture->name());
        }
        return symbols;
    }

    // Put while the members are initialised, hence after the base has set its replies and before
    // this fixture's constructor adds the one for skills.
    const Ref<Monster> monster = put(make<Monster>(monsterRecord()));
    Heard<Ref<Effect>> ended{GameDispatcher::getInstance(), Effect::REMOVE_STATE};
};

// In 37 the digits become "_3" and "_7" behind a leading picture. Kind 1 shows the leading picture
// without digits, and kind 4 leaves the row empty.
TEST_F(ActorEffectTest, ANumberIsSpelledByItsKindAndItsVictim) {
    const std::pair<int, std::vector<std::string>> cases[]{
        {0, {"t2_21", "t2_3", "t2_7"}}, {1, {"t2_11"}},
        {2, {"t2_13", "t2_3", "t2_7"}}, {4, {}},
        {5, {"t2_12", "t2_3", "t2_7"}}, {6, {"t3_22", "t3_3", "t3_7"}},
        {7, {"t4_21", "t4_3", "t4_7"}}, {8, {"t5_21", "t5_3", "t5_7"}},
    };
    // The monster borrows the own role's id and still gets the t2 pictures for kind 0, while the
    // own player gets t1. An equal id is thus not enough to count as the own role.
    monster->monsterVo->id = kOwnId;
    for (const auto& [kind, pictures] : cases) {
        make<Effect>()->showDamage(37, 0, -40, monster, kind);
        EXPECT_EQ(picturesOfNumber(), pictures) << kind;
        advance(600);
        EXPECT_FALSE(screen.has<ImageTxt>());
    }
    const auto own = putPlayer(role);
    make<Effect>()->showDamage(5, 0, 0, own);
    EXPECT_THAT(picturesOfNumber(), ElementsAre("t1_21", "t1_5"));
    // The minus sign is not spelled: -9 gives the picture for 15 and then the digit 9.
    make<Effect>()->showPropertyEffect(-9, 0, 0, own, 15);
    EXPECT_THAT(picturesOfNumber(), ElementsAre("p2_15", "p2_9"));
    make<Effect>()->showPetFightSkill(24215, 0, 0, own);
    EXPECT_TRUE(screen.shows("会心一击"));
}

TEST_F(ActorEffectTest, NumbersDriftLeftUpAndRightInTurn) {
    for (int i = 0; i < 4; ++i) {
        make<Effect>()->showDamage(1, 0, 0, monster);
    }
    // The rows are collected while they are on the screen, since a number has left it after 600
    // ms; the references keep their last positions readable.
    const auto rows = screen.findAll<ImageTxt>();
    advance(600);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // i % 3 - 1 runs -1, 0, 1, so the ends lie at x -120, 0 and 120, and the fourth number
        // starts again at -120.
        EXPECT_EQ(rows[i]->position(), Point(120.0 * (static_cast<int>(i % 3) - 1), -120));
    }
}

TEST_F(ActorEffectTest, ASkillPlaysOnceAndOnlyIfTheTableKnowsIt) {
    make<Effect>()->showSkillEffect(25001, 0, 0, monster);
    make<Effect>()->showSkillEffect(25004, 0, 0, monster);
    EXPECT_THAT(artIn(monster), ElementsAre("monster/900", "skill/25000"));
    advance(400);
    EXPECT_THAT(artIn(monster), ElementsAre("monster/900"));
    EXPECT_EQ(ended.count(), 0);
}

TEST_F(ActorEffectTest, AStateLastsItsTimeAndAnnouncesItsEndOnce) {
    const auto stun = make<Effect>();
    stun->showStateEffect(25004, 0, 0, monster, 2000);
    advance(1000);
    // The new time counts from this call and replaces the rest of the old one: the state ends at
    // 1000 + 3000 = 4000 ms, not at 2000 or 5000.
    stun->continueEffect(3000);
    advance(2999);
    EXPECT_THAT(artIn(monster), Contains("skill/state/xuanyun"));
    advance(1);
    // The state has already run out, so this call must not announce its end a second time.
    stun->removeEffect();
    EXPECT_THAT(artIn(monster), Not(Contains("skill/state/xuanyun")));
    EXPECT_THAT(ended.take(), ElementsAre(stun));

    changeSettings({.hideSkillEffect = true});
    // Hidden art does not stop the clock. This state still ends after 5000 ms, while the next one,
    // with a duration of 0, lasts until disposeAll ends it and brings the count to 2.
    make<Effect>()->showStateEffect(25004, 0, 0, monster, 5000);
    make<Effect>()->showStateEffect(0, 0, 0, monster, 0, 1);
    EXPECT_THAT(artIn(monster), ElementsAre("monster/900"));
    advance(5000);
    EXPECT_EQ(ended.count(), 1);
    Effect::disposeAll();
    EXPECT_EQ(ended.count(), 2);
}

TEST_F(ActorEffectTest, AStateWhoseArtCannotBeHadEndsEarly) {
    http.fail("xuanyun", 404);
    // A duration of 0 sets no end by time, so the announcement can come only from the failed art.
    // The wait is open because the loader may take a while to give up.
    make<Effect>()->showStateEffect(25004, 0, 0, monster, 0);
    EXPECT_TRUE(advanceUntil([this] { return ended.count() == 1; }));
}

} // namespace
} // namespace korivan::test
