#include "SyncFixture.hpp"

#include "harness/extremeBodies.hpp"
#include "net/CommandMap.hpp"

namespace korivan::test {
namespace {

/// Every scene and fight broadcast that the scene controller listens to while a scene is shown.
constexpr int kSceneReplies[] = {
    12001, 12002, 12003, 12004, 12006, 12007, 12008, 12009, 12010, 12011, 12012, 12013, 12014, 12015,
    12016, 12017, 12018, 12019, 12020, 12021, 12022, 12081, 12082, 12083, 12031, 12032, 12110, 12117,
    12200, 12201, 12041, 12042, 12043, 12044, 20100, 20102, 20103, 12051, 12061, 12062, 12090, 12301,
    12302, 12400, 12401, 12084, 13015, 13016, 13047, 20001, 20002, 20003, 20104, 20105, 20004, 20005,
    20006, 20007, 20008, 20009, 20010, 20011, 20013, 20014, 46009, 12066, 12075, 47014, 32002, 20201};

class StrangeBroadcasts : public InScene {
protected:
    /// Ids of what stands in the scene, so that the bodies reach past the look-ups.
    std::vector<int> knownIds() const { return {role.d_id, kOther, kWolf, 0, 1}; }

    void pushAll(std::uint32_t seed) {
        const CommandMap& commands = CommandMap::getInstance();
        for (const int command : kSceneReplies) {
            if (const RecordLayout* layout = commands.replyLayout(command)) {
                server.pushBody(command, mixedBody(*layout, seed + command, knownIds()));
            } else {
                server.push(command);
            }
            advanceFrames();
        }
    }
};

// Zero maxima and totals, unknown skills, pets, items and actions, ids of the wrong kind: whatever the bodies
// hold, no handler fails, nothing divides by zero, and the scene keeps drawing.
TEST_F(StrangeBroadcasts, NoBodyOfAKnownShapeBreaksTheScene) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        pushAll(seed * 1000);
        advance(3000);
    }
    screen.shot("sync_strange_broadcasts");
    EXPECT_TRUE(scene().role());
}

// The same with every number at its extremes, one record after another, with the monster and the other player
// sent back between them.
TEST_F(StrangeBroadcasts, ExtremeNumbersInEveryBroadcastAreSurvived) {
    const CommandMap& commands = CommandMap::getInstance();
    for (const int command : kSceneReplies) {
        const RecordLayout* layout = commands.replyLayout(command);
        if (layout == nullptr) {
            continue;
        }
        for (const ExtremeBody& body : extremeBodies(*layout)) {
            SCOPED_TRACE(std::to_string(command) + ": " + body.description);
            server.pushBody(command, body.bytes);
            advanceFrames();
        }
        server.push(12007, monsterAt(kWolf, {14, 22}));
        server.push(12003, playerAt(kOther, {10, 22}));
        advance(500);
    }
    screen.shot("sync_extreme_broadcasts");
    EXPECT_TRUE(scene().role());
}

} // namespace
} // namespace korivan::test
