/*
 * Checks the lists of friends, enemies, blacklisted players and strangers by calling the model
 * directly and reading back order, online count and events. Entries go in as the server's records
 * and come out as the model's own objects. A watcher object owns the listeners, and the counters
 * they raise show whether a call really changed its list.
 */
#include "game/friends/FriendModel.hpp"
#include "game/friends/records.hpp"
#include "harness/InWorld.hpp"

namespace korivan::test {
namespace {

class FriendLists : public InWorld {
protected:
    FriendModel& model = FriendModel::getInstance();
    Ref<Object> watcher = make<Object>();
    int friendEvents = 0;

    FriendLists() {
        model.addEventListener(FriendModel::UPDATE_FRIEND, watcher, [this] { ++friendEvents; });
    }
    // Tests hang further listeners on the same watcher, and those capture local counters by
    // reference. The counters are gone by now, so one left behind would write to dead memory at
    // the next event.
    ~FriendLists() override { model.removeEventListeners(watcher.get()); }

    static SCMDFriend entry(int id, int level, int online, int intimacy = 5) {
        return {.a_online = static_cast<Int16>(online),
                .b_id = id,
                .c_level = static_cast<Int16>(level),
                .d_sex = 1,
                .e_professional = 2,
                .f_name = "友" + std::to_string(id),
                .h_intimacy = intimacy};
    }

    std::vector<int> friendIds() const {
        std::vector<int> ids;
        for (const FriendVo& vo : model.friendList()) {
            ids.push_back(vo.id);
        }
        return ids;
    }
};

TEST_F(FriendLists, OnlineFriendsComeFirstThenTheHigherLevel) {
    // Being online outweighs any level: 3, 4, 1 and 5 follow by levels 85, 10, 9 and 1, and the
    // offline 2 comes last despite level 100. Five entries still raise one event.
    model.setFriendList({entry(1, 9, 1), entry(2, 100, 0), entry(3, 85, 1), entry(4, 10, 1), entry(5, 1, 1)});
    EXPECT_EQ(friendIds(), (std::vector{3, 4, 1, 5, 2}));
    EXPECT_EQ(model.friendOnline, 4);
    EXPECT_EQ(friendEvents, 1);
}

TEST_F(FriendLists, ANoughtIntimacyIsStoredAsOne) {
    model.setFriendList({entry(1, 9, 1, 0)});
    EXPECT_EQ(model.friendList().front().intimacy, 1);
}

TEST_F(FriendLists, AnEmptyListEmptiesTheSameLiveList) {
    // Taken before both calls, this reference stays good only if the setter refills the same
    // vector instead of putting another in its place.
    const std::vector<FriendVo>& live = model.friendList();
    model.setFriendList({entry(1, 9, 1)});
    model.setFriendList({});
    EXPECT_TRUE(live.empty());
    EXPECT_EQ(model.friendOnline, 0);
    EXPECT_EQ(friendEvents, 2);
}

TEST_F(FriendLists, TheOnlineCountMovesOnlyOnARealChange) {
    model.setFriendList({entry(1, 9, 1), entry(2, 50, 1)});
    model.changeFriendOnline(1, 0);
    // The repeat must not count down again, or the total would go from 2 to 0 instead of 1.
    model.changeFriendOnline(1, 0);
    EXPECT_EQ(model.friendOnline, 1);
    EXPECT_EQ(friendIds(), (std::vector{2, 1}));
    // Any state but 0 counts as online here: 3 brings the total back to 2, and going from 3 to 1
    // leaves it there.
    model.changeFriendOnline(1, 3);
    model.changeFriendOnline(1, 1);
    EXPECT_EQ(model.friendOnline, 2);
    const int before = friendEvents;
    model.changeFriendOnline(99, 0);
    EXPECT_EQ(friendEvents, before) << "an unknown id changes nothing";
    EXPECT_EQ(model.friendOnline, 2);
}

TEST_F(FriendLists, DeletingRaisesTheListsEventOnlyForAListedId) {
    int black = 0;
    int strangers = 0;
    model.addEventListener(FriendModel::UPDATE_BLACK, watcher, [&black] { ++black; });
    model.addEventListener(FriendModel::UPDATE_STRANGER, watcher, [&strangers] { ++strangers; });
    // The id is listed twice on purpose, so the deletion below has to stop at the first match.
    model.setFriendList({entry(1, 9, 1), entry(1, 8, 0)});
    model.setBlackList({SCMDBlack{.a_id = 7, .b_level = 3}});
    model.addStranger(SCMD14013{.a_id = 1, .b_level = 9, .e_name = "友1"});
    // Filling the lists raised events of its own, so the counters start afresh before the
    // deletions.
    black = strangers = friendEvents = 0;

    model.delFriend(1);
    EXPECT_EQ(model.friendList().size(), 1U) << "only the first entry of a repeated id";
    model.delFriend(42);
    model.delBlack(42);
    model.delStranger(42);
    EXPECT_EQ(std::tuple(friendEvents, black, strangers), std::tuple(1, 0, 0));
    model.delBlack(7);
    model.delStranger(1);
    EXPECT_EQ(std::tuple(black, strangers), std::tuple(1, 1));
    EXPECT_TRUE(model.blackList().empty());
}

TEST_F(FriendLists, NamesMatchExactly) {
    model.setFriendList({entry(1, 9, 1)});
    ASSERT_NE(model.findFriend("友1"), nullptr);
    EXPECT_EQ(model.findFriend("友1")->id, 1);
    EXPECT_TRUE(model.hasFriendName("友1"));
    EXPECT_FALSE(model.hasFriendName("友"));
    model.setEnemyList({SCMDEnemy{.b_id = 5, .f_name = "Wolf"}});
    EXPECT_TRUE(model.hasEnemyName("Wolf"));
    EXPECT_FALSE(model.hasEnemyName("wolf"));
    // Wolf is an enemy, and each search keeps to its own list, so the blacklist does not know him.
    EXPECT_EQ(model.findBlack("Wolf"), nullptr);
}

TEST_F(FriendLists, EnemiesSortLikeFriendsAndFollowTheirNotices) {
    int enemies = 0;
    model.addEventListener(FriendModel::UPDATE_ENEMY, watcher, [&enemies] { ++enemies; });
    model.setEnemyList({SCMDEnemy{.a_online = 0, .b_id = 1, .c_level = 90},
                        SCMDEnemy{.a_online = 1, .b_id = 2, .c_level = 20}});
    EXPECT_EQ(model.enemyList().front().id, 2);
    // With both online the level decides again, so 90 passes 20. The two events are one for the
    // list and one for this notice.
    model.changeEnemyOnline(1, 1);
    EXPECT_EQ(model.enemyList().front().id, 1);
    EXPECT_EQ(enemies, 2);
}

TEST_F(FriendLists, TheBlacklistNamesTheCareerOnlyWithinRange) {
    // 0 and 6 lie just outside the careers and give an empty name, so a caller needs no check of
    // its own.
    EXPECT_EQ(BlackVo{.professional = 0}.professionalName(), "");
    EXPECT_EQ(BlackVo{.professional = 6}.professionalName(), "");
    EXPECT_FALSE(BlackVo{.professional = 1}.professionalName().empty());
}

} // namespace
} // namespace korivan::test
