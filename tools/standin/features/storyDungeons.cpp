// The story dungeon of scene 961 with its stages, the trial of scene 901 with its waves and final boss, and
// the solo story Korivan传说: the standing, the chapter pages, a chapter's run with its dialogues, combo,
// wind and score, the grade rewards, and the drops that the run's end left on the floor.
#include "standin/features/storyDungeons.hpp"
#include "game/bag/lootRecords.hpp"
#include "game/dungeons/records.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/role/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mail.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/teams.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace korivan::standin {
namespace {

// The story dungeon: the fire demon, then its imps round the rope, then the horned beast.
constexpr int kStoryScene = 961;
constexpr int kFireDemon = 41100;
constexpr int kImp = 41101;
constexpr int kHornedBeast = 41107;
constexpr int kCleared = 4;
const Spawn kImps{.monsterType = kImp, .centre = {15, 19}, .count = 3, .radius = 3};
const Spawn kBeast{.monsterType = kHornedBeast, .centre = {15, 12}, .count = 1, .radius = 1};

/// The stage that each instance of the story dungeon has reached; the team inside shares it.
struct StoryRuns {
    std::map<int, int> stages;
};

int& stageOf(Role& role) {
    return role.server.state<StoryRuns>().stages.try_emplace(role.sceneId(), 1).first->second;
}

// The trial.
constexpr int kTrialScene = 901;
constexpr int kTrialMonster = 90101;
constexpr int kTrialBoss = 90102;
constexpr int kTrialSeconds = 900;
const Spawn kWave{.monsterType = kTrialMonster, .centre = {16, 20}, .count = 4, .radius = 3};

/// When each instance of the trial runs out; the team inside shares its clock.
struct TrialRuns {
    std::map<int, std::int64_t> endsAt;
};

/// The instance of the trial that the role stands in, and whether it has been told that its time is up.
struct TrialClock {
    int scene = 0;
    bool toldOver = false;
};

std::int64_t& trialEnd(Role& role) {
    return role.server.state<TrialRuns>()
        .endsAt.try_emplace(role.sceneId(), role.server.now() + kTrialSeconds * 1000LL)
        .first->second;
}

bool trialIsOver(Role& role) {
    return role.server.now() >= trialEnd(role);
}

// The solo story.
constexpr int kFirstChapter = 30;
constexpr int kLastChapter = 100;
constexpr int kFirstInstance = 1101;
constexpr int kLastInstance = 1115;
constexpr int kChapterSeconds = 300;
constexpr int kChapterBoss = 11002;
constexpr std::int64_t kComboMs = 5000;
constexpr std::int64_t kWindAfterMs = 8000;
constexpr int kGradeB = 2;
constexpr int kClaimLevel = 30;
constexpr int kOpening = 1;
constexpr int kClosing = 2;
constexpr int kResult = 4;
constexpr std::size_t kGainsTold = 3;

namespace Claim {
constexpr int kDone = 1;
constexpr int kNotCleared = 2;
constexpr int kGradeShort = 3;
constexpr int kAlreadyClaimed = 4;
constexpr int kTooLow = 6;
} // namespace Claim

struct ChapterRecord {
    int grade = 0;
    int seconds = 0;
    std::array<bool, 6> claimed{};
};

struct SoloStory {
    std::map<int, ChapterRecord> chapters;
    int instance = 0;
    int chapter = 0;
    std::int64_t startedAt = 0;
    std::int64_t endsAt = 0;
    std::int64_t windAt = 0;
    std::int64_t lastKill = 0;
    int combo = 0;
    bool running = false;
    /// What the run left on the floor and the role was given on leaving, told once it stands outside.
    SCMD15018 gathered{};
};

bool inScene(const Role& role, int scene) {
    return baseSceneId(role.sceneId()) == scene;
}

int chapterOfInstance(int scene) {
    return (baseSceneId(scene) - kFirstInstance + kFirstChapter / 5) * 5;
}

bool isInstance(int scene) {
    const int base = baseSceneId(scene);
    return base >= kFirstInstance && base <= kLastInstance;
}

/// The furthest chapter open: the next one after each chapter that was cleared with B or better.
int furthestOpen(const SoloStory& story) {
    int open = kFirstChapter;
    while (open < kLastChapter) {
        const auto found = story.chapters.find(open);
        if (found == story.chapters.end() || found->second.grade < kGradeB) {
            break;
        }
        open += 5;
    }
    return open;
}

/// What the medal of the furthest cleared chapter adds.
SCMD35010 standingOf(const Role& role, const SoloStory& story) {
    SCMD35010 standing{.a_id = role.id()};
    for (const auto& [key, record] : story.chapters) {
        if (record.grade > 0) {
            standing.b_num = static_cast<Int8>(key);
            standing.c_grade = static_cast<Int8>(record.grade);
        }
    }
    const int weight = standing.c_grade * (standing.b_num / 5 - 5);
    standing.d_attack = 20 * weight;
    standing.e_hp = 150 * weight;
    standing.f_mp = 80 * weight;
    standing.g_defense = 15 * weight;
    standing.h_resistance = 10 * weight;
    return standing;
}

SCMD35011Node rewardOf(int key, int grade) {
    const int scale = key / 5 - 5;
    return {.a_grade = static_cast<Int8>(grade),
            .b_exp = 2000 * grade * scale,
            .c_spirit = 100 * grade * scale,
            .d_xiuwei = 50 * grade * scale,
            .e_lockCopper = 1000 * grade * scale,
            .f_goodsId = grade >= 3 ? 23100 : 0,
            .g_goodsNum = static_cast<Int16>(grade >= 3 ? grade - 2 : 0)};
}

/// Others' standings are not kept: they show as not cleared.
void tellStanding(Request& request, const CCMD35010& asked) {
    if (asked.a_id != request.role.id()) {
        request.reply(SCMD35010{.a_id = asked.a_id});
        return;
    }
    request.reply(standingOf(request.role, request.role.state<SoloStory>()));
}

void tellPage(Request& request, const CCMD35011& asked) {
    Role& role = request.role;
    const SoloStory& story = role.state<SoloStory>();
    const int key = std::clamp<int>(asked.b_num, kFirstChapter, kLastChapter);
    const auto found = story.chapters.find(key);
    const ChapterRecord record = found == story.chapters.end() ? ChapterRecord{} : found->second;
    const int scale = key / 5 - 5;
    auto state = [&](int grade) {
        if (record.grade < grade) {
            return Int8{0};
        }
        return static_cast<Int8>(record.claimed.at(static_cast<std::size_t>(grade - 1)) ? 2 : 1);
    };
    SCMD35011 page{.a_id = role.id(),
                   .b_num = static_cast<Int8>(key),
                   .c_maxNum = static_cast<Int8>(furthestOpen(story)),
                   .d_currentRole = totalFightValue(role.record.zz1_fightingValueArr),
                   .e_currentPet = 0,
                   .f_currentHorse = 0,
                   .g_time = static_cast<Int16>(kChapterSeconds),
                   .h_recommendRole = 1500 * scale,
                   .i_recommendPet = 600 * scale,
                   .j_recommendHorse = 400 * scale,
                   .k_maxGrade = static_cast<Int8>(record.grade),
                   .l_selfTime = record.seconds,
                   .m_maxGradeName = "剑破九霄",
                   .n_maxGradeTime = 35 + 10 * scale,
                   .o_grade_c = state(1),
                   .p_grade_b = state(2),
                   .q_grade_a = state(3),
                   .r_grade_s = state(4),
                   .s_grade_ss = state(5),
                   .t_grade_sss = state(6)};
    for (int grade = 1; grade <= 6; ++grade) {
        page.u_array.push_back(rewardOf(key, grade));
    }
    page.v_attack = 20 * scale;
    page.w_hp = 150 * scale;
    page.x_mp = 80 * scale;
    page.y_defence = 15 * scale;
    page.z_resistance = 10 * scale;
    request.reply(page);
}

void claim(Request& request, const CCMD35014& wanted) {
    Role& role = request.role;
    SoloStory& story = role.state<SoloStory>();
    const int grade = wanted.b_grade;
    auto answer = [&](int result) {
        request.reply(SCMD35014{
            .a_num = wanted.a_num, .b_grade = wanted.b_grade, .c_result = static_cast<Int16>(result)});
    };
    const auto found = story.chapters.find(wanted.a_num);
    if (grade < 1 || grade > 6 || found == story.chapters.end() || found->second.grade == 0) {
        answer(Claim::kNotCleared);
    } else if (found->second.grade < grade) {
        answer(Claim::kGradeShort);
    } else if (role.level() < kClaimLevel) {
        answer(Claim::kTooLow);
    } else if (found->second.claimed.at(static_cast<std::size_t>(grade - 1))) {
        answer(Claim::kAlreadyClaimed);
    } else {
        found->second.claimed.at(static_cast<std::size_t>(grade - 1)) = true;
        const SCMD35011Node reward = rewardOf(wanted.a_num, grade);
        grantExperience(role, reward.b_exp);
        addSpirit(role, reward.c_spirit);
        addCultivation(role, reward.d_xiuwei);
        giveCopper(role, reward.e_lockCopper, true);
        if (reward.f_goodsId > 0) {
            giveItems(role, reward.f_goodsId, reward.g_goodsNum);
        }
        answer(Claim::kDone);
    }
}

void beginChapter(Role& role) {
    SoloStory& story = role.state<SoloStory>();
    if (story.instance == role.sceneId()) {
        return;
    }
    const std::int64_t now = role.server.now();
    story.instance = role.sceneId();
    story.chapter = chapterOfInstance(role.sceneId());
    story.startedAt = now;
    story.endsAt = now + kChapterSeconds * 1000LL;
    story.windAt = now + kWindAfterMs;
    story.combo = 0;
    story.running = true;
    role.push(35016, SCMD35016{.a_num = static_cast<Int8>(story.chapter), .b_state = kOpening});
    role.push(35012, SCMD35012{.a_time = kChapterSeconds});
}

/// Points for speed and for health kept; the grade follows the total.
SCMD35013 scoreOf(const Role& role, const SoloStory& story, bool cleared) {
    const int seconds = static_cast<int>((role.server.now() - story.startedAt) / 1000);
    const int hpLost = std::max(0, role.record.f_hp_lim - role.record.e_hp);
    const int timePoint = cleared ? std::max(0, 1000 - seconds * 4) : 0;
    const int hpPoint = cleared ? std::max(0, 1000 - hpLost / 2) : 0;
    const int total = timePoint + hpPoint;
    int grade = 0;
    if (cleared) {
        constexpr std::array kThresholds{1800, 1600, 1400, 1200, 1000};
        grade = 1;
        for (std::size_t i = 0; i < kThresholds.size(); ++i) {
            if (total >= kThresholds.at(i)) {
                grade = 6 - static_cast<int>(i);
                break;
            }
        }
    }
    return {.a_num = static_cast<Int8>(story.chapter),
            .b_time = seconds,
            .c_timePoint = timePoint,
            .d_hp = hpLost,
            .e_hpPoint = hpPoint,
            .f_totalPoint = total,
            .g_grade = static_cast<Int8>(grade)};
}

void endChapter(Role& role, bool cleared) {
    SoloStory& story = role.state<SoloStory>();
    story.running = false;
    const SCMD35013 score = scoreOf(role, story, cleared);
    role.push(35012, SCMD35012{.a_time = -1});
    role.push(35013, score);
    ChapterRecord& record = story.chapters[story.chapter];
    if (score.g_grade > record.grade) {
        record.grade = score.g_grade;
        record.seconds = score.b_time;
    }
    role.push(35016,
              SCMD35016{.a_num = static_cast<Int8>(story.chapter), .b_state = cleared ? kClosing : kResult});
}

void onChapterKill(Role& role, const MonsterKind& kind) {
    SoloStory& story = role.state<SoloStory>();
    if (!story.running) {
        return;
    }
    // What falls in a chapter lies there until the role leaves, when the rest is gathered for it: the closing
    // dialogue and the score may well outlast the time a drop lies on an open floor.
    for (auto& [id, drop] : zoneOf(role).drops) {
        drop.goneAt = std::numeric_limits<std::int64_t>::max();
    }
    const std::int64_t now = role.server.now();
    story.combo = now - story.lastKill <= kComboMs ? story.combo + 1 : 1;
    story.lastKill = now;
    role.push(35015, SCMD35015{.a_count = story.combo});
    if (kind.record.c_typeId == kChapterBoss) {
        endChapter(role, true);
    }
}

/// Whoever of the team makes the kill, everyone inside hears of the next stage. The cleared dungeon opens no
/// portal: each is left by its leave window (离开, or its 20 seconds) or the exit button, and a portal would
/// take a role on auto-fight out at once, since auto-fight walks to a story dungeon's portal when no monster
/// is left.
void onStoryKill(Role& role, const MonsterKind& kind) {
    int& stage = stageOf(role);
    Zone& zone = zoneOf(role);
    const int type = kind.record.c_typeId;
    const std::vector<Role*> inside = role.server.rolesIn(role.sceneId());
    auto begin = [&](int next) {
        stage = next;
        for (const Role* each : inside) {
            each->push(31010, SCMD31010{.a_result = static_cast<Int8>(next)});
        }
    };
    if (stage == 1 && type == kFireDemon) {
        begin(2);
        for (int i = 0; i < kImps.count; ++i) {
            zone.addMob(kImps);
        }
    } else if (stage == 2 && type == kImp && std::ranges::none_of(zone.mobs, [](const auto& mob) {
                   return mob.second.record.c_typeId == kImp;
               })) {
        begin(3);
        zone.addMob(kBeast);
    } else if (stage == 3 && type == kHornedBeast) {
        begin(kCleared);
    }
}

void onKill(const MonsterKilled& killed) {
    Role& role = killed.role;
    if (inScene(role, kStoryScene)) {
        onStoryKill(role, killed.kind);
    } else if (isInstance(role.sceneId())) {
        onChapterKill(role, killed.kind);
    }
}

/// The score and the closing dialogue take the role out of the chapter with no time to pick up what the
/// leader dropped: whatever still lies on the floor goes to the bag, or by mail when the bag has no room.
void gatherTheDrops(const RoleLeaving& leaving) {
    Role& role = leaving.role;
    if (!isInstance(role.sceneId()) || leaving.sceneId == role.sceneId()) {
        return;
    }
    Zone& zone = zoneOf(role);
    SCMD15018& gathered = role.state<SoloStory>().gathered;
    for (const auto& [id, drop] : zone.drops) {
        if (giveItems(role, drop.goodsId)) {
            const auto same = std::ranges::find(gathered.a_array, drop.goodsId, &SCMDShopList::a_typeID);
            if (same == gathered.a_array.end()) {
                gathered.a_array.push_back({.a_typeID = drop.goodsId, .b_goodsLeft = 1});
            } else {
                same->b_goodsLeft += 1;
            }
        } else {
            sendSystemMail(role, "未拾取的物品",
                           zone.plan.name + "中未拾取的物品，因背包已满，通过邮件发送给您。",
                           {.typeId = drop.goodsId});
        }
    }
    zone.drops.clear();
}

void onArrival(const RoleArrived& arrival) {
    Role& role = arrival.role;
    if (inScene(role, kStoryScene)) {
        stageOf(role);
    } else if (inScene(role, kTrialScene)) {
        const std::int64_t leftMs = trialEnd(role) - role.server.now();
        role.state<TrialClock>() = {.scene = role.sceneId()};
        role.push(12050,
                  SCMD12050{.a_time = static_cast<Int16>(std::max<std::int64_t>(0, (leftMs + 999) / 1000))});
    } else if (isInstance(role.sceneId())) {
        beginChapter(role);
    }
    if (!isInstance(role.sceneId())) {
        SoloStory& story = role.state<SoloStory>();
        story.running = false;
        story.instance = 0;
        // The client tells three gains of a notice.
        const std::vector<SCMDShopList> gathered = std::exchange(story.gathered.a_array, {});
        for (std::size_t first = 0; first < gathered.size(); first += kGainsTold) {
            const auto from = gathered.begin() + static_cast<std::ptrdiff_t>(first);
            const auto to =
                gathered.begin() + static_cast<std::ptrdiff_t>(std::min(first + kGainsTold, gathered.size()));
            role.push(15018, SCMD15018{{from, to}});
        }
    }
}

void tellStage(Request& request) {
    Role& role = request.role;
    request.reply(SCMD31010{.a_result = static_cast<Int8>(inScene(role, kStoryScene) ? stageOf(role) : 0)});
}

void tellBoss(Request& request) {
    const Zone& zone = zoneOf(request.role);
    const bool alive = std::ranges::any_of(
        zone.mobs, [](const auto& mob) { return mob.second.record.c_typeId == kTrialBoss; });
    request.reply(SCMD12049{.a_alive = static_cast<Int8>(alive ? 1 : 0)});
}

/// The wave on the ground goes, and a new one comes.
void nextWave(Request& request) {
    Role& role = request.role;
    if (!inScene(role, kTrialScene) || trialIsOver(role)) {
        return;
    }
    Zone& zone = zoneOf(role);
    std::erase_if(zone.mobs, [](const auto& mob) { return mob.second.record.c_typeId == kTrialMonster; });
    for (int i = 0; i < kWave.count; ++i) {
        zone.addMob(kWave);
    }
}

/// Once the trial's time is up its waves go and no other comes; the guard, if still standing, stays.
void endTheTrial(Role& role) {
    TrialClock& clock = role.state<TrialClock>();
    if (!inScene(role, kTrialScene) || clock.scene != role.sceneId() || clock.toldOver ||
        !trialIsOver(role)) {
        return;
    }
    clock.toldOver = true;
    std::erase_if(zoneOf(role).mobs,
                  [](const auto& mob) { return mob.second.record.c_typeId == kTrialMonster; });
    role.push(12050, SCMD12050{.a_time = 0});
}

void onTick(const Tick& tick) {
    const std::int64_t now = tick.server.now();
    for (Role* role : tick.server.onlineRoles()) {
        endTheTrial(*role);
        SoloStory& story = role->state<SoloStory>();
        if (!story.running || !isInstance(role->sceneId())) {
            continue;
        }
        if (story.windAt != 0 && now >= story.windAt) {
            story.windAt = 0;
            role->push(35017, SCMD35017{.a_wind = static_cast<Int8>(tick.server.random(1, 4))});
        }
        if (now >= story.endsAt) {
            endChapter(*role, false);
        }
    }
}

const Feature kStoryDungeons("storyDungeons", [](Handlers& handlers) {
    handlers.on(31010, tellStage);
    handlers.on(12049, tellBoss);
    handlers.on(12060, nextWave);
    handlers.on<CCMD35010>(tellStanding);
    handlers.on<CCMD35011>(tellPage);
    handlers.on<CCMD35014>(claim);
    handlers.hear<MonsterKilled>(onKill);
    handlers.hear<RoleArrived>(onArrival);
    handlers.hear<RoleLeaving>(gatherTheDrops);
    handlers.hear<Tick>(onTick);
});

} // namespace
std::string chapterRefusal(Role& role, int sceneId) {
    if (!isInstance(sceneId)) {
        return {};
    }
    if (isInTeam(role)) {
        return "您不能组队进入Korivan传说！";
    }
    if (chapterOfInstance(sceneId) > furthestOpen(role.state<SoloStory>())) {
        return "该关卡未达到开启条件！需要上一关达到B评价以上";
    }
    return {};
}

} // namespace korivan::standin
