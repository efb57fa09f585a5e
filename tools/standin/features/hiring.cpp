// The hire board. Its offers never expire, and rewards go straight into the bag instead of the mail.

#include "game/quests/hireRecords.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"

#include <algorithm>

namespace korivan::standin {
namespace {

// The success code shared by payFor, publish, accept and withdraw. Each of them numbers its
// refusals in an enum of its own, so one number can mean different things in different replies.
constexpr int kDone = 1;
constexpr int kDailyLimit = 3;
/// Both publishing and accepting an offer, as the board's rules say.
constexpr int kFirstHiringLevel = 30;
/// For each level of the quest; the fee also for each six hours.
constexpr int kFeePerLevel = 350;
constexpr int kDepositPerLevel = 50;
constexpr int kSampleQuest = 12002;
/// No role has this id.
constexpr int kTownsman = -1;

// Turns the terms into an offer with a new id, by which accept and withdraw find it. The state and
// the accepting player aren't set here; accept fills them in. The deposit comes from the quest's
// level: level 30 gives 50 * 30 = 1500 copper.
SCMD30400Node offerOf(GameServer& server, int employerId, const QuestPlan& quest, const CCMD30401& terms) {
    return {.a_indexs = server.newId(),
            .b_employersId = employerId,
            .c_taskId = quest.id(),
            .d_taskName = quest.name(),
            .e_level = quest.record.b_level,
            .f_time = terms.b_time,
            .h_rewardsId1 = terms.c_rewardsId1,
            .i_rewardsNum1 = terms.d_rewardsNum1,
            .j_rewardsId2 = terms.e_rewardsId2,
            .k_rewardsNum2 = terms.f_rewardsNum2,
            .l_rewardsMoneyType = terms.g_rewardsMoneyType,
            .m_rewardsMoneyNum = terms.h_rewardsMoneyNum,
            .p_depositNum = kDepositPerLevel * quest.record.b_level};
}

struct Board {
    /// Two offers are there from the start, so that a lone player has something to accept.
    explicit Board(GameServer& server) {
        // If the sample quest isn't found, the board simply starts empty.
        if (const QuestPlan* quest = findQuest(server, kSampleQuest)) {
            // The terms in order: six hours, two of the first good, no second one, and 3000
            // copper. The offer below runs 24 hours, with one of each good and 5 gold.
            offers.push_back(offerOf(server, kTownsman, *quest,
                                     {kSampleQuest, 6, 21100, 2, 0, 0, HireMoney::kCopper, 3000}));
            offers.push_back(offerOf(server, kTownsman, *quest,
                                     {kSampleQuest, 24, 21300, 1, 20100, 1, HireMoney::kGold, 5}));
        }
    }

