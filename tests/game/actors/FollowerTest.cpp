/*
 * Puts one follower near the own player and checks how it moves after its owner, what it is
 * called, when it is hidden and when it speaks. The follower reads its owner's place and state as
 * the ground steps it, so most tests change the owner and then advance time. Settings and growth
 * reach it as events on the shared dispatcher. The last test holds weak references to see that
 * disposal leaves nothing that keeps the follower alive.
 */
#include "game/actors/ActorsTest.hpp"
#include "game/actors/NPCChat.hpp"
#include "game/pets/events.hpp"
#include "platform/Random.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class FollowerTest : public ActorsTest {
public:
    // The art id also decides the second constructor argument, through isCartArt. The owner is set
    // before the follower joins the ground, so its first step already has one.
    Ref<Follower> putFollower(int urlId, Point at) {
        const auto record = make<FollowerSceneVo>();
        record->id = 3;
        record->name = "<b>小仙";
        record->urlId = urlId;
        record->petQuality = 50;
        // One below 30, the growth at which a further title appears.
        record->petGrow = 29;
        const auto follower = make<Follower>(record, !Follower::isCartArt(urlId));
        follower->setOwner(owner);
        return put(follower, at);
    }

    const Ref<PlayerActor> owner = putPlayer(role, {500, 300});
};

// The owner stands at x 500. From 301 the gap is 199 and the follower stays. With art 1, a gap of
// 250 ends 100 beyond the owner at 600, and a gap of 351 ends 100 short at 400. The last two rows
// end 150 away, at 350 and 650.
TEST_F(FollowerTest, ItStaysWalksOrJumpsByItsDistance) {
    struct Case {
        int urlId;
        double from;
        double to;
        std::string art;
    };
    const Case cases[]{
        {24608, 301, 301, "pet/24618"}, {1, 250, 600, "pet/1"},         {1, 149, 400, "pet/1"},
        {10032, 250, 350, "pet/10020"}, {10020, 100, 650, "pet/10020"},
    };
    for (const Case& test : cases) {
        const auto follower = putFollower(test.urlId, {test.from, 300});
        advance(1000);
        EXPECT_EQ(follower->x(), test.from) << "an owner who stands is not followed";
        // Asked for by hand, because stepping alone does not move a follower towards an owner who
        // stands.
        follower->followToOwner();
        advance(3000);
        EXPECT_NEAR(follower->x(), test.to, 0.01);
        EXPECT_EQ(follower->pose(), PoseState::STAND);
        EXPECT_THAT(artIn(follower), ElementsAre(test.art));
    }
}

TEST_F(FollowerTest, ItKeepsUpWithAWalkingOwnerAndOutlivesIt) {
    const auto follower = putFollower(1, {510, 310});
    role->setSpeed(260);
    owner->movePath(PlayerActor::Path{{3000, 300}});
    advance(6000);
    // The walk leads far beyond the follower's first place, so a gap below 350 shows that it has
    // been moving along.
    EXPECT_LT(owner->x() - follower->x(), 350);
    EXPECT_EQ(follower->speed(), 260);
    // From here the follower is stepped without an owner; the test passes if six seconds of that
    // do no harm.
    follower->setOwner(nullptr);
    advance(6000);
}

TEST_F(FollowerTest, ItShowsItsNameAsWrittenAndTheTitlesItEarns) {
    const auto follower = putFollower(1, {300, 300});
    // The name holds a tag, which must appear as letters and not be read as markup.
    EXPECT_THAT(screen.within(follower).texts(), ElementsAre("<b>小仙", "独具慧心"));
    GameDispatcher::getInstance().dispatchEvent(EventName::PET_GROW_CHANGE, {.petId = 3, .grow = 30});
    // Sent last and with a higher growth, but for pet 4. The follower is pet 3, so its title must
    // come from the 30 before it.
    GameDispatcher::getInstance().dispatchEvent(EventName::PET_GROW_CHANGE, {.petId = 4, .grow = 80});
    follower->update();
    EXPECT_TRUE(screen.showsExactly("娇小玲珑·独具慧心"));
}

TEST_F(FollowerTest, TheOwnPetComesBackAtTheNextChangeOfSettings) {
    // The setting is in force before the pet is made, so it starts hidden. The same setting sent
    // again reveals it, because the own pet is exempt when the event is handled.
    changeSettings({.hideOtherPlayerAndPet = true});
    const auto follower = putFollower(1, {300, 300});
    EXPECT_TRUE(follower->isHide());
    changeSettings({.hideOtherPlayerAndPet = true});
    EXPECT_FALSE(follower->isHide());
}

TEST_F(FollowerTest, ItChattersInAFightAndDisposalCancelsItsDelays) {
    Ref<Follower> follower = putFollower(1, {300, 300});
    advance(1700);
    owner->toAttack();
    // The queued draws take chance out of the chatter. They must be in place before time reaches
    // the next chance to speak, 2000 ms after the start.
    Random::getInstance().queue({0.95, 0.99});
    advance(300);
    EXPECT_TRUE(screen.shows("抄家伙去干他嘛！"));

    // Leaves fresh work pending, so that disposal has something to cancel.
    follower->toAttack();
    const Weak<Follower> watched = follower;
    const Weak<NPCChat> bubble = screen.get<NPCChat>();
    follower->dispose();
    // With the last strong reference of the test gone, a timer or listener that still held the
    // follower would keep the weak one valid.
    follower.reset();
    EXPECT_FALSE(watched || bubble);
}

} // namespace
} // namespace korivan::test
