// Scene changes and window openings, over and over: once the first have filled the caches and the capped
// lists, the live objects and the allocated memory stay at their level.
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/achievements/events.hpp"
#include "game/arena/events.hpp"
#include "game/bag/events.hpp"
#include "game/battlefield/events.hpp"
#include "game/chat/records.hpp"
#include "game/crossserver/events.hpp"
#include "game/daily/events.hpp"
#include "game/dating/events.hpp"
#include "game/dungeons/events.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/friends/events.hpp"
#include "game/guide/events.hpp"
#include "game/guild/events.hpp"
#include "game/leisure/events.hpp"
#include "game/mail/events.hpp"
#include "game/marriage/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/practice/records.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/events.hpp"
#include "game/rankings/events.hpp"
#include "game/sealing/events.hpp"
#include "game/shops/events.hpp"
#include "game/teams/events.hpp"
#include "game/wars/events.hpp"
#include "game/workshop/events.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "harness/windowOpenings.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/pets.hpp"
#include "standin/features/quests.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopContainer.hpp"

#include <fmt/format.h>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; its allocator does not fill in the C library's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace korivan::test {
namespace {

/// A scene change's round goes there and back.
constexpr int kRounds = 200;

constexpr int kSettling = 60'000;

constexpr int kChatRows = 30;

/// What the allocator's bookkeeping, the fonts' glyph caches and the like may add without a leak.
constexpr std::size_t kAllowedGrowth = 512 * 1024;

std::size_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

template <class World>
class Steady : public World {
protected:
    /// Runs `round` for half the rounds, notes the level, and runs the other half. The first half fills the
    /// caches, and lists with a cap such as the messages on screen.
    void expectSteady(const std::string& what, int rounds, const std::function<void()>& round) {
        round();
        // What the world loads in the background by itself comes in meanwhile.
        this->advance(kSettling);
        for (int count = 1; count < rounds / 2; ++count) {
            round();
        }
        const std::size_t objects = Census::liveCount();
        const std::size_t bytes = allocatedBytes();
        for (int count = rounds / 2; count < rounds; ++count) {
            round();
        }
        const std::size_t grown = Census::liveCount() > objects ? Census::liveCount() - objects : 0;
        EXPECT_EQ(grown, 0U) << what
                             << " leaves objects behind: " << text::join(Census::describeNewest(grown), ", ");
        const std::size_t after = allocatedBytes();
        EXPECT_LE(after, bytes + kAllowedGrowth) << what << " leaves " << (after - bytes) / 1024
                                                 << " KiB more allocated after " << rounds << " rounds";
        EXPECT_TRUE(this->takeFailures().empty());
    }

