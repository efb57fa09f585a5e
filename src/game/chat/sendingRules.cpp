/*
 * Holds what a chat input needs around sending: a score for sales talk, the filter for blocked
 * words, a local copy of the player's own line and a pause between lines. These parts do not call
 * one another, so the sender decides their order.
 */
#include "game/chat/sendingRules.hpp"

#include "core/BlockWordHelper.hpp"
#include "core/ConfigManager.hpp"
#include "core/StringTool.hpp"
#include "formats/Pattern.hpp"
#include "game/chat/ChannelType.hpp"
#include "game/role/RoleManager.hpp"
#include "platform/Timer.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"

namespace korivan {
namespace {

struct SpamPattern {
    SpamPattern(std::string_view expression, double worth) : pattern(expression, "i"), points(worth) {}

    Pattern pattern;
    double points;
};

// Built once, on the first call. The ".*?" lets other characters stand between the two halves of a
// word.
const std::vector<SpamPattern>& regArray() {
    static const std::vector<SpamPattern> kPatterns{
        {"元.*?宝", 0.5},       {"出.*?售", 0.5},      {"销.*?售", 1},         {"经.*?销", 1},
        {"诚.*?信", 0.8},       {"商.*?人", 0.5},      {"代.*?理", 0.8},       {"信.*?誉", 0.5},
        {"购.*?买", 0.5},       {"咨.*?询", 0.5},      {"联.*?系", 0.5},       {"货.*?到", 0.8},
        {"付.*?款", 0.8},       {"热.*?线", 0.5},      {"特.*?价", 0.5},       {"认.*?准", 0.5},
        {"安全交易", 0.5},      {"交易安全", 0.5},     {"=.*?100.*?RMB", 0.8}, {"=.*?100.*?元", 0.8},
        {"=.*?200.*?RMB", 0.8}, {"=.*?200.*?元", 0.8},
    };
    return kPatterns;
}

} // namespace

// Each pattern counts once, however often it matches, and no more are tested once `kSpamScore` is
// reached. "元宝出售" gets 0.5 + 0.5 = 1, unless the first half is already enough. The result is meant
// for comparison with that limit and is not a full total.
double spamScore(std::string_view text) {
    double score = 0;
    for (const SpamPattern& spam : regArray()) {
        if (score < kSpamScore && spam.pattern.test(text)) {
            score += spam.points;
        }
    }
    return score;
}

std::string withoutBlockWords(std::string_view text) {
    return ConfigManager::getInstance().isBlockWords() ? BlockWordHelper::changeBlockWord(text)
                                                       : std::string(text);
}

ChatString ownEcho(int channel, std::string content, std::string color) {
    const RoleManager& role = RoleManager::getInstance();
    // The player's data must be loaded by now, since both parts of the role are dereferenced.
    const PlayerBaseVo& self = *role.roleBaseInfo;
    return {.channelType = channel,
            .id = self.id,
            .name = self.name(),
            .career = self.career,
            .realm = self.realm,
            .sex = self.sex(),
            .vip = role.roleInfo->vipVo().vipLevel,
            .content = std::move(content),
            .color = std::move(color),
            .type =
                channel == ChannelType::SPEAKING_TUBE ? ChatString::Type::Horn : ChatString::Type::Channel};
}

SendCoolDown::SendCoolDown(int seconds) : timer_(make<Timer>(1000, seconds)) {}

void SendCoolDown::start() {
    // Sets the count back, so that each pause runs its full length.
    timer_->reset();
    timer_->start();
}

bool SendCoolDown::running() const {
    return timer_->running();
}

// Also tells the player why; `running` is the silent test.
bool SendCoolDown::refuses() const {
    if (!running()) {
        return false;
    }
    // One tick stands for a second: with 10 planned and 3 done, the message names 7.
    const int secondsLeft = timer_->repeatCount() - timer_->currentCount();
    raiseSystemMessage(StringTool::changeTxt("您发言太快了，请{0}秒后再发言！", secondsLeft));
    return true;
}

} // namespace korivan
