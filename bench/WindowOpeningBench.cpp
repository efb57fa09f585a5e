// What it costs to open each window over the village at 1920 x 1080, for a role with a full bag. A figure is
// the slowest frame of the half second after the request, as the clock on the wall counts it: the request
// itself, the stand-in's answers, the step and the drawing, some of it on the spare cores. The aim is one
// frame, 41 ms, the first time as well as later. The processor time of the same frames, on every core,
// is given beside it.
// The practice window opens only in the main city, so it is measured there; elsewhere a prompt offers the
// way.
#include "core/GameDispatcher.hpp"
#include "game/achievements/events.hpp"
#include "game/arena/events.hpp"
#include "game/autofight/events.hpp"
#include "game/bag/events.hpp"
#include "game/battlefield/events.hpp"
#include "game/chat/events.hpp"
#include "game/crossserver/events.hpp"
#include "game/daily/events.hpp"
#include "game/dating/events.hpp"
#include "game/dialog/events.hpp"
#include "game/dungeons/events.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/friends/events.hpp"
#include "game/guide/events.hpp"
#include "game/guild/events.hpp"
#include "game/hud/events.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/leisure/events.hpp"
#include "game/mail/events.hpp"
#include "game/map/events.hpp"
#include "game/marriage/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/meridians/events.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/practice/events.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/events.hpp"
#include "game/rankings/events.hpp"
#include "game/role/events.hpp"
#include "game/sealing/events.hpp"
#include "game/session/events.hpp"
#include "game/shops/events.hpp"
#include "game/skills/events.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "game/wars/events.hpp"
#include "game/workshop/events.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/pets.hpp"
#include "standin/world/World.hpp"
#include "ui/windows/PopContainer.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace korivan::bench {
namespace {

namespace Goods = test::SampleGoods;

// Held against wall time only; processor time is reported but has no limit.
constexpr double kAllowedMs = 41;
// Twelve frames of about 41 ms make 492 ms, the half second that is watched.
constexpr int kWatchedFrames = 12;
// Comes on top of the first opening, so each window is opened four times. It must be at least 1,
// because the later figures are a maximum over the rounds after the first.
constexpr int kLaterOpenings = 3;
// Passed to advance() after windows are closed, so that what the closing sets off falls into the
// pause and not into the next measured frames.
constexpr int kPauseMs = 1500;
constexpr int kRoleLevel = 40;
constexpr int kNeighbours = 10;
constexpr int kLines = 4;
constexpr int kVillage = 101;
constexpr int kMainCity = 300;
constexpr int kMainCityColumn = 16;
constexpr int kMainCityRow = 33;
constexpr int kElder = 10101;
constexpr int kFortuneQuest = 83124;
constexpr int kOutfit = 10902;
constexpr int kPet = 24600;
constexpr int kVillageShop = 10102;
constexpr int kTradeRun = 81000;
constexpr int kTradeRunNpc = 20127;
// Spread over the cells by cell number modulo five, so cell 0 gets the sword and cells 4 and 9 the
// pouch. The red pouch has to stay in this list: the split and batch-use requests look it up among
// the role's goods.
constexpr int kWares[] = {Goods::kIronSword, Goods::kRobe, Goods::kRing, Goods::kGem, Goods::kRedPouch};

// On POSIX systems std::clock adds up the time of all threads of the process, so with work on
// several cores a frame can show more processor time than wall time.
double processorMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The epoch of the steady clock is arbitrary, so only the difference between two readings means
// anything.
double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The slowest frame by either clock.
struct Slowest {
    // The two maxima are kept apart and may come from different frames, so they must not be read
    // as a pair.
    double wallMs = 0;
    double processorMs = 0;
};

class Village : public test::BeforeStandIn {
public:
    // The crowd, the role's record, the pet and the goods are set before enterWorld(), so the
    // world is entered with all of them in place. Changes to the role belong above that call.
    explicit Village(int sceneId) {
        standIn.settings.crowd = kNeighbours;
        role.record.j_level = kRoleLevel;
        // Any other scene id leaves the role where the harness puts it, so a third scene would
        // need a branch of its own here.
        if (sceneId == kMainCity) {
            role.record.a_mapId = kMainCity;
            role.record.b_x = kMainCityColumn;
            role.record.c_y = kMainCityRow;
        }
        standin::givePet(role, kPet);
        fill(BagId::kBackpack);
        fill(BagId::kWarehouse);
        deviceWindow.resize({1920, 1080});
        deviceWindow.isWatched = true;
        enterWorld();
        standIn.settings.lines = kLines;
        // Windows that came up on entry must go, or the first round would find one of them and
        // take it for the window it asked for.
        closeWindows();
    }

