/*
 * Derives a level, a title band, bonus percentages and a tooltip from the medals a role holds and
 * has spent. `spentOf` and `totalOf` read the numbers off the role, and the other functions take
 * them as plain arguments. Bands and bonuses share one method: `stepsReached` counts how many
 * thresholds a value has met.
 */
#include "game/crossserver/medals.hpp"

#include "base/text.hpp"
#include "display/Sprite.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace korivan::Medals {
namespace {

constexpr int kHighestLevel = 30;
constexpr int kLastThreshold = 999;
constexpr double kDigitPitch = 10;
/// The least totals of the bands 2 to 6.
constexpr std::array kBandTotals{30, 60, 90, 160, 260};
constexpr std::array kTitles{"Korivan斗者", "Korivan斗士", "Korivan斗尊",
                             "Korivan斗仙", "Korivan斗神", "Korivan斗圣"};

using Steps = std::array<int, 5>;

struct Bonus {
    std::string_view name;
    int percentAStep;
    /// The least amount spent for each step.
    Steps steps;
};

constexpr Steps kGainSteps{1, 8, 16, 26, 41};
// In the order of the array that `spentOf` returns; `bonusBlock` pairs the two by index.
constexpr Bonus kBonuses[] = {{"抗性穿透", 1, {1, 9, 17, 31, 51}},
                              {"修为加成", 2, kGainSteps},
                              {"灵力加成", 2, kGainSteps},
                              {"女神经验加成", 2, kGainSteps}};

int stepsReached(const Steps& steps, int value) {
    return static_cast<int>(std::ranges::count_if(steps, [value](int least) { return value >= least; }));
}

// With 20 spent on the first bonus, the steps 1, 9 and 17 are met and its line reads +3%. Bonuses
// without a step are left out, and with none the block is empty.
std::string bonusBlock(const std::array<int, 4>& spent) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < spent.size(); ++index) {
        const Bonus& bonus = kBonuses[index];
        if (const int steps = stepsReached(bonus.steps, spent[index]); steps > 0) {
            lines.push_back(fmt::format("{}+{}%", bonus.name, steps * bonus.percentAStep));
        }
    }
    return lines.empty() ? "" : fmt::format("<font color='#FF0000'>{}</font>\n\n", text::join(lines, "\n"));
}

} // namespace

int levelOf(int total) {
    return std::clamp(total / kPointsALevel, 0, kHighestLevel);
}

int bandOf(int total) {
    return 1 + stepsReached(kBandTotals, total);
}

std::string getMedalStr(int total, const std::array<int, 4>& spent, bool withClickHint) {
    const int level = std::max(1, levelOf(total));
    // A total of 57 is level 5 and aims at 60; level 30 has no next one and shows 999.
    const int threshold = level < kHighestLevel ? kPointsALevel * (level + 1) : kLastThreshold;
    return fmt::format("<font color='#FFFF00'>功勋称号：{}</font>\n"
                       "<font color='#00FF33'>功勋等级：{}\n霸者功勋：{}/{}</font>\n\n{}{}{}",
                       kTitles[bandOf(total) - 1], level, total, threshold, bonusBlock(spent),
                       withClickHint ? "（点击可打开功勋面板）\n" : "", exStr);
}

std::array<int, 4> spentOf(const PlayerBaseVo& role) {
    return {role.medalNum1(), role.medalNum2(), role.medalNum3(), role.medalNum4()};
}

int totalOf(const PlayerBaseVo& role) {
    const std::array spent = spentOf(role);
    // The start value makes the sum 64-bit, so five large counts can't overflow before the clamp.
    const std::int64_t sum = std::accumulate(spent.begin(), spent.end(), std::int64_t{role.medalNum()});
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// Level 7 in band 3 places `medalNum30` and `medalNum37`; the child count sets each digit's x, so
// the old digits must go first.
void showLevelDigits(Sprite& digits, int band, int level) {
    digits.removeChildren();
    for (const char digit : fmt::format("{:02}", level)) {
        placeSymbol(digits, fmt::format("medalNum{}{}", band, digit), kDigitPitch * digits.numChildren());
    }
}

} // namespace korivan::Medals