    void closeWindows() {
        for (const Ref<Alert>& alert : this->screen.template findAll<Alert>()) {
            alert->close();
        }
        for (const Ref<PopContainer>& window : this->screen.template findAll<PopContainer>()) {
            window->setIsPop(false);
        }
    }
};

using SteadyState = Steady<InWorld>;

TEST_F(SteadyState, SceneChangesLeaveNothingBehind) {
    expectSteady("a scene change", kRounds / 2, [this] {
        enterScene(102, {5, 22});
        advance(500);
        enterScene(101, {12, 22});
        advance(500);
    });
}

class SteadyWindow : public SteadyState, public testing::WithParamInterface<WindowOpening> {
protected:
    SteadyWindow() {
        // The practice window opens at the server's account of a practice that the role can take up.
        server.on(33000,
                  [](const SeenRequest& request) { request.reply(SCMD33000{.a_type = SCMD33000::kIdle}); });
    }
};

template <class Payload, class... Given>
void raise(Event<Payload> event, Given&&... payload) {
    GameDispatcher::getInstance().dispatchEvent(event, std::forward<Given>(payload)...);
}

/// Those that the attacks go through, and others that open without a word from the server.
std::vector<WindowOpening> openings() {
    std::vector<WindowOpening> all(everyWindowOpening().begin() + 1, everyWindowOpening().end());
    all.insert(all.end(), {
                              {"addFriend", [] { raise(EventName::OPEN_ADD_FRIEND); }},
                              {"wardrobe", [] { raise(EventName::SHOW_UI_ClothesRoom); }},
                              {"repair", [] { raise(EventName::SHOW_UI_EQUIPFIX); }},
                              {"growth", [] { raise(EventName::SHOW_GROW_KNOWLEDGE); }},
                              {"rename", [] { raise(EventName::SHOW_UI_CHANGENAME, 1); }},
                              {"essenceShop", [] { raise(EventName::SHOW_JINGDOWIN_BUY); }},
                          });
    return all;
}

TEST_P(SteadyWindow, OpeningsLeaveNothingBehind) {
    expectSteady(fmt::format("opening the {} window", GetParam().name), kRounds, [this] {
        GetParam().open();
        advance(100);
        ASSERT_TRUE(screen.has<PopContainer>()) << "the window does not open";
        closeWindows();
        advance(100);
    });
}

INSTANTIATE_TEST_SUITE_P(Each, SteadyWindow, testing::ValuesIn(openings()),
                         [](const testing::TestParamInfo<WindowOpening>& window) {
                             return std::string(window.param.name);
                         });

/// The later features' windows, against the stand-in, which answers what each asks for as it opens.
class SteadyFeatures : public Steady<BeforeStandIn> {
protected:
    /// In the city after the story, with money and a pet.
    SteadyFeatures() {
        for (int id = 10001; id <= 10009; ++id) {
            standin::acceptQuest(role, id);
            standin::meetQuestTargets(role, id);
            standin::handInQuest(role, id);
        }
        role.record.j_level = 36;
        role.record.z1_jin = 1000;
        role.record.z3_tong = 100'000;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
        standin::givePet(role, 24600);
        standin::giveItems(role, SampleGoods::kIronSword);
        enterWorld();
        // The bots' small talk fills the chat's rows, a line every 25 s, until each row shows the latest line
        // in turn; a full chat keeps its count of objects.
        for (int line = 0; line < kChatRows; ++line) {
            role.push(11010, SCMD11010{.a_id = 7, .b_name = "林月如", .i_content = "大家好a001a002"});
        }
        advance(2000);
    }
};

class SteadyFeatureWindow : public SteadyFeatures, public testing::WithParamInterface<WindowOpening> {};

/// One or two main windows of each.
std::vector<WindowOpening> featureOpenings() {
    using namespace EventName;
    return {
        {"daily", [] { raise(TASK_OPEN_DAILY_WINDOW, 1); }},
        {"forging", [] { raise(SHOW_UI_BUILD, 0); }},
        {"gems", [] { raise(SHOW_UI_STONEBUILD, 0); }},
        {"mall", [] { raise(SHOW_UI_MALL, std::nullopt); }},
        {"npcShop", [] { raise(SHOW_UI_SHOP, ShopOpening{.id = 10102, .subid = 1}); }},
        // These four open on the stand-in's list of the keeper's goods.
        {"fashionShop", [] { raise(SHIZHUANG_RISE, 20206); }},
        {"honourShop", [] { raise(HONOR_SHOP_RISE, 10222); }},
        {"zhuXianShop", [] { raise(ZHUXIAN_HONOR_POP, 20912); }},
        {"mysteriousShop", [] { raise(SHOW_SHOP_VIEW, 21048); }},
        {"vip", [] { raise(SHOW_UI_VIPDETAIL); }},
        {"pets", [] { raise(SHOW_UI_PET, true); }},
        {"mounts", [] { raise(SHOW_UI_HORSE, MountWindowOpening{}); }},
        {"social", [] { raise(SHOW_UI_FRIEND, std::optional<int>()); }},
        {"mailbox", [] { raise(SHOW_UI_EMAIL); }},
        {"writeMail", [] { raise(SHOW_UI_WRITEMAIL, MailDraft{.sender = "林月如"}); }},
        {"teams", [] { raise(TEAM_RECRUIT, 3); }},
        {"soloStory", [] { raise(SHOW_UI_SINGLECOPY); }},
        {"guilds", [] { raise(SHOW_UI_FACTION); }},
        {"guildCreate", [] { raise(GUILD_RISE_GUILD_CREATE_VIEW); }},
        {"giftCard", [] { raise(PRESENTS_GIFT_CARD, std::string(GiftCardTypes::GREENHAND_CARD)); }},
        {"rankings", [] { raise(SHOW_UI_RANK, std::nullopt); }},
        {"achievements", [] { raise(SHOW_UI_ACHIEVEMENT, std::string("open_achievement")); }},
        {"tradeRun",
         [] {
             const auto quest = make<TaskVO>();
             quest->id = 81000;
             raise(SHOW_UI_RUNTRADE, TradeRunOffer{.vo = quest, .times = 0, .npcId = 20127});
         }},
        {"charmShop", [] { raise(LOVE_SHOW_SHOP); }},
        {"weddingGifts", [] { raise(SHOW_UI_GIVE_MARRY); }},
        {"mentoring", [] { raise(SHOW_UI_MENTORING); }},
        {"mentoringBoard", [] { raise(SHOW_UI_POTENTIAL_VIEW); }},
        {"arenaRanking", [] { raise(ArenaEvent::SHOW_UI_ARENA_RANKING); }},
        {"guildWarRanks", [] { raise(BATTLEGROUND_RANK); }},
        {"siegeRules", [] { raise(SIEGEBATTLE_DESC); }},
        {"battlefield", [] { raise(SHOW_GYMKHANA_VIEW); }},
        {"battlefieldRecords",
         [] { raise(SELECT_HERO_RANK_TOTAL, HeroRankPage{.selectedIndex = 0, .page = 1}); }},
        {"league", [] { raise(GymkEvent::OPEN_SERVERGYMK_VIEW); }},
        {"medals", [] { raise(SHOW_MEDAL_SERGYMKSINGLE); }},
        {"sealing", [] { raise(SHOW_SEAL_VIEW); }},
    };
}

TEST_P(SteadyFeatureWindow, OpeningsLeaveNothingBehind) {
    expectSteady(fmt::format("opening the {} window", GetParam().name), kRounds, [this] {
        GetParam().open();
        advance(300);
        ASSERT_TRUE(screen.has<PopContainer>()) << "the window does not open";
        closeWindows();
        advance(300);
    });
}

/// The championship's window is not a standard one: it has a close event of its own.
TEST_F(SteadyFeatures, TheChampionshipsWindowLeavesNothingBehind) {
    expectSteady("opening the championship window", kRounds, [this] {
        raise(EventName::OPEN_VIEW_SERGYMKSINGLE);
        advance(300);
        ASSERT_TRUE(screen.has("serGymkSingleView")) << "the window does not open";
        raise(EventName::CLOSE_VIEW_SERGYMKSINGLE);
        advance(300);
    });
}

INSTANTIATE_TEST_SUITE_P(Each, SteadyFeatureWindow, testing::ValuesIn(featureOpenings()),
                         [](const testing::TestParamInfo<WindowOpening>& window) {
                             return std::string(window.param.name);
                         });

} // namespace
} // namespace korivan::test