    // Finds only windows derived from PopContainer. One of another kind has to be closed through
    // Opening::close.
    void closeWindows() {
        for (const Ref<PopContainer>& window : screen.findAll<PopContainer>()) {
            window->close();
        }
        advance(kPauseMs);
    }

    // Both clocks are read before the request, so the first frame bears the cost of the request
    // itself as well as its own step and drawing.
    Slowest slowestFrameAfter(const std::function<void()>& request) {
        Slowest slowest;
        double wallStart = wallMs();
        double processorStart = processorMs();
        request();
        for (int frame = 0; frame < kWatchedFrames; ++frame) {
            advanceFrames();
            const double wallEnd = wallMs();
            const double processorEnd = processorMs();
            // std::exchange hands back the old start and makes this frame's end the next start, so
            // no time is lost between frames. With a start at 100 and ends at 118 and 130, the
            // frames took 18 and 12 ms and 18 is kept.
            slowest.wallMs = std::max(slowest.wallMs, wallEnd - std::exchange(wallStart, wallEnd));
            slowest.processorMs =
                std::max(slowest.processorMs, processorEnd - std::exchange(processorStart, processorEnd));
        }
        return slowest;
    }

    // The id of the first bot in the role's zone, for requests that need another player. The zone
    // must hold at least one, so kNeighbours must not drop to zero.
    int aBot() { return standin::zoneOf(role).bots.begin()->first; }

private:
    // The googletest base leaves this pure virtual. An empty body lets openWindow() create a
    // Village directly, as an ordinary object.
    void TestBody() override {}

