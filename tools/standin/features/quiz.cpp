// The timed quiz: announced to everyone, signed up for, thirty questions answered together, and its rewards.
#include "game/quiz/records.hpp"
#include "standin/AppFiles.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/arena.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/daily.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace korivan::standin {
namespace {

// Phases, as the client knows them.
constexpr int kPreparing = 1;
constexpr int kSigningUp = 2;
constexpr int kCountdown = 3;
constexpr int kEnd = 4;
constexpr int kReading = 5;
constexpr int kAnswering = 6;
constexpr int kWaiting = 7;
constexpr int kRunning = 8;
constexpr int kIdle = 0;

// How long each phase lasts, in seconds.
constexpr int kFirstQuizAfter = 2;
constexpr int kPreparingSeconds = 5;
constexpr int kSigningUpSeconds = 120;
constexpr int kCountdownSeconds = 3;
constexpr int kWaitingSeconds = 2;
constexpr int kReadingSeconds = 3;
constexpr int kAnsweringSeconds = 10;
constexpr int kEndSeconds = 5;
constexpr int kQuestions = 30;
constexpr int kQuestionSeconds = kWaitingSeconds + kReadingSeconds + kAnsweringSeconds;

constexpr int kLevel = 30;
constexpr int kToolUses = 3;
constexpr int kPoints = 10;
constexpr int kTopListLength = 10;
constexpr int kExperienceAPoint = 50;
constexpr int kSpiritAPoint = 2;

// Sign-up results.
constexpr int kSignedUp = 1;
constexpr int kTooLow = 2;
constexpr int kNotYet = 3;
constexpr int kStarted = 4;
constexpr int kOver = 5;
constexpr int kForbiddenScene = 6;
constexpr int kAlreadySignedUp = 8;

// Answer results, numbered as the client reads them.
constexpr int kAccepted = 1;
constexpr int kAlreadyAnswered = 2;
constexpr int kTooLate = 3;
constexpr int kReadingTime = 4;
constexpr int kWaitingTime = 5;
constexpr int kNoToolOnFirst = 6;
constexpr int kStarsUsed = 7;
constexpr int kEyesUsed = 8;
constexpr int kGlassesUsed = 9;
constexpr int kEyeInUse = 10;
constexpr int kGlassInUse = 11;
constexpr int kNoSuchTool = 12;

constexpr int kStar = 1;
constexpr int kEye = 2;
constexpr int kGlass = 3;

struct Question {
    const char* text;
    std::array<const char*, 4> options;
    const char* right;
};
constexpr Question kBank[] = {
    {"人皇、仙帝、妖尊三界中，以剑术见长的是哪一界？", {"人皇", "仙帝", "妖尊", ""}, "A"},
    {"女神最多可以学会几个技能？", {"四个", "六个", "八个", "十个"}, "C"},
    {"挂机时使用什么可以让经验翻倍？", {"双倍经验丹", "回城符", "红药", "蓝药"}, "A"},
    {"帮派等级提升需要什么？", {"帮派资金与经验", "元宝", "铜钱", ""}, "A"},
    {"下列哪种宝石能提高攻击？", {"红宝石", "蓝宝石", "绿宝石", "黄宝石"}, "A"},
    {"答题活动每题答对可得多少分？", {"5分", "10分", "20分", "30分"}, "B"},
    {"每日答题每场共有多少道题？", {"十道", "二十道", "三十道", "四十道"}, "C"},
    {"每日答题每题限时多少秒？", {"五秒", "十秒", "十五秒", "三十秒"}, "C"},
    {"每日答题每天举行几场？", {"一场", "两场", "三场", "四场"}, "C"},
    {"参加每日答题需要达到多少级？", {"20级", "30级", "40级", "50级"}, "B"},
    {"运镖在哪里接取？", {"桃源村", "开天城", "落霞岭", "赤焰谷"}, "A"},
    {"竞技场需要多少级才能参加？", {"10级", "23级", "30级", "45级"}, "B"},
    {"战场要通过开天城哪位NPC进入？", {"破军战神", "城主", "神婆", "马招弟"}, "A"},
    {"战场每天一场，报名费是多少？", {"100铜币", "500铜币", "1000铜币", "5000铜币"}, "C"},
    {"战场中杀人会产生罪恶值吗？", {"不会产生", "产生一半", "照常产生", "产生双倍"}, "A"},
    {"战场中获得的积分可以用来做什么？", {"兑换道具与装备", "提升帮派等级", "换取元宝", "学习技能"}, "A"},
    {"几级或以上的帮派可以报名帮战？", {"1级", "2级", "3级", "5级"}, "C"},
    {"报名帮战需要缴纳多少帮派资金？", {"10000", "50000", "100000", "500000"}, "C"},
    {"Korivan诛魔的最后一个首领被击败后会掉落什么？", {"冥王之核", "龙柱", "经商令", "混元珠"}, "A"},
    {"传送石又叫什么？", {"飞鞋", "回城石", "传音符", "幸运符"}, "A"},
    {"小还丹可以立即恢复多少点气血？", {"100点", "300点", "500点", "1000点"}, "B"},
    {"背包满了，可以去开天城南哪位NPC处卖掉无用的装备？", {"神婆", "月老", "城主", "传送仙官"}, "A"},
    {"首充礼包以什么方式发放？", {"系统邮件", "NPC处领取", "直接放入背包", "活动图标"}, "A"},
    {"新手大礼包价值多少元宝？", {"100元宝", "500元宝", "1000元宝", "2500元宝"}, "C"},
    {"连续在线1小时可以奖励多少绑定元宝？", {"5", "10", "20", "50"}, "B"},
    {"完成日常活动获得活跃度，可以领取几档宝箱奖励？", {"两档", "三档", "四档", "五档"}, "C"},
    {"哪个职业挽弓千里，箭无虚发？", {"烈阳", "皓月", "乾坤", ""}, "C"},
    {"争霸中投注的选手获胜，投注金额如何返还？", {"原数返还", "双倍返还", "三倍返还", "不返还"}, "B"},
    {"争霸投注需要达到多少级？", {"10级", "20级", "30级", "50级"}, "C"},
    {"争霸的天罡级别是多少级以上的角色？", {"45级", "55级", "60级", "65级"}, "D"},
};
static_assert(std::size(kBank) == kQuestions, "a quiz asks each question of the bank once");

struct Entrant {
    int score = 0;
    int right = 0;
    std::array<int, 4> toolsUsed{};
    std::string answer;
    int tool = 0;
    int otherId = 0;
};

struct Quiz {
    int phase = kIdle;
    std::int64_t phaseEnds = -1;
    int question = 0;
    /// When the running quiz's last question is over, as its running phase counts down.
    std::int64_t runEnds = -1;
    std::map<int, Entrant> entrants;
    /// A quiz has closed, and the next has not yet been announced.
    bool isClosed = false;
    /// The roles to be told the quiz's phase once they stand in a scene out of the arena: those that were
    /// fighting a duel when it was announced, and those that have just come into the game.
    std::set<int> toldLater;
};

/// The game's clock runs at UTC+8.
constexpr std::int64_t kZoneMs = 8 * 3'600'000LL;
constexpr std::int64_t kHourMs = 3'600'000LL;
constexpr std::int64_t kDayMs = 24 * kHourMs;

/// The hours at which the activity table (the daily hub's list) holds the quiz: "11;16;21".
std::vector<int> quizHours(GameServer& server) {
    std::vector<int> hours;
    const Xml root = server.files.xml("assets/config/dailyTask.xml");
    for (const Xml& item : root.children("item")) {
        if (item.attr("name") != "每日答题" || !hours.empty()) {
            continue;
        }
        const std::string times = item.attr("time");
        std::size_t from = 0;
        while (from <= times.size()) {
            const std::size_t end = std::min(times.find(';', from), times.size());
            if (const std::string hour = times.substr(from, end - from); !hour.empty()) {
                hours.push_back(std::stoi(hour));
            }
            from = end + 1;
        }
    }
    std::ranges::sort(hours);
    return hours;
}

/// When the next quiz begins: `quizMinutes` after now when set, to try it sooner; else at the next hour of
/// the activity table; -1 for none.
std::int64_t nextQuizAt(GameServer& server, std::int64_t soonerMs) {
    if (server.settings.quizMinutes > 0) {
        return server.now() + soonerMs;
    }
    const std::vector<int> hours = server.settings.quizzes ? quizHours(server) : std::vector<int>{};
    if (hours.empty()) {
        return -1;
    }
    const std::int64_t local = server.now() + kZoneMs;
    const std::int64_t midnight = local - local % kDayMs;
    for (const std::int64_t day : {midnight, midnight + kDayMs}) {
        for (const int hour : hours) {
            if (day + hour * kHourMs > local) {
                return day + hour * kHourMs - kZoneMs;
            }
        }
    }
    return -1;
}

int secondsLeft(const GameServer& server, const Quiz& quiz) {
    return static_cast<int>(std::max<std::int64_t>(0, (quiz.phaseEnds - server.now() + 999) / 1000));
}

void pushToEntrants(GameServer& server, Quiz& quiz, int command, RecordView record) {
    for (const auto& [id, entrant] : quiz.entrants) {
        if (Role* const role = server.findRole(id); role != nullptr && role->isOnline()) {
            role->push(command, record);
        }
    }
}

/// A quiz asks the bank's questions in turn, each once.
const Question& questionOf(int number) {
    return kBank[static_cast<std::size_t>(number - 1)];
}

void enter(GameServer& server, Quiz& quiz, int phase, int seconds) {
    quiz.phase = phase;
    quiz.phaseEnds = server.now() + seconds * 1000LL;
    const SCMD37002 announcement{.a_type = phase, .b_time = seconds};
    if (phase == kPreparing || phase == kSigningUp || phase == kRunning) {
        // Only those who may sign up hear of it, as a newcomer is not asked to join what refuses them. A role
        // in a duel hears of it when it is out of the arena, not in the middle of the fight. One away on the
        // event server is not called to the sign-up, but the icon it took along hears that the sign-up is
        // over: the quiz runs, or, joined by nobody, is over and takes the icon away.
        for (Role* role : server.onlineRoles()) {
            const bool away = siteOf(*role) != Site::kHome;
            if (role->level() < kLevel || (away && phase != kRunning)) {
                continue;
            }
            if (isInArena(*role)) {
                quiz.toldLater.insert(role->id());
            } else {
                role->push(37002, announcement);
            }
        }
    } else {
        pushToEntrants(server, quiz, 37002, announcement);
    }
}

void askQuestion(GameServer& server, Quiz& quiz) {
    ++quiz.question;
    const Question& question = questionOf(quiz.question);
    for (auto& [id, entrant] : quiz.entrants) {
        entrant.answer.clear();
        entrant.tool = 0;
        entrant.otherId = 0;
    }
    pushToEntrants(server, quiz, 37003,
                   SCMD37003{.a_num = quiz.question,
                             .b_id = 100 + quiz.question,
                             .c_question = question.text,
                             .d_one = question.options[0],
                             .e_two = question.options[1],
                             .f_three = question.options[2],
                             .g_four = question.options[3]});
    enter(server, quiz, kReading, kReadingSeconds);
}

int optionIndex(const std::string& answer) {
    return answer.size() == 1 && answer[0] >= 'A' && answer[0] <= 'D' ? answer[0] - 'A' : -1;
}

/// The eye and the glass answer now; then every entrant hears the counts and the top list.
void settle(GameServer& server, Quiz& quiz) {
    const Question& question = questionOf(quiz.question);
    std::array<int, 4> chosen{};
    for (const auto& [id, entrant] : quiz.entrants) {
        if (const int index = optionIndex(entrant.answer); index >= 0) {
            ++chosen[static_cast<std::size_t>(index)];
        }
    }
    const auto most = static_cast<char>('A' + (std::ranges::max_element(chosen) - chosen.begin()));
    for (auto& [id, entrant] : quiz.entrants) {
        if (entrant.tool == kGlass) {
            entrant.answer = std::string(1, most);
        } else if (entrant.tool == kEye) {
            const auto other = quiz.entrants.find(entrant.otherId);
            entrant.answer = other != quiz.entrants.end() ? other->second.answer : std::string();
        }
    }
    std::vector<std::pair<int, const Entrant*>> ranked;
    for (auto& [id, entrant] : quiz.entrants) {
        if (entrant.answer == question.right) {
            entrant.score += entrant.tool == kStar ? 2 * kPoints : kPoints;
            ++entrant.right;
        }
        ranked.emplace_back(id, &entrant);
    }
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& pair) { return pair.second->score; });
    std::vector<SCMDAnswerRankInfo> top;
    for (const auto& [id, entrant] : ranked) {
        if (static_cast<int>(top.size()) == kTopListLength) {
            break;
        }
        const Role* const role = server.findRole(id);
        top.push_back({.a_id = id,
                       .b_name = role != nullptr ? role->name() : std::string(),
                       .c_realm = role != nullptr ? role->record.z0_zhenying.value : 0,
                       .d_score = entrant->score});
    }
    for (std::size_t place = 0; place < ranked.size(); ++place) {
        const auto& [id, entrant] = ranked[place];
        if (Role* const role = server.findRole(id); role != nullptr && role->isOnline()) {
            role->push(37007, SCMD37007{.a_num = quiz.question,
                                        .b_selectAnum = chosen[0],
                                        .c_selectBnum = chosen[1],
                                        .d_selectCnum = chosen[2],
                                        .e_selectDnum = chosen[3],
                                        .f_rightAnswer = question.right,
                                        .g_rank = top,
                                        .h_roleScore = entrant->score,
                                        .i_roleRank = static_cast<int>(place) + 1,
                                        .j_isRight = entrant->answer == question.right ? 1 : 0});
        }
    }
}

