// The newcomer gifts, the unlock previews, the mentoring hint and the offer of the flying mount.
#include "formats/Xml.hpp"
#include "game/guide/LockGuiderVo.hpp"
#include "game/guide/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mentoring.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"

#include <set>
#include <utility>

namespace korivan::standin {
namespace {

/// A role may look for a master from this level, and takes apprentices instead from the next one on, as the
/// mentoring rules have it.
constexpr int kFlyHorse = 16010;
constexpr int kFlyHorsePrice = 688;
constexpr int kGoldInPlaceOfItems = 100;

// One newcomer gift: the level that unlocks it and which a claim names, and the items it puts in
// the bag.
struct Gift {
    int level = 0;
    std::vector<GoodsVo> items{};
};

// What all roles share: the previews, read from the server's own files as this is built, and the
// gifts. A role's own progress is kept apart, in GuideProgress.
struct GuideTables {
    explicit GuideTables(GameServer& server)
        : previews(parseLockGuiderTable(server.files.xml("assets/config/unpack/lockGuider.xml"))) {}

    LockGuiderTable previews;
    // Keep these in rising order of level. A role's giftsClaimed is an index into this list, and
    // claimGift takes a level below that of the next gift for one already claimed.
    std::vector<Gift> gifts{{2, {{23000, 10}, {23100, 10}, {10101, 1}}},
                            {5, {{23003, 10}, {28201, 3}, {10102, 1}, {10203, 1}}},
                            {10, {{23006, 1}, {23106, 1}, {28400, 2}, {21100, 2}, {28201, 5}}},
                            {20, {{23001, 20}, {23101, 20}, {21200, 3}, {28401, 1}}}};
};

struct GuideProgress {
    // Both the number of gifts taken and the index of the next: at 1, the next gift is that of
    // level 5.
    std::size_t giftsClaimed = 0;
    std::set<int> previewsClaimed;
    /// The client has been sent all this since it entered.
    bool isTold = false;
};

/// Null when all have been claimed.
const Gift* nextGift(Role& role) {
    // The pointer returned leads into the server's shared list, not to a copy, so the list must
    // not change while a caller holds it.
    const std::vector<Gift>& gifts = role.server.state<GuideTables>().gifts;
    const std::size_t next = role.state<GuideProgress>().giftsClaimed;
    return next < gifts.size() ? &gifts[next] : nullptr;
}

/// All or nothing.
bool giveAll(Role& role, const std::vector<GoodsVo>& items) {
    // The whole list is checked for room at once, before the first item is given, since items that
    // fit one by one may not fit together.
    std::vector<ItemGrant> grants;
    for (const GoodsVo& item : items) {
        grants.push_back({.typeId = item.goodsId, .count = item.num, .bind = BindState::kBound});
    }
    if (!hasRoomForAll(role, grants)) {
        return false;
    }
    for (const GoodsVo& item : items) {
        giveItems(role, item.goodsId, item.num, BindState::kBound);
    }
    return true;
}

void sendNextGift(Role& role) {
    SCMD30084 reply;
    // With no gift left, the reply still goes out, its fields as SCMD30084 sets them by default.
    if (const Gift* gift = nextGift(role)) {
        reply.a_level = gift->level;
        reply.b_enable = role.level() >= gift->level ? 1 : 0;
        for (const GoodsVo& item : gift->items) {
            reply.c_array.push_back({item.goodsId, item.num});
        }
    }
    role.push(30084, reply);
}

void sendPreviews(Role& role) {
    SCMD30078 reply;
    for (const auto& [rank, preview] : role.server.state<GuideTables>().previews) {
        reply.a_array.push_back(
            {preview.level, role.state<GuideProgress>().previewsClaimed.contains(rank) ? 1 : 0, rank});
    }
    role.push(30078, reply);
}

void greet(const RoleArrived& news) {
    // The exchange sets the flag and yields its old value, so only the first arrival after an
    // entry sends all this, and later changes of scene send nothing.
    if (!std::exchange(news.role.state<GuideProgress>().isTold, true)) {
        sendNextGift(news.role);
        sendPreviews(news.role);
        sendMentoringHint(news.role);
    }
}

void claimGift(Request& request, const CCMD30085& claim) {
    Role& role = request.role;
    const Gift* gift = nextGift(role);
    // The null test must come first, as the other branches read the gift. With giftsClaimed at 1,
    // a claim for level 2 is answered as already claimed, one for level 10 as a data error, and
    // one for level 5 goes on to the level check.
    if (gift == nullptr || claim.a_level < gift->level) {
        request.reply(SCMD30085{SCMD30085::kAlreadyClaimed});
    } else if (claim.a_level != gift->level) {
        request.reply(SCMD30085{SCMD30085::kDataError});
    } else if (role.level() < gift->level) {
        request.reply(SCMD30085{SCMD30085::kLevelTooLow});
    } else if (!giveAll(role, gift->items)) {
        // The condition itself hands out the items, so it must stay the last test: the branch
        // below runs with the gift already in the bag.
        request.reply(SCMD30085{SCMD30085::kBagFull});
    } else {
        SCMD30085 reply{SCMD30085::kClaimed};
        for (const GoodsVo& item : gift->items) {
            reply.b_array.push_back({item.goodsId});
        }
        request.reply(reply);
        // Only now does nextGift move on, so the call after it shows the client the following
        // gift.
        ++role.state<GuideProgress>().giftsClaimed;
        sendNextGift(role);
    }
}

int grantPreview(Role& role, int rank) {
    const LockGuiderTable& previews = role.server.state<GuideTables>().previews;
    std::set<int>& claimed = role.state<GuideProgress>().previewsClaimed;
    // An unknown rank is turned away here, before at() would throw on it.
    if (!previews.contains(rank) || claimed.contains(rank)) {
        return SCMD30079::kDataError;
    }
    const LockGuiderVo& preview = previews.at(rank);
    if (role.level() < preview.level) {
        return SCMD30079::kLevelTooLow;
    }
    std::vector<GoodsVo> items = preview.reward;
    if (preview.hasCareerRewards()) {
        // The first reward is for every career, the second is picked by career: with four rewards
        // and career 2, the role gets those at index 0 and 2. A career past the end of the list
        // makes at() throw.
        items = {preview.reward.front(), preview.reward.at(role.record.m_career)};
    }
    // A leading item id of 0 means currency in place of items: 100 is added to the record, the
    // rest of the list is passed over and no room in the bag is needed.
    if (!items.empty() && items.front().goodsId == 0) {
        role.record.z2_yin += kGoldInPlaceOfItems;
        sendRecord(role);
    } else if (!giveAll(role, items)) {
        return SCMD30079::kBagFull;
    }
    // Marked only once the reward is given, so a claim refused for a full bag can be made again.
    claimed.insert(rank);
    return SCMD30079::kClaimed;
}

int sellFlyHorse(Role& role, int typeId) {
    if (typeId != kFlyHorse) {
        return SCMD16010::kDataError;
    }
    // Room is checked before spendGold, which takes the price as it tests for it; the other way
    // round, a full bag would cost the role 688 gold for nothing.
    if (!hasRoomFor(role, kFlyHorse)) {
        return SCMD16010::kBagFull;
    }
    if (!spendGold(role, kFlyHorsePrice)) {
        return SCMD16010::kTooLittleGold;
    }
    giveItems(role, kFlyHorse);
    return SCMD16010::kBought;
}

const Feature kGuide("guide", [](Handlers& handlers) {
    // Cleared at each entry so that greet tells the client anew; the claims themselves are kept.
    handlers.hear<RoleEntered>(
        [](const RoleEntered& news) { news.role.state<GuideProgress>().isTold = false; });
    handlers.hear<RoleArrived>(greet);
    handlers.hear<RoleLevelled>([](const RoleLevelled& news) { sendMentoringHint(news.role); });
    handlers.on<CCMD30085>(claimGift);
    handlers.on<CCMD30079>([](Request& request, const CCMD30079& claim) {
        request.reply(SCMD30079{grantPreview(request.role, claim.a_rank), static_cast<int>(claim.a_rank)});
    });
    handlers.on<CCMD16010>([](Request& request, const CCMD16010& order) {
        request.reply(SCMD16010{sellFlyHorse(request.role, order.a_id)});
    });
});

} // namespace
} // namespace korivan::standin