    void fill(int bag) {
        auto& inventory = role.state<standin::Inventory>();
        // The free cells are asked for once, before the first stack is added, and each of them
        // gets one stack, which leaves the bag full.
        for (const int cell : inventory.freeCells(bag)) {
            const int typeId = kWares[static_cast<std::size_t>(cell) % std::size(kWares)];
            const bool stacks = standin::stackLimit(*standIn.files.goods(typeId)) > 1;
            inventory.stacks.push_back(
                {.id = standIn.newId(), .typeId = typeId, .count = stacks ? 9 : 1, .bag = bag, .cell = cell});
        }
    }
};

GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

// Turns a type into the id of a piece the role holds, as the requests want the piece and not its
// type. The type must be in the bag, since the result is dereferenced at once.
int itemOf(int typeId) {
    return GoodsListManage::getInstance().getGoodsByType(typeId)->id;
}

// Holds plain function pointers so that the table can be constexpr. The lambdas in it therefore
// capture nothing and get what they need from the Village passed in.
struct Opening {
    const char* name;
    void (*request)(Village&);
    int sceneId = kVillage;
    /// For a window that is not a standard one: its name, and how it is closed.
    const char* ownName = nullptr;
    // Needed for a window that closeWindows() cannot find. Without it the window would stay open,
    // and the next round would measure a request for something already on screen.
    void (*close)() = nullptr;
};

using namespace EventName;

// One row is one benchmark. The name goes into both the benchmark's name and the screenshot's, so
// it should be unique and fit for a file name.
constexpr Opening kOpenings[] = {
    {"character", [](Village&) { bus().dispatchEvent(SHOW_UI_FIGURE, {}); }},
    {"otherPlayer", [](Village& village) { bus().dispatchEvent(SHOW_OTHER_PLAYER, village.aBot()); }},
    {"fightValue", [](Village& village) { bus().dispatchEvent(SHOW_FIGHT_VALUE_PANEL, village.role.id()); }},
    {"meridians", [](Village&) { bus().dispatchEvent(SHOW_MERDIAN__VIEW); }},
    {"bag", [](Village&) { bus().dispatchEvent(SHOW_UI_BAG, BagOpening::Toggle); }},
    {"warehouse", [](Village&) { bus().dispatchEvent(SHOW_UI_WAREHOUSE); }},
    {"split", [](Village&) { bus().dispatchEvent(SHOW_DIVIDE_VIEW, itemOf(Goods::kRedPouch)); }},
    {"batchUse", [](Village&) { bus().dispatchEvent(SHOW_BATCH_USE_VIEW, itemOf(Goods::kRedPouch)); }},
    {"repair", [](Village&) { bus().dispatchEvent(SHOW_UI_EQUIPFIX); }},
    {"rename", [](Village&) { bus().dispatchEvent(SHOW_UI_CHANGENAME, RenameRequest::kRole); }},
    {"wardrobe", [](Village&) { bus().dispatchEvent(SHOW_UI_ClothesRoom); }},
    {"outfitPreview", [](Village&) { bus().dispatchEvent(OPEN_CLOTHES_ROMM_VIEW, kOutfit); }},
    {"trade", [](Village& village) { bus().dispatchEvent(CCMD_18000, {.id = village.aBot()}); }},
    {"skills", [](Village&) { bus().dispatchEvent(SHOW_UI_SKILL); }},
    {"autoFight", [](Village&) { bus().dispatchEvent(SHOW_UI_HANG); }},
    {"practice", [](Village&) { bus().dispatchEvent(SHOW_UI_OFFLINE); }, kMainCity},
    {"quests", [](Village&) { bus().dispatchEvent(SHOW_UI_TASK, 1); }},
    {"hireBoard", [](Village&) { bus().dispatchEvent(HIRE_OPEN_VIEW); }},
    {"hireOffer", [](Village&) { bus().dispatchEvent(HIRE_OPEN_RELEASED_VIEW); }},
    {"hireItems", [](Village&) { bus().dispatchEvent(BAG_OPEN_FILTER_VIEW); }},
    {"transferStones", [](Village&) { bus().dispatchEvent(SHOW_JINGDOWIN_BUY); }},
    {"campChoice", [](Village&) { bus().dispatchEvent(OPEN_TRIBAL_PANEL); }},
    {"npcDialog", [](Village&) { bus().dispatchEvent(SHOW_NPC_DIALOG, kElder); }},
    {"rewardRefresh", [](Village&) { bus().dispatchEvent(SHOW_LINGER_DIALOG, {kElder, kFortuneQuest}); }},
    {"growthGuide", [](Village&) { bus().dispatchEvent(SHOW_GROW_KNOWLEDGE); }},
    {"map", [](Village&) { bus().dispatchEvent(SHOW_UI_MAP); }},
    {"horn", [](Village&) { bus().dispatchEvent(ChatEvent::SHOW_UI_HORN); }},
    {"addFriend", [](Village&) { bus().dispatchEvent(OPEN_ADD_FRIEND); }},
    {"settings", [](Village&) { bus().dispatchEvent(SETTING_VIEW); }},
    {"lines", [](Village&) { bus().dispatchEvent(SHOW_UI_LINE); }},
    {"daily", [](Village&) { bus().dispatchEvent(TASK_OPEN_DAILY_WINDOW, 1); }},
    {"forging", [](Village&) { bus().dispatchEvent(SHOW_UI_BUILD, 0); }},
    {"gems", [](Village&) { bus().dispatchEvent(SHOW_UI_STONEBUILD, 0); }},
    {"mall", [](Village&) { bus().dispatchEvent(SHOW_UI_MALL, std::nullopt); }},
    {"npcShop", [](Village&) { bus().dispatchEvent(SHOW_UI_SHOP, {.id = kVillageShop, .subid = 1}); }},
    {"vip", [](Village&) { bus().dispatchEvent(SHOW_UI_VIPDETAIL); }},
    {"pets", [](Village&) { bus().dispatchEvent(SHOW_UI_PET, true); }},
    {"mounts", [](Village&) { bus().dispatchEvent(SHOW_UI_HORSE, {}); }},
    {"social", [](Village&) { bus().dispatchEvent(SHOW_UI_FRIEND, std::optional<int>()); }},
    {"mailbox", [](Village&) { bus().dispatchEvent(SHOW_UI_EMAIL); }},
    {"writeMail", [](Village&) { bus().dispatchEvent(SHOW_UI_WRITEMAIL, {.sender = "林月如"}); }},
    {"teams", [](Village&) { bus().dispatchEvent(TEAM_RECRUIT, 3); }},
    {"soloStory", [](Village&) { bus().dispatchEvent(SHOW_UI_SINGLECOPY); }},
    {"guilds", [](Village&) { bus().dispatchEvent(SHOW_UI_FACTION); }},
    {"giftCard",
     [](Village&) { bus().dispatchEvent(PRESENTS_GIFT_CARD, std::string(GiftCardTypes::GREENHAND_CARD)); }},
    {"rankings", [](Village&) { bus().dispatchEvent(SHOW_UI_RANK, std::nullopt); }},
    {"achievements",
     [](Village&) { bus().dispatchEvent(SHOW_UI_ACHIEVEMENT, std::string("open_achievement")); }},
    {"tradeRun",
     [](Village&) {
         // The request carries a quest object, so one is made on the spot with nothing but its id
         // filled in.
         const auto quest = make<TaskVO>();
         quest->id = kTradeRun;
         bus().dispatchEvent(SHOW_UI_RUNTRADE, {.vo = quest, .times = 0, .npcId = kTradeRunNpc});
     }},
    {"charmShop", [](Village&) { bus().dispatchEvent(LOVE_SHOW_SHOP); }},
    {"weddingGifts", [](Village&) { bus().dispatchEvent(SHOW_UI_GIVE_MARRY); }},
    {"mentoring", [](Village&) { bus().dispatchEvent(SHOW_UI_MENTORING); }},
    {"arenaRanking", [](Village&) { bus().dispatchEvent(ArenaEvent::SHOW_UI_ARENA_RANKING); }},
    {"guildWarRanks", [](Village&) { bus().dispatchEvent(BATTLEGROUND_RANK); }},
    {"battlefield", [](Village&) { bus().dispatchEvent(SHOW_GYMKHANA_VIEW); }},
    {"championship", [](Village&) { bus().dispatchEvent(OPEN_VIEW_SERGYMKSINGLE); }, kVillage,
     "serGymkSingleView", [] { bus().dispatchEvent(CLOSE_VIEW_SERGYMKSINGLE); }},
    {"league", [](Village&) { bus().dispatchEvent(GymkEvent::OPEN_SERVERGYMK_VIEW); }},
    {"sealing", [](Village&) { bus().dispatchEvent(SHOW_SEAL_VIEW); }},
};

// The Village is built ahead of the loop, so entering the world is not measured. All rounds share
// it: the first opening meets a fresh client, the later ones whatever the earlier ones left
// loaded.
void openWindow(benchmark::State& state, const Opening& opening) {
    Village village(opening.sceneId);
    std::vector<double> milliseconds;
    std::vector<double> processorMilliseconds;
    for ([[maybe_unused]] const auto round : state) {
        const Slowest slowest = village.slowestFrameAfter([&] { opening.request(village); });
        milliseconds.push_back(slowest.wallMs);
        processorMilliseconds.push_back(slowest.processorMs);
        // The library expects seconds: a slowest frame of 38 ms is handed over as 0.038. The
        // closing and the pause below stay out of the result, because only this value counts as
        // the round's time.
        state.SetIterationTime(milliseconds.back() / 1000);
        // Looked at once the watched frames are over. For a standard window any open PopContainer
        // passes, so the check is only worth something if the previous round left none behind.
        if (opening.ownName != nullptr ? !village.screen.has(opening.ownName)
                                       : !village.screen.has<PopContainer>()) {
            state.SkipWithError("no window opens");
            return;
        }
        // Only the first round takes a picture, and does so after its time has been recorded.
        if (milliseconds.size() == 1) {
            village.screen.shot(std::string("opening-") + opening.name);
        }
        if (opening.close != nullptr) {
            opening.close();
        }
        // Also runs after a window's own close, since it brings the pause that every round needs
        // before the next.
        village.closeWindows();
    }
    state.counters["first_ms"] = milliseconds.front();
    // Skips the first round and takes the worst of the rest. Rounds of 52, 30, 33 and 28 ms give
    // first_ms 52 and later_ms 33. At least two rounds are required, or an end iterator would be
    // dereferenced.
    state.counters["later_ms"] = *std::max_element(milliseconds.begin() + 1, milliseconds.end());
    state.counters["first_cpu_ms"] = processorMilliseconds.front();
    state.counters["later_cpu_ms"] =
        *std::max_element(processorMilliseconds.begin() + 1, processorMilliseconds.end());
    // The first opening is held to the same limit as the later ones, so 52 ms there sets the label
    // even if the rest are quick.
    if (std::ranges::max(milliseconds) > kAllowedMs) {
        state.SetLabel("SLOWER THAN ALLOWED");
    }
}

// Registers the whole table while static objects are initialised, before main() starts the
// benchmarks. The bool exists only to run the lambda. kOpenings is constexpr and so is ready by
// then, whatever the order of the other initialisers.
[[maybe_unused]] const bool kAreRegistered = [] {
    for (const Opening& opening : kOpenings) {
        benchmark::RegisterBenchmark((std::string("OpenWindow/") + opening.name).c_str(), openWindow, opening)
            ->Iterations(1 + kLaterOpenings)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace korivan::bench