    std::vector<SCMD30400Node> offers;
};

// Kept for each role and compared with kDailyLimit. Nothing here lowers them, so withdrawing an
// offer doesn't free a place.
struct HireCounts {
    int published = 0;
    int accepted = 0;
};

// One list for the whole server, whichever role it is reached through. Adding or erasing an offer
// invalidates iterators into it.
std::vector<SCMD30400Node>& offersOf(const Role& role) {
    return role.server.state<Board>().offers;
}

// Serves both ways out of the board: withdraw gives the employer the rewards back, settle pays
// them to the one hired.
void giveRewards(Role& role, const SCMD30400Node& offer) {
    if (offer.i_rewardsNum1 > 0) {
        giveItems(role, offer.h_rewardsId1, offer.i_rewardsNum1);
    }
    if (offer.k_rewardsNum2 > 0) {
        giveItems(role, offer.j_rewardsId2, offer.k_rewardsNum2);
    }
    (offer.l_rewardsMoneyType == HireMoney::kGold ? role.record.z1_jin : role.record.z3_tong) +=
        offer.m_rewardsMoneyNum;
    // The money was changed directly in the record, so the client has to be told.
    sendHealthAndMoney(role);
}

/// Takes the fee and the rewards, or nothing.
int payFor(Role& role, const CCMD30401& terms, int fee) {
    enum { kTooFewOfFirst = 5, kTooFewOfSecond = 7, kTooLittleMoney = 9, kFeeTooHigh = 13 };
    // When both rewards are the same good, the second check must count the first as well: 3 and 2
    // of one good need 5 in the bag.
    const int alsoInFirst = terms.c_rewardsId1 == terms.e_rewardsId2 ? int{terms.d_rewardsNum1} : 0;
    const bool isGold = terms.g_rewardsMoneyType == HireMoney::kGold;
    const int money = terms.h_rewardsMoneyNum;
    const int copper = role.record.z3_tong + role.record.z3a_lockCopper;
    if (countItems(role, terms.c_rewardsId1) < terms.d_rewardsNum1) {
        return kTooFewOfFirst;
    }
    if (countItems(role, terms.e_rewardsId2) < terms.f_rewardsNum2 + alsoInFirst) {
        return kTooFewOfSecond;
    }
    if (copper < fee) {
        return kFeeTooHigh;
    }
    // Copper offered as a reward must fit in what the fee leaves: 5000 copper with a fee of 2100
    // allow at most 2900. Gold isn't touched by the fee, so it is compared in full.
    if (money < 0 || money > (isGold ? role.record.z1_jin : copper - fee)) {
        return kTooLittleMoney;
    }
    // All checks lie above this line, so a refusal takes nothing. A new condition belongs up there
    // too.
    spendCopper(role, fee);
    (isGold ? spendGold : spendCopper)(role, money);
    takeItems(role, terms.c_rewardsId1, terms.d_rewardsNum1);
    takeItems(role, terms.e_rewardsId2, terms.f_rewardsNum2);
    return kDone;
}

// The fee and rewards are taken at publishing, so that the offer on the board is already paid for
// and settle needn't ask the employer for anything.
int publish(Role& role, const CCMD30401& terms) {
    enum { kNotReceived = 2, kWrongTerm = 10, kLimitReached = 11, kTooYoung = 14 };
    int& published = role.state<HireCounts>().published;
    if (role.level() < kFirstHiringLevel) {
        return kTooYoung;
    }
    if (!hasReceivedQuest(role, terms.a_taskId)) {
        return kNotReceived;
    }
    if (terms.b_time != 6 && terms.b_time != 12 && terms.b_time != 24) {
        return kWrongTerm;
    }
    if (published >= kDailyLimit) {
        return kLimitReached;
    }
    // Dereferenced without a test, relying on a received quest having a plan.
    const QuestPlan& quest = *findQuest(role.server, terms.a_taskId);
    // The term is 6, 12 or 24 by now, so the division is exact. A level 30 quest for 24 hours
    // costs 4 * 350 * 30 = 42000 copper.
    const int result = payFor(role, terms, terms.b_time / 6 * kFeePerLevel * quest.record.b_level);
    if (result == kDone) {
        // Counted only once the payment went through, so a refused attempt doesn't use up a place.
        ++published;
        offersOf(role).push_back(offerOf(role.server, role.id(), quest, terms));
    }
    return result;
}

auto findOffer(const Role& role, int index) {
    return std::ranges::find_if(offersOf(role),
                                [index](const SCMD30400Node& offer) { return offer.a_indexs == index; });
}

// Answers with its own codes or, when the quest itself is refused, with the verdict of
// acceptQuest.
int accept(Role& role, int index) {
    enum { kRefused = 3, kTaken = 4, kNoSuchOffer = 6, kTooPoor = 7, kOwnOffer = 8, kQuestLevelTooLow = 103 };
    const auto offer = findOffer(role, index);
    int& accepted = role.state<HireCounts>().accepted;
    if (offer == offersOf(role).end()) {
        return kNoSuchOffer;
    }
    if (role.level() < kFirstHiringLevel) {
        return kQuestLevelTooLow;
    }
    // The two starting offers carry kTownsman, which no role's id equals, so they are open to
    // everybody in this respect.
    if (offer->b_employersId == role.id()) {
        return kOwnOffer;
    }
    if (offer->g_state != SCMD30400Node::kOpen) {
        return kTaken;
    }
    if (accepted >= kDailyLimit) {
        return kRefused;
    }
    // Checked before the quest is accepted, because the deposit is taken after it; otherwise a
    // role could end up with the quest and no deposit paid.
    if (role.record.z3_tong + role.record.z3a_lockCopper < offer->p_depositNum) {
        return kTooPoor;
    }
    // The last check, since success already gives the role the quest. Until then neither the
    // deposit nor the offer has changed.
    if (const int verdict = acceptQuest(role, offer->c_taskId); verdict != kQuestSuccess) {
        return verdict;
    }
    spendCopper(role, offer->p_depositNum);
    offer->g_state = SCMD30400Node::kBeingDone;
    offer->n_acceptPlayerId = role.id();
    ++accepted;
    return kDone;
}

// Possible for the employer while nobody has accepted. The rewards come back, the publishing fee
// doesn't.
int withdraw(Role& role, int index) {
    enum { kNoSuchOffer = 2, kNotOwn = 3, kBeingDone = 4 };
    const auto offer = findOffer(role, index);
    if (offer == offersOf(role).end()) {
        return kNoSuchOffer;
    }
    if (offer->b_employersId != role.id()) {
        return kNotOwn;
    }
    if (offer->g_state != SCMD30400Node::kOpen) {
        return kBeingDone;
    }
    giveRewards(role, *offer);
    // Erased after the rewards are returned, as they are read from the offer itself.
    offersOf(role).erase(offer);
    return kDone;
}

/// The one who was hired is paid, and the employer may hand the quest in.
void settle(const QuestHandedIn& news) {
    // Runs for each quest handed in, hired or not. An offer counts if this role accepted it and it
    // is for this very quest; without one nothing happens.
    std::vector<SCMD30400Node>& offers = offersOf(news.role);
    const auto offer = std::ranges::find_if(offers, [&](const SCMD30400Node& each) {
        return each.n_acceptPlayerId == news.role.id() && each.c_taskId == news.plan.id();
    });
    if (offer == offers.end()) {
        return;
    }
    // The deposit comes back on top of the rewards: the hired one of a level 30 quest gets 1500
    // copper returned.
    giveCopper(news.role, offer->p_depositNum);
    giveRewards(news.role, *offer);
    // Null for the townsman's offers, which have no role behind them; the hired one is paid all
    // the same.
    if (Role* employer = news.role.server.findRole(int{offer->b_employersId})) {
        meetQuestTargets(*employer, offer->c_taskId);
    }
    offers.erase(offer);
}

const Feature kHiring("hiring", [](Handlers& handlers) {
    handlers.on(30400, [](Request& request) {
        const HireCounts& counts = request.role.state<HireCounts>();
        // Sends the whole board, including the offers already being done, with the role's two
        // counts next to their limits.
        request.reply(
            SCMD30400{offersOf(request.role), counts.published, kDailyLimit, counts.accepted, kDailyLimit});
    });
    handlers.on<CCMD30401>([](Request& request, const CCMD30401& terms) {
        request.reply(SCMD30401{publish(request.role, terms)});
    });
    handlers.on<CCMD30402>([](Request& request, const CCMD30402& order) {
        request.reply(SCMD30402{accept(request.role, order.index)});
    });
    handlers.on<CCMD30403>([](Request& request, const CCMD30403& order) {
        request.reply(SCMD30403{withdraw(request.role, order.index)});
    });
    handlers.hear<QuestHandedIn>(settle);
});

} // namespace
} // namespace korivan::standin
