// Dating: two candidates of the other sex, among them a scripted partner who always says yes; the
// invitation and its answer, the gift, the flower countdown and rain, a quiz of three questions, the
// evaluations with roses, the charm they bring and the charm titles.
#include "game/bag/records.hpp"
#include "game/dating/records.hpp"
#include "game/role/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace korivan::standin {
namespace {

// In seconds, as server.seconds() counts: a free refresh sets the next one this far ahead. A paid
// refresh leaves the wait as it was.
constexpr int kFreeRefreshSeconds = 600;
constexpr int kFavouriteCost = 30;
constexpr int kRefreshCost = 1;
/// The bracelet is bought with copper, 铜币, as its offer and its refusal name it: bound copper does not pay
/// for it.
constexpr int kBraceletCopper = 20000;
constexpr int kTearsGold = 15;
// Serves both as the countdown sent to the clients and as the server's own delay before the rain,
// so the two stay in step. Timers take milliseconds, hence the factor of 1000 where the delay is
// set.
constexpr int kBloomSeconds = 10;
constexpr int kAnswerSeconds = 20;
constexpr int kQuestions = 3;
// Three matching answers make 90 privity, and at 10 spirit for each point of it the quiz then pays
// 900 spirit; one match pays 300, none pays nothing.
constexpr int kPrivityPerMatch = 30;
constexpr int kSpiritPerPrivity = 10;
// The delay before a scripted partner accepts an invitation, and before each step of the quiz that
// follows an answer.
constexpr int kScriptedAnswerMs = 1500;
constexpr int kDatingQuest = 20230;
/// While the flowers rain, each side of the date who stands in the matchmaker's garden gains experience this
/// often, by its level; twice as much after the angel's tears.
constexpr int kGarden = 214;
// The first pay falls one interval after the rain begins, so eight pays of 15 s spread over 120 s.
// A level 30 role gets 10 * 30 = 300 a pay, 2400 in all, or 4800 after the angel's tears.
constexpr int kFlowerPayMs = 15'000;
constexpr int kFlowerPays = 8;
constexpr int kFlowerExperiencePerLevel = 10;
/// From level 41 on, of the level's experience: the eight pays come to a twentieth of a level.
constexpr double kFlowerShare = 1.0 / 160;

namespace Kind {
// The kinds have to stay contiguous: invite accepts whatever lies between kFavourite and kLover,
// so a kind added past the last needs that bound moved as well.
constexpr int kFavourite = 1;
constexpr int kCandidate = 2;
constexpr int kLover = 3;
} // namespace Kind

/// The partners that the stand-in plays itself: ids that no role has.
struct Scripted {
    int id;
    const char* name;
    int career;
    int sex;
};

// Two of each sex, so a role of sex 1 or 2 finds a full pair of candidates even when nobody else
// is online.
constexpr Scripted kScripted[] = {
    {990001, "苏媚", 4, 2}, {990002, "柳依依", 3, 2}, {990003, "萧逸", 1, 1}, {990004, "沈浪", 4, 1}};

struct Question {
    const char* text;
    std::array<const char*, 3> answers;
};

// The texts are data as well as display: answerQuiz compares the client's reply with them
// literally. No answer here may be 是 or 否, which that handler takes as the reply to the opening
// step.
constexpr Question kQuiz[kQuestions] = {{"最想和TA一起去哪里？", {"天涯海角", "桃源村", "落霞岭"}},
                                        {"约会时最想做什么？", {"看花雨", "品香茗", "听琴曲"}},
                                        {"最喜欢的季节？", {"春", "夏", "秋"}}};

// Item id and the charm it brings, in the order of the rose choice: choice 1 is the first entry,
// with 9 charm, and choice 3 the last, with 999. Choice 0, no roses, has no entry.
constexpr std::pair<int, int> kRoses[] = {{28018, 9}, {28019, 99}, {28020, 999}};

struct Title {
    int cardId;
    int charm;
    int sex;
};

// The charm is a threshold compared with the role's total. One gift of 999 roses reaches the 520
// titles but stays one short of the 1000 ones.
constexpr Title kTitles[] = {{28035, 520, 1}, {28036, 520, 2}, {28037, 1000, 1}, {28038, 1000, 2}};

// One side's view of its date, kept for each role. The partner is set when an invitation is
// accepted, read by the gift, the quiz and the evaluation, and cleared by evaluating or giving up.
// Two real roles each hold the other's id, so one side can finish while the other still has its
// verdict to give.
struct Dating {
    // On the clock of server.seconds(). Zero means that no free refresh has been used yet, so the
    // first need not wait.
    int nextFreeRefresh = 0;
    // Grows only by the roses of a real partner's evaluation; the title check reads it and takes
    // nothing from it.
    int charm = 0;
    /// The partner of the date under way: a role's id or a scripted one's.
    int partner = 0;
    // Index into kQuiz of the question now to be answered; at kQuestions the quiz is over.
    int question = 0;
    int privity = 0;
    /// Who invited this role, and how.
    int invitedBy = 0;
    int invitedKind = 0;
};

// The result points into the static table, so it stays valid for as long as the program runs. Null
// is how the rest of the code tells a real role's id from a scripted one.
const Scripted* scriptedById(int id) {
    const auto* found = std::ranges::find(kScripted, id, &Scripted::id);
    return found == std::end(kScripted) ? nullptr : found;
}

// Comparing with a string_view compares the text, not the addresses of the literals.
const Scripted* scriptedByName(std::string_view name) {
    const auto* found = std::ranges::find(kScripted, name, &Scripted::name);
    return found == std::end(kScripted) ? nullptr : found;
}

SCMD30801Node nodeOf(const Scripted& partner) {
    return {.a_name = partner.name, .b_id = partner.id, .c_career = partner.career, .d_sex = partner.sex};
}

SCMD30801Node nodeOf(const Role& role) {
    return {.a_name = role.name(),
            .b_id = role.id(),
            .c_career = role.record.m_career,
            .d_sex = role.record.i_sex};
}

/// Online roles of the other sex first, then the scripted partners, two at most.
std::vector<SCMD30801Node> candidatesFor(Role& role, int offset) {
    std::vector<SCMD30801Node> all;
    for (Role* other : role.server.onlineRoles()) {
        if (other->id() != role.id() && other->record.i_sex != role.record.i_sex) {
            all.push_back(nodeOf(*other));
        }
    }
    for (const Scripted& partner : kScripted) {
        if (partner.sex != role.record.i_sex) {
            all.push_back(nodeOf(partner));
        }
    }
    std::vector<SCMD30801Node> pair;
    // Takes neighbours from the list, wrapping at its end. With three entries, offset 0 gives the
    // first two and offset 2 the third and the first. The size test also keeps the modulo from
    // dividing by zero on an empty list.
    for (std::size_t i = 0; i < all.size() && pair.size() < 2; ++i) {
        pair.push_back(all[(i + static_cast<std::size_t>(offset)) % all.size()]);
    }
    return pair;
}

int secondsToFreeRefresh(Role& role) {
    // A moment already past counts as 0, never as a negative wait.
    return std::max(0, role.state<Dating>().nextFreeRefresh - role.server.seconds());
}

void listCandidates(Request& request) {
    // Opening the list is itself the goal of the dating quest, for a role that has received it.
    if (hasReceivedQuest(request.role, kDatingQuest)) {
        meetQuestTargets(request.role, kDatingQuest);
    }
    request.reply(
        SCMD30800{.a_time = secondsToFreeRefresh(request.role), .b_array = candidatesFor(request.role, 0)});
}

void refresh(Request& request, const CCMD30801& ask) {
    Role& role = request.role;
    Dating& dating = role.state<Dating>();
    // Type 1 is the paid refresh and type 2 the free one. Refusals are 2 for too little gold, 3
    // for an unknown type and 4 for a free refresh still waiting; they leave the list empty.
    SCMD30801 reply{.a_result = 1};
    if (ask.a_type == 2 && secondsToFreeRefresh(role) > 0) {
        reply.a_result = 4;
    } else if (ask.a_type == 1 && !spendGold(role, kRefreshCost)) {
        reply.a_result = 2;
    } else if (ask.a_type != 1 && ask.a_type != 2) {
        reply.a_result = 3;
    } else {
        if (ask.a_type == 1) {
            sendHealthAndMoney(role);
        } else {
            dating.nextFreeRefresh = role.server.seconds() + kFreeRefreshSeconds;
        }
        reply.c_array = candidatesFor(role, role.server.random(1, 5));
    }
    // Read after the branches, so that a free refresh just used already reports its full 600
    // seconds.
    reply.b_timeNext = secondsToFreeRefresh(role);
    request.reply(reply);
}

/// The scripted partner says yes a moment later.
void answerForScripted(Role& role, const Scripted& partner) {
    // The timer keeps the id and looks the role up again when it fires, since the role may have
    // left by then; a reference held over the delay could dangle.
    const int id = role.id();
    GameServer& server = role.server;
    server.after(kScriptedAnswerMs, [&server, id, partner] {
        if (Role* inviter = server.findRole(id); inviter != nullptr && inviter->isOnline()) {
            inviter->state<Dating>().partner = partner.id;
            inviter->push(30805, SCMD30805{.a_result = 1,
                                           .b_id = partner.id,
                                           .c_name = partner.name,
                                           .d_career = static_cast<Int8>(partner.career),
                                           .e_sex = static_cast<Int8>(partner.sex)});
        }
    });
}

void invite(Request& request, const CCMD30803& invitation) {
    Role& role = request.role;
    // Scripted names are tried first, so a real role bearing one of them can't be invited by name.
    const Scripted* scripted = scriptedByName(invitation.b_name);
    Role* target = scripted != nullptr ? nullptr : request.server.findRole(invitation.b_name);
    const int targetSex = scripted != nullptr ? scripted->sex
                          : target != nullptr ? static_cast<int>(target->record.i_sex)
                                              : 0;
    // The order of the tests matters: the gold is spent in the last one, so an invitation refused
    // for another reason costs nothing. The sex of 0 for an unknown name is never compared, as
    // that case has already ended in 3.
    int result = 1;
    if (invitation.a_type < Kind::kFavourite || invitation.a_type > Kind::kLover) {
        result = 10;
    } else if (scripted == nullptr && target == nullptr) {
        result = 3;
    } else if (target != nullptr && target->id() == role.id()) {
        result = 9;
    } else if (target != nullptr && !target->isOnline()) {
        result = 4;
    } else if (target != nullptr && target->level() < 30) {
        result = 5;
    } else if (targetSex == role.record.i_sex) {
        result = 8;
    } else if (invitation.a_type == Kind::kLover && scripted != nullptr) {
        result = 11;
    } else if (invitation.a_type == Kind::kFavourite && !spendGold(role, kFavouriteCost)) {
        result = 2;
    }
    request.reply(SCMD30803{static_cast<Int16>(result)});
    if (result != 1) {
        return;
    }
    if (invitation.a_type == Kind::kFavourite) {
        sendHealthAndMoney(role);
    }
    if (scripted != nullptr) {
        answerForScripted(role, *scripted);
        return;
    }
    // There is room for one invitation: a later one replaces it, and an answer to the earlier
    // inviter is then ignored.
    Dating& theirs = target->state<Dating>();
    theirs.invitedBy = role.id();
    theirs.invitedKind = invitation.a_type;
    target->push(30804, SCMD30804{.a_id = role.id(),
                                  .b_name = role.name(),
                                  .c_career = static_cast<Int8>(role.record.m_career),
                                  .d_sex = static_cast<Int8>(role.record.i_sex),
                                  .e_type = static_cast<Int8>(invitation.a_type)});
}

void answerInvitation(Request& request, const CCMD30805& answer) {
    Role& role = request.role;
    Role* inviter = request.server.findRole(answer.b_id);
    if (inviter == nullptr || role.state<Dating>().invitedBy != answer.b_id) {
        return;
    }
    // Cleared on a no as well as on a yes, so that an invitation can be answered only once.
    role.state<Dating>().invitedBy = 0;
    const bool yes = answer.a_type == 1;
    if (yes) {
        // Both sides must be set together, because the gift and the evaluation each check the
        // sender's own partner.
        inviter->state<Dating>().partner = role.id();
        role.state<Dating>().partner = inviter->id();
    }
    inviter->push(30805, SCMD30805{.a_result = static_cast<Int8>(yes ? 1 : 2),
                                   .b_id = role.id(),
                                   .c_name = role.name(),
                                   .d_career = static_cast<Int8>(role.record.m_career),
                                   .e_sex = static_cast<Int8>(role.record.i_sex)});
}

void pushQuizStep(Role& role) {
    Dating& dating = role.state<Dating>();
    // The caller makes sure that the index is below kQuestions. The opening step has number 1, so
    // the questions are numbered from 2: index 0 is sent as 2, index 2 as 4.
    const Question& question = kQuiz[dating.question];
    role.push(30813, SCMD30813{.a_end = 0,
                               .b_num = static_cast<Int16>(dating.question + 2),
                               .c_time = kAnswerSeconds,
                               .d_privity = dating.privity,
                               .f_question = question.text,
                               .g_answer1 = question.answers[0],
                               .h_answer2 = question.answers[1],
                               .i_answer3 = question.answers[2]});
}

SCMD30812 evaluationAskedAbout(int partnerId, GameServer& server) {
    if (const Scripted* scripted = scriptedById(partnerId)) {
        return {.a_id = scripted->id,
                .b_name = scripted->name,
                .c_career = static_cast<Int8>(scripted->career),
                .d_sex = static_cast<Int8>(scripted->sex)};
    }
    if (const Role* partner = server.findRole(partnerId)) {
        return {.a_id = partner->id(),
                .b_name = partner->name(),
                .c_career = static_cast<Int8>(partner->record.m_career),
                .d_sex = static_cast<Int8>(partner->record.i_sex)};
    }
    // An id that belongs to neither a scripted partner nor a role gives a record of default
    // values.
    return {};
}

/// The date ends: each side is asked for a verdict, and a scripted partner gives hers at once.
void askForEvaluations(Role& role) {
    const int partnerId = role.state<Dating>().partner;
    // The partner stays set here, because evaluate accepts a verdict only on the id still held
    // there.
    role.push(30812, evaluationAskedAbout(partnerId, role.server));
    if (const Scripted* scripted = scriptedById(partnerId)) {
        role.push(30811, SCMD30811{.a_id = scripted->id,
                                   .b_name = scripted->name,
                                   .c_career = static_cast<Int8>(scripted->career),
                                   .d_sex = static_cast<Int8>(scripted->sex),
                                   .e_evaluate = 1,
                                   .f_rose = 0});
    }
}

// Each call sets one timer, which pays and then sets the next with one pay fewer; zero ends the
// chain. Who is online and in the garden is checked anew at each pay, so a role that steps out
// loses only the pays it misses.
void payUnderTheFlowers(GameServer& server, std::vector<int> ids, int times, int paysLeft) {
    if (paysLeft == 0) {
        return;
    }
    server.after(kFlowerPayMs, [&server, ids, times, paysLeft] {
        for (const int id : ids) {
            if (Role* each = server.findRole(id);
                each != nullptr && each->isOnline() && each->sceneId() == kGarden) {
                grantExperience(*each, times * byLevelOrShare(each->level(),
                                                              kFlowerExperiencePerLevel * each->level(),
                                                              kFlowerShare));
            }
        }
        payUnderTheFlowers(server, ids, times, paysLeft - 1);
    });
}

void startFlowers(GameServer& server, std::vector<int> ids, int times) {
    for (const int id : ids) {
        if (Role* each = server.findRole(id)) {
            each->push(30807, SCMD30807{kBloomSeconds});
        }
    }
    // The ids go into the timer by value, for the caller's list is gone when it fires.
    server.after(kBloomSeconds * 1000, [&server, ids, times] {
        // The pays run on their own timers, beside the quiz or the evaluations, and don't wait for
        // either to finish.
        payUnderTheFlowers(server, ids, times, kFlowerPays);
        for (const int id : ids) {
            Role* each = server.findRole(id);
            if (each == nullptr || !each->isOnline()) {
                continue;
            }
            each->push(30809, SCMD30809{kBloomSeconds});
            // Only a date with a scripted partner has the quiz, whose counters start afresh here;
            // two real roles go straight to their evaluations.
            if (scriptedById(each->state<Dating>().partner) != nullptr) {
                each->state<Dating>().question = 0;
                each->state<Dating>().privity = 0;
                each->push(30813, SCMD30813{.a_end = 0, .b_num = 1, .c_time = kAnswerSeconds});
            } else {
                askForEvaluations(*each);
            }
        }
    });
}

void giveGift(Request& request, const CCMD30806& gift) {
    Role& role = request.role;
    Dating& dating = role.state<Dating>();
    Role* partner = request.server.findRole(gift.a_id);
    int result = 1;
    // A partner without a role must be a scripted one. Whether the partner exists and is online is
    // settled before the tests that take the money, so an impossible gift costs nothing.
    if (dating.partner != gift.a_id || (partner == nullptr && scriptedById(gift.a_id) == nullptr)) {
        result = 12;
    } else if (partner != nullptr && !partner->isOnline()) {
        result = 5;
    } else if (gift.b_type == 1 && !spendFreeCopper(role, kBraceletCopper)) {
        result = 3;
    } else if (gift.b_type == 2 && !spendGold(role, kTearsGold)) {
        result = 4;
    } else if (gift.b_type != 1 && gift.b_type != 2) {
        result = 2;
    }
    request.reply(SCMD30806{static_cast<Int16>(result)});
    if (result != 1) {
        return;
    }
    sendHealthAndMoney(role);
    // Only real roles go on the list; a scripted partner has no client to tell and earns no
    // experience.
    std::vector<int> ids{role.id()};
    if (partner != nullptr) {
        ids.push_back(partner->id());
    }
    startFlowers(request.server, ids, gift.b_type == 2 ? 2 : 1);
}

void answerQuiz(Request& request, const CCMD30813& answer) {
    Role& role = request.role;
    Dating& dating = role.state<Dating>();
    if (scriptedById(dating.partner) == nullptr) {
        return;
    }
    // 是 and 否 answer the opening step, and neither moves the question on: 是 leads to question 0
    // after the delay. 否 declines the quiz only while nothing has been answered or scored, and the
    // date then goes to its evaluations.
    const bool opening = answer.a_answer == "是" || answer.a_answer == "否";
    if (opening && dating.question == 0 && dating.privity == 0 && answer.a_answer == "否") {
        role.push(30813, SCMD30813{.a_end = 2});
        askForEvaluations(role);
        return;
    }
    GameServer& server = request.server;
    const int id = role.id();
    if (!opening) {
        // The partner picks her own answer; the same one raises the score.
        const Question& question = kQuiz[dating.question];
        if (answer.a_answer == question.answers[server.random(0, 1)]) {
            dating.privity += kPrivityPerMatch;
        }
        ++dating.question;
    }
    server.after(kScriptedAnswerMs, [&server, id] {
        Role* each = server.findRole(id);
        if (each == nullptr || !each->isOnline()) {
            return;
        }
        // Taken afresh from the role found now, since the handler's own reference belongs to an
        // earlier moment.
        Dating& state = each->state<Dating>();
        if (state.question < kQuestions) {
            pushQuizStep(*each);
            return;
        }
        const int spirit = state.privity * kSpiritPerPrivity;
        addSpirit(*each, spirit);
        each->push(30813, SCMD30813{.a_end = 1, .d_privity = state.privity, .e_spirit = spirit});
        askForEvaluations(*each);
    });
}

// Clears both sides, so neither can go on to a gift or a verdict. With a scripted partner no role
// is found, and only the sender's side changes.
void giveUp(Request& request, const CCMD30808& giving) {
    Role& role = request.role;
    role.state<Dating>().partner = 0;
    if (Role* partner = request.server.findRole(giving.a_id)) {
        partner->state<Dating>().partner = 0;
        partner->push(30808, SCMD30808{role.name()});
    }
}

void evaluate(Request& request, const CCMD30810& evaluation) {
    Role& role = request.role;
    Dating& dating = role.state<Dating>();
    Role* partner = request.server.findRole(evaluation.a_id);
    const int roses = evaluation.c_rose;
    int result = 1;
    // The range of the roses is tested before they serve as an index, and the items are taken in
    // the last test, so that a refused evaluation uses up no roses.
    if (dating.partner != evaluation.a_id) {
        result = 4;
    } else if (evaluation.b_evaluate < 1 || evaluation.b_evaluate > 3 || roses < 0 || roses > 3) {
        result = 5;
    } else if (partner != nullptr && !partner->isOnline()) {
        result = 2;
    } else if (roses > 0 && !takeItems(role, kRoses[roses - 1].first)) {
        result = 3;
    }
    request.reply(SCMD30810{static_cast<Int16>(result)});
    if (result != 1) {
        return;
    }
    // Closes the date for this side alone: a second verdict gets result 4, while the partner can
    // still give its own.
    dating.partner = 0;
    if (partner != nullptr) {
        if (roses > 0) {
            partner->state<Dating>().charm += kRoses[roses - 1].second;
        }
        partner->push(30811, SCMD30811{.a_id = role.id(),
                                       .b_name = role.name(),
                                       .c_career = static_cast<Int8>(role.record.m_career),
                                       .d_sex = static_cast<Int8>(role.record.i_sex),
                                       .e_evaluate = evaluation.b_evaluate,
                                       .f_rose = evaluation.c_rose});
    }
}

void buyTitle(Request& request, const CCMD15120& buy) {
    Role& role = request.role;
    // An unknown card comes first in the tests below, as the sex and charm of the entry may be
    // read only once one is found. For card 28036 that means sex 2 and at least 520 charm.
    const auto* title = std::ranges::find(kTitles, static_cast<int>(buy.a_cardId), &Title::cardId);
    int result = 1;
    if (title == std::end(kTitles)) {
        result = 2;
    } else if (title->sex != role.record.i_sex) {
        result = 3;
    } else if (role.state<Dating>().charm < title->charm) {
        result = 4;
    }
    request.reply(SCMD15120{.a_result = static_cast<Int16>(result), .b_id = buy.a_cardId});
}

/// A kiss for the roses: the sender sees a flower rain.
void kissBack(Request& request, const CCMD15056& kiss) {
    // Sent only to a role that is online; otherwise the kiss passes without a reply.
    if (Role* sender = request.server.findRole(kiss.b_id); sender != nullptr && sender->isOnline()) {
        sender->push(15056, SCMD15056{.a_type = 0});
    }
}

const Feature kDating("dating", [](Handlers& handlers) {
    handlers.on(30800, listCandidates);
    handlers.on<CCMD30801>(refresh);
    handlers.on<CCMD30803>(invite);
    handlers.on<CCMD30805>(answerInvitation);
    handlers.on<CCMD30806>(giveGift);
    handlers.on<CCMD30808>(giveUp);
    handlers.on<CCMD30810>(evaluate);
    handlers.on<CCMD30813>(answerQuiz);
    handlers.on<CCMD15120>(buyTitle);
    handlers.on(13026,
                [](Request& request) { request.reply(SCMD13026{request.role.state<Dating>().charm}); });
    handlers.on<CCMD15056>(kissBack);
});

} // namespace
} // namespace korivan::standin