void reward(GameServer& server, Quiz& quiz) {
    for (const auto& [id, entrant] : quiz.entrants) {
        Role* const role = server.findRole(id);
        if (role == nullptr || !role->isOnline()) {
            continue;
        }
        const int experience = entrant.score * kExperienceAPoint;
        const int spirit = entrant.score * kSpiritAPoint;
        grantExperience(*role, experience);
        addSpirit(*role, spirit);
        role->push(37009, SCMD37009{.a_num = entrant.right,
                                    .b_score = entrant.score,
                                    .c_exp = experience,
                                    .d_spirit = spirit});
    }
}

/// Tells a role that was not there when the phase began what those online were told: the sign-up being
/// prepared or open, or the quiz running, with the seconds left.
void tellPhase(Role& role, const Quiz& quiz) {
    if (role.level() < kLevel || siteOf(role) != Site::kHome) {
        return;
    }
    if (quiz.phase == kPreparing || quiz.phase == kSigningUp) {
        role.push(37002, SCMD37002{.a_type = quiz.phase, .b_time = secondsLeft(role.server, quiz)});
    } else if (quiz.phase != kEnd && quiz.runEnds > role.server.now()) {
        const auto left = static_cast<int>((quiz.runEnds - role.server.now() + 999) / 1000);
        role.push(37002, SCMD37002{.a_type = kRunning, .b_time = left});
    }
}

