/*
 * Keeps the latest arena replies and announces changes to the windows as events on itself. A
 * challenge enters as CHALLENGE_OTHER_BEAST, goes out as 16044 and is counted in
 * challengesAwaited_, by which receiveFight() tells the player's own fights from replayed ones.
 * Between two main replies the challenge counts in cache16042_ are adjusted locally. The static
 * functions compute skill types, colours and reward texts from their arguments alone, and a timer
 * job ends the throttle on battle records.
 */
#include "game/mounts/BeastFightingModel.hpp"

#include "core/TimerManager.hpp"
#include "net/send.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kThrottleMs = 10'000;

struct SkillRow {
    int type;
    /// Places 1 to 13 of the series 2000, 3000 and 4000.
    int place;
};

/// The places of the series whose type is not 0; the series 1000 runs one place behind and 5001 is like
/// place 1.
constexpr SkillRow kRows[] = {{3, 1},  {1, 2},  {4, 4},   {5, 5},   {6, 6},   {7, 7},
                              {14, 8}, {14, 9}, {14, 10}, {14, 11}, {14, 12}, {13, 13}};

// A place without a row, such as 3, gives 0.
int typeOfPlace(int place) {
    for (const SkillRow& row : kRows) {
        if (row.place == place) {
            return row.type;
        }
    }
    return 0;
}

} // namespace

BeastFightingModel::BeastFightingModel() {
    addEventListener(CHALLENGE_OTHER_BEAST, this, &BeastFightingModel::challengeOtherBeast);
}

BeastFightingModel::~BeastFightingModel() = default;

void BeastFightingModel::setCache16042(const SCMD16042& reply) {
    cache16042_ = reply;
    dispatchEvent(UPDATE_MAIN_WINDOW_DATA);
}

void BeastFightingModel::receiveFight(const SCMD16044& reply) {
    // The awaited count drops before the result is looked at. A refused challenge would otherwise
    // stay counted, and the next replay would wrongly cost a challenge.
    const bool isOwnChallenge = challengesAwaited_ > 0;
    if (isOwnChallenge) {
        --challengesAwaited_;
    }
    if (reply.a_result != 1) {
        return;
    }
    // The fight is stored and the count lowered before the events go out, so listeners read the
    // new state.
    cache16044_ = reply;
    if (isOwnChallenge && cache16042_) {
        cache16042_->i_limitChallenges = cache16042_->i_limitChallenges - 1;
    }
    dispatchEvent(UPDATE_CHALLENGE_TIME);
    dispatchEvent(SHOW_BEASTS_FIGHTING);
}

void BeastFightingModel::setCache16045(const SCMD16045& reply) {
    cache16045_ = reply;
    dispatchEvent(UPDATA_ORDER_LIST);
}

void BeastFightingModel::addChallengeTimeSuccessful() {
    // One challenge more is left and one more is bought, which also raises the next price.
    if (cache16042_) {
        cache16042_->i_limitChallenges = cache16042_->i_limitChallenges + 1;
        cache16042_->j_hasGoldAddChallenges = cache16042_->j_hasGoldAddChallenges + 1;
    }
    dispatchEvent(UPDATE_CHALLENGE_TIME);
}

int BeastFightingModel::nextChallengePrice() const {
    // The price grows by 2 with each purchase: 2 with none bought, 8 after three. Without a main
    // reply it counts as none bought.
    return 2 * ((cache16042_ ? int{cache16042_->j_hasGoldAddChallenges} : 0) + 1);
}

void BeastFightingModel::challengeOtherBeast(int beastId) {
    // The own mount's id comes from the main reply, so no challenge can go out before it.
    if (!cache16042_) {
        return;
    }
    ++challengesAwaited_;
    send(16044, CCMD16044{cache16042_->d_beastID, beastId});
}

int BeastFightingModel::checkSkillType(int soulSkillId) {
    // The thousands are the series, the rest the place: 2004 is series 2, place 4, type 4.
    const int series = soulSkillId / 1000;
    const int place = soulSkillId % 1000;
    if (series >= 2 && series <= 4) {
        return typeOfPlace(place);
    }
    // The shift by one makes 1003 read place 4, type 4. The lower bound keeps 1000 from landing on
    // place 1.
    if (series == 1 && place >= 1 && place <= 12) {
        return typeOfPlace(place + 1);
    }
    return soulSkillId == 5001 ? typeOfPlace(1) : 0;
}

std::string BeastFightingModel::getBeastQualityColor(int quality) {
    constexpr std::string_view kColors[] = {"#ffffff", "#00ff33", "#00FFFF", "#e8ef38", "#8800FF"};
    // Qualities count from 1; anything outside 1 to 5 gives an empty string.
    return quality >= 1 && quality <= 5 ? std::string(kColors[quality - 1]) : std::string{};
}

std::string BeastFightingModel::getRewords(int order) {
    std::string reward;
    if (order == 1) {
        reward = "300绑定元宝，250000绑定铜，封灵神符*10";
    } else if (order == 2) {
        reward = "250绑定元宝，180000绑定铜，封灵神符*6";
    } else if (order == 3) {
        reward = "200绑定元宝，100000绑定铜，封灵神符*4";
    } else if (order >= 4 && order <= 80) {
        reward =
            fmt::format("{}绑定元宝，{}绑定铜，封灵神符*1", (101 - order) * 2, 100000 - 1000 * (order - 1));
    } else if (order >= 81 && order <= 100) {
        // Carries on below: rank 81 gets 40 gold and 20500 copper, rank 100 gets 21 and 11000.
        reward = fmt::format("{}绑定元宝，{}绑定铜，封印符*2", 121 - order, 21000 - 500 * (order - 80));
    } else {
        reward = "20绑定元宝，10000绑定铜，封印符*1";
    }
    return fmt::format("排名第<font color='#e8ef38'>{}</font>的奖励为：{}", order, reward);
}

void BeastFightingModel::setSendingFightingRecord(bool sending) {
    TimerManager& timers = TimerManager::getInstance();
    const Callback<> clear{this, &BeastFightingModel::clearSending};
    if (!sending) {
        // The pending job goes too, or it would cut short a throttle set soon afterwards.
        timers.remove(clear);
        sendingFightingRecord_ = false;
        return;
    }
    sendingFightingRecord_ = true;
    // A running job is left alone, so setting the flag again does not lengthen the wait.
    if (!timers.has(clear)) {
        timers.add(kThrottleMs, clear);
    }
}

void BeastFightingModel::clearSending() {
    // Takes itself off, so the job runs once for each time it is added.
    TimerManager::getInstance().remove({this, &BeastFightingModel::clearSending});
    sendingFightingRecord_ = false;
}

} // namespace korivan