void step(GameServer& server) {
    Quiz& quiz = server.state<Quiz>();
    if (quiz.phaseEnds < 0 || server.now() < quiz.phaseEnds) {
        return;
    }
    switch (quiz.phase) {
    case kIdle: enter(server, quiz, kPreparing, kPreparingSeconds); break;
    case kPreparing: enter(server, quiz, kSigningUp, kSigningUpSeconds); break;
    case kSigningUp:
        if (quiz.entrants.empty()) {
            // A quiz that nobody joined is over at once; the running phase of a second takes the logo away,
            // which would otherwise still offer the sign-up.
            enter(server, quiz, kRunning, 1);
            quiz = {.phaseEnds = nextQuizAt(server, server.settings.quizMinutes * 60'000LL),
                    .isClosed = true};
            break;
        }
        enter(server, quiz, kRunning, kCountdownSeconds + kQuestions * kQuestionSeconds);
        quiz.runEnds = quiz.phaseEnds;
        quiz.phase = kCountdown;
        enter(server, quiz, kCountdown, kCountdownSeconds);
        break;
    case kCountdown:
    case kAnswering:
        if (quiz.phase == kAnswering) {
            settle(server, quiz);
        }
        if (quiz.question == kQuestions) {
            enter(server, quiz, kEnd, kEndSeconds);
        } else {
            enter(server, quiz, kWaiting, kWaitingSeconds);
        }
        break;
    case kWaiting: askQuestion(server, quiz); break;
    case kReading: enter(server, quiz, kAnswering, kAnsweringSeconds); break;
    case kEnd:
        reward(server, quiz);
        quiz = {.phaseEnds = nextQuizAt(server, server.settings.quizMinutes * 60'000LL), .isClosed = true};
        break;
    default: break;
    }
}

int signUp(Request& request) {
    Quiz& quiz = request.server.state<Quiz>();
    if (request.role.level() < kLevel) {
        return kTooLow;
    }
    if (isInArena(request.role)) {
        return kForbiddenScene;
    }
    if (quiz.entrants.contains(request.role.id())) {
        if (quiz.phase == kSigningUp) {
            return kAlreadySignedUp;
        }
        // Back into the running quiz: the window opens with the tools already spent.
        const Entrant& entrant = quiz.entrants.at(request.role.id());
        request.role.push(37005, SCMD37005{.a_type = 1,
                                           .b_star = entrant.toolsUsed[kStar],
                                           .c_eye = entrant.toolsUsed[kEye],
                                           .d_glass = entrant.toolsUsed[kGlass]});
        request.role.push(37002,
                          SCMD37002{.a_type = quiz.phase, .b_time = secondsLeft(request.server, quiz)});
        return 0;
    }
    switch (quiz.phase) {
    case kIdle: return quiz.isClosed ? kOver : kNotYet;
    case kPreparing: return kNotYet;
    case kSigningUp: quiz.entrants[request.role.id()] = {}; return kSignedUp;
    case kEnd: return kOver;
    default: return kStarted;
    }
}

int answer(Request& request, const CCMD37004& given) {
    Quiz& quiz = request.server.state<Quiz>();
    const auto found = quiz.entrants.find(request.role.id());
    if (found == quiz.entrants.end()) {
        return kTooLate;
    }
    Entrant& entrant = found->second;
    const bool helps = given.c_tool == kEye || given.c_tool == kGlass;
    if (quiz.phase == kWaiting) {
        return kWaitingTime;
    }
    if (quiz.phase == kReading && !helps) {
        return kReadingTime;
    }
    if (quiz.phase != kAnswering && quiz.phase != kReading) {
        return kTooLate;
    }
    if (!entrant.answer.empty() || entrant.tool == kEye || entrant.tool == kGlass) {
        return kAlreadyAnswered;
    }
    if (given.c_tool < 0 || given.c_tool > kGlass) {
        return kNoSuchTool;
    }
    if (given.c_tool != 0 && quiz.question == 1) {
        return kNoToolOnFirst;
    }
    if (given.c_tool != 0 && entrant.toolsUsed[static_cast<std::size_t>(given.c_tool)] >= kToolUses) {
        return given.c_tool == kStar ? kStarsUsed : given.c_tool == kEye ? kEyesUsed : kGlassesUsed;
    }
    if (given.c_tool != 0) {
        ++entrant.toolsUsed[static_cast<std::size_t>(given.c_tool)];
    }
    entrant.tool = given.c_tool;
    entrant.otherId = given.d_otherId;
    if (helps) {
        return given.c_tool == kEye ? kEyeInUse : kGlassInUse;
    }
    entrant.answer = given.e_answer;
    return kAccepted;
}

const Feature kQuiz("quiz", [](Handlers& handlers) {
    handlers.hear<RoleEntered>([](const RoleEntered& news) {
        GameServer& server = news.role.server;
        Quiz& quiz = server.state<Quiz>();
        if (siteOf(news.role) == Site::kEvent) {
            return;
        }
        if (quiz.phase == kIdle && quiz.phaseEnds < 0) {
            quiz.phaseEnds = nextQuizAt(server, kFirstQuizAfter * 1000LL);
        }
        // The phase waits for the first scene: until then the client has no strip to put the icon on.
        quiz.toldLater.insert(news.role.id());
    });
    handlers.hear<RoleArrived>([](const RoleArrived& news) {
        Quiz& quiz = news.role.server.state<Quiz>();
        if (isInArena(news.role) || quiz.toldLater.erase(news.role.id()) == 0) {
            return;
        }
        tellPhase(news.role, quiz);
    });
    handlers.hear<Tick>([](const Tick& tick) { step(tick.server); });
    handlers.on(37001, [](Request& request) {
        const Quiz& quiz = request.server.state<Quiz>();
        const int result = signUp(request);
        if (result != 0) {
            request.reply(SCMD37001{result});
        }
        if (result == kSignedUp) {
            countLiveness(request.role, Liveness::kQuiz);
            request.role.push(37005, SCMD37005{.a_type = 1});
            // The window counts down to the quiz's start: the sign-up's seconds left and the countdown after.
            request.role.push(37002,
                              SCMD37002{.a_type = kCountdown,
                                        .b_time = secondsLeft(request.server, quiz) + kCountdownSeconds});
        }
    });
    handlers.on<CCMD37004>(
        [](Request& request, const CCMD37004& given) { request.reply(SCMD37004{answer(request, given)}); });
    handlers.on(37006, [](Request& request) {
        Quiz& quiz = request.server.state<Quiz>();
        const bool left = quiz.entrants.erase(request.role.id()) > 0;
        request.reply(SCMD37006{left ? 1 : 2});
    });
});

} // namespace
} // namespace korivan::standin
