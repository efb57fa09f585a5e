/*
 * Keeps three tables of named actions, each of which opens one window of the world, mostly by an
 * event on the `GameDispatcher` and otherwise by a call on a controller or a view. Building a
 * table opens nothing; a window comes only when a test runs the entry's `open`. The tables are
 * split by what an opening needs, from a plain event to an answer of the server. The shop entries
 * at the end of the last table take several steps in a fixed order, so that the goods are in place
 * before the shop is popped.
 */
#include "harness/windowOpenings.hpp"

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
#include "game/dungeons/events.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/view/anniversary/BlessGoodsView.hpp"
#include "game/festivals/view/labourday/GuessingView.hpp"
#include "game/friends/events.hpp"
#include "game/guild/events.hpp"
#include "game/hud/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/leisure/DoubleCultivationController.hpp"
#include "game/mail/events.hpp"
#include "game/map/events.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/marriage/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/meridians/events.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/practice/events.hpp"
#include "game/quests/events.hpp"
#include "game/rankings/events.hpp"
#include "game/role/events.hpp"
#include "game/sealing/events.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shops/HonorShopController.hpp"
#include "game/shops/MysteriousShopController.hpp"
#include "game/shops/ShiZhuangShopController.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/view/HonorShopView.hpp"
#include "game/shops/view/MysteriousShopView.hpp"
#include "game/shops/view/ShiZhuangShopView.hpp"
#include "game/skills/events.hpp"
#include "game/teams/events.hpp"
#include "game/treasures/events.hpp"
#include "game/wars/BattlegroundController.hpp"
#include "game/wars/GodEvilFightingController.hpp"
#include "game/wars/events.hpp"
#include "game/workshop/events.hpp"

#include <fmt/format.h>

#include <optional>

namespace korivan::test {
namespace {

// Takes the payload as a pack so that one helper serves events with and without one: `SHOW_UI_MAP`
// is raised with nothing, `SHOW_UI_BUILD` with a number. `Payload` is deduced from the event
// alone, so an argument of another type, such as `std::nullopt`, does not disturb the deduction.
template <class Payload, class... Given>
void raise(Event<Payload> event, Given&&... payload) {
    GameDispatcher::getInstance().dispatchEvent(event, std::forward<Given>(payload)...);
}

// Puts the feature first so that the tables read as feature, window, action, whereas
// `WindowOpening` begins with the name. The return has to follow the order of the struct's
// members; three of them are plain C strings, and a swap would compile without a word. The strings
// are kept as pointers and must outlive the entry, as literals do.
WindowOpening in(const char* feature, const char* name, std::function<void()> open,
                 const char* shownAs = nullptr) {
    return {name, std::move(open), feature, shownAs};
}

} // namespace

std::string WindowOpening::label() const {
    // The feature tells windows of the same name apart: "board" becomes `teams_board` and
    // `mentoring_board` within one table. An entry with the default empty feature is labelled by
    // its name alone. The first character is read unchecked, so `feature` may be empty but not
    // null.
    return *feature == '\0' ? std::string(name) : fmt::format("{}_{}", feature, name);
}

// "none" has a lambda that does nothing rather than an empty `std::function`, so a loop can call
// `open` on every entry; calling an empty one would throw `std::bad_function_call`.
const std::vector<WindowOpening>& everyWindowOpening() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The lambdas capture nothing and look up the dispatcher or a controller only when they
    // run, so the table can be built before any client exists.
    static const std::vector<WindowOpening> openings{
        in("all", "none", [] {}),
        in("bag", "bag", [] { raise(EventName::SHOW_UI_BAG, BagOpening::Show); }),
        in("role", "character", [] { raise(EventName::SHOW_UI_FIGURE, FigureOpening::Open); }),
        in("meridians", "acupoints", [] { raise(EventName::SHOW_MERDIAN__VIEW); }),
        in("skills", "skills", [] { raise(EventName::SHOW_UI_SKILL); }),
        in("quests", "quests", [] { raise(EventName::SHOW_UI_TASK, std::optional<int>()); }),
        in("map", "map", [] { raise(EventName::SHOW_UI_MAP); }),
        in("bag", "warehouse", [] { raise(EventName::SHOW_UI_WAREHOUSE); }),
        in("autofight", "autoFight", [] { raise(EventName::SHOW_UI_HANG); }),
        in("practice", "practice", [] { raise(EventName::SHOW_UI_OFFLINE); }),
        in("hud", "settings", [] { raise(EventName::SETTING_VIEW); }),
        in("chat", "horn", [] { raise(ChatEvent::SHOW_UI_HORN); }),
        in("pets", "petShop", [] { raise(EventName::PET_OPEN_SHOP, std::optional<int>()); }),
    };
    return openings;
}

// Some entries raise the same event and differ only in the payload, which decides what the label
// stands for. `SHOW_UI_BUILD` with 0, 7 and 8 is forging, reroll and refining;
// `SHOW_UI_STONEBUILD` with 0, 4 and 7 is gems, purify and sublimation. The daily hub and its
// rewards differ by 1 and 4, the two achievement entries by a string.
const std::vector<WindowOpening>& windowsOfTheLaterFeatures() {
    // Five entries go past the dispatcher: guessing, blessGoods and cultivationRequests pop their
    // view directly, while signUp and godEvil call their controller. A change to the events alone
    // does not reach these.
    static const std::vector<WindowOpening> openings{
        in("pets", "petCatalogue", [] { raise(EventName::PET_SKILL_ILLUSTRATED); }),
        in("pets", "petBatchBuy", [] { raise(EventName::PET_SHOW_BATCH_BUY); }),
        in("mail", "mailbox", [] { raise(EventName::SHOW_UI_EMAIL); }),
        in("mail", "writeMail", [] { raise(EventName::SHOW_UI_WRITEMAIL, MailDraft{.sender = "林月如"}); }),
        in("mail", "feedback", [] { raise(EventName::SHOW_UI_MAILGM); }),
        in("sealing", "sealing", [] { raise(EventName::SHOW_SEAL_VIEW); }),
        in("sealing", "sealWarehouse", [] { raise(EventName::SEAL_RISE_WAREHOUSE_VIEW); }),
        in("daily", "hub", [] { raise(EventName::TASK_OPEN_DAILY_WINDOW, 1); }),
        in("daily", "hubRewards", [] { raise(EventName::TASK_OPEN_DAILY_WINDOW, 4); }),
        in("workshop", "forging", [] { raise(EventName::SHOW_UI_BUILD, 0); }),
        in("workshop", "gems", [] { raise(EventName::SHOW_UI_STONEBUILD, 0); }),
        in("workshop", "purify", [] { raise(EventName::SHOW_UI_STONEBUILD, 4); }),
        in("workshop", "reroll", [] { raise(EventName::SHOW_UI_BUILD, 7); }),
        in("workshop", "refining", [] { raise(EventName::SHOW_UI_BUILD, 8); }),
        in("workshop", "sublimation", [] { raise(EventName::SHOW_UI_STONEBUILD, 7); }),
        in("workshop", "destroyWeapon", [] { raise(EventName::SHOW_UI_DESTORYWEAPON); }),
        in("shops", "mall", [] { raise(EventName::SHOW_UI_MALL, std::nullopt); }),
        in("shops", "npcShop", [] { raise(EventName::SHOW_UI_SHOP, ShopOpening{.id = 10102, .subid = 1}); }),
        in("shops", "vip", [] { raise(EventName::SHOW_UI_VIPDETAIL); }),
        in("shops", "vipFastBuy", [] { raise(EventName::SHOW_UI_VIPFASTBUY); }),
        in("mounts", "mounts", [] { raise(EventName::SHOW_UI_HORSE, MountWindowOpening{}); }),
        in("mounts", "addMount", [] { raise(EventName::HORSE_ADD_PANEL); }),
        in("mounts", "mountSoul", [] { raise(EventName::OPEN_HORSE_SOUL); }),
        in("treasures", "overview", [] { raise(EventName::SHOW_UI_SUBWEAPON_VIEWALL); }),
        in("friends", "social", [] { raise(EventName::SHOW_UI_FRIEND, std::optional<int>()); }),
        in("friends", "addFriend", [] { raise(EventName::OPEN_ADD_FRIEND); }),
        in("teams", "board", [] { raise(EventName::TEAM_RECRUIT, 3); }),
        in("guild", "list", [] { raise(EventName::SHOW_UI_FACTION); }),
        in("guild", "create", [] { raise(EventName::GUILD_RISE_GUILD_CREATE_VIEW); }),
        in("guild", "search", [] { raise(EventName::GUILD_RISE_GUILD_CHECK_VIEW); }),
        in("guild", "chat", [] { raise(EventName::GUILD_CHATING_SHOW_HIDE_WINDOW); }),
        in("guild", "blessing", [] { raise(EventName::GUILD_BLESSING_SHOW); }),
        in("festivals", "guessing",
           [] { KaiFuActivityController::getInstance().guessingView()->setIsPop(true); }),
        in("festivals", "blessGoods",
           [] { KaiFuActivityController::getInstance().blessGoodView()->setIsPop(true); }),
        in("rankings", "rankings", [] { raise(EventName::SHOW_UI_RANK, std::nullopt); }),
        in("achievements", "achievements",
           [] { raise(EventName::SHOW_UI_ACHIEVEMENT, std::string("open_achievement")); }),
        in("achievements", "rewards",
           [] { raise(EventName::SHOW_UI_ACHIEVEMENT, std::string("open_achievement_award")); }),
        in("dungeons", "soloStory", [] { raise(EventName::SHOW_UI_SINGLECOPY); }),
        in("leisure", "cultivationRequests",
           [] { DoubleCultivationController::getInstance().requestList()->setIsPop(true); }),
        in("dating", "charmShop", [] { raise(EventName::LOVE_SHOW_SHOP); }),
        in("mentoring", "mentoring", [] { raise(EventName::SHOW_UI_MENTORING); }),
        in("mentoring", "board", [] { raise(EventName::SHOW_UI_POTENTIAL_VIEW); }),
        in("marriage", "gifts", [] { raise(EventName::SHOW_UI_GIVE_MARRY); }),
        in("arena", "rules", [] { raise(ArenaEvent::SHOW_UI_ARENARULEVIEW); }),
        in("wars", "signUp", [] { BattlegroundController::getInstance().openSignupView(); }),
        in("wars", "rules", [] { raise(EventName::BATTLEGROUND_DESC); }),
        in("wars", "godEvil", [] { GodEvilFightingController::getInstance().setEnterPagePop(true); }),
        in("wars", "godEvilRevive", [] { raise(EventName::GOD_EVIL_RELIVE); }),
        in("wars", "siege", [] { raise(EventName::SIEGEBATTLE_SHOW_ENTRANCE); }),
        in("wars", "siegeRanks", [] { raise(EventName::SIEGEBATTLE_RANK_VIEW); }),
        in("battlefield", "battlefield", [] { raise(EventName::SHOW_GYMKHANA_VIEW); }),
        in("crossserver", "league", [] { raise(GymkEvent::OPEN_SERVERGYMK_VIEW); }),
        in("crossserver", "leagueSignUp", [] { raise(GymkEvent::OPEN_REGIST_VIEW); }),
        in("crossserver", "medals", [] { raise(EventName::SHOW_MEDAL_SERGYMKSINGLE); }),
    };
    return openings;
}

// Four entries carry a `shownAs`: candidates, proposal, lobby and championship. A test has to look
// for these by that name; for the others it is null. Elsewhere `open` may return with nothing on
// the screen yet, so a test has to let the answer arrive before it looks.
const std::vector<WindowOpening>& windowsOpenedWithTheServer() {
    static const std::vector<WindowOpening> openings{
        in("pets", "pets", [] { raise(EventName::SHOW_UI_PET, true); }),
        in("mounts", "beastArena", [] { raise(BeastFightingEvent::SHOW_MAIN_WINDOW); }),
        in("guild", "warehouse", [] { raise(EventName::GUILD_RISE_WAREHOUSE); }),
        in(
            "dating", "candidates", [] { raise(EventName::LOVE_HAVE_DATE, std::string("have_date")); },
            "loveHaveDateView"),
        in(
            "marriage", "proposal", [] { MarryController::getInstance().openStartMarryView(); },
            "startMarryView"),
        in(
            "arena", "lobby", [] { raise(ArenaEvent::SHOW_UI_ARENA_VIEW); }, "arenaLobby"),
        in("arena", "ranking", [] { raise(ArenaEvent::SHOW_UI_ARENA_RANKING); }),
        in("wars", "ranks", [] { raise(EventName::BATTLEGROUND_RANK); }),
        in(
            "crossserver", "championship", [] { raise(EventName::OPEN_VIEW_SERGYMKSINGLE); },
            "serGymkSingleView"),
        // The keepers' shops open on the list of their own goods, which a plain reply does not name: the
        // list is given as the shop's own reply would give it.
        in("shops", "fashionShop",
           [] {
               // The event comes first, with the keeper's id, so that whatever it changes in the
               // shop happens before the goods are given and cannot undo them.
               raise(EventName::SHIZHUANG_RISE, 20206);
               const Ref<ShiZhuangShopView>& shop = ShiZhuangShopController::getInstance().view();
               // One good is enough to fill the list. It is looked up when the entry runs, so the
               // catalogue must be loaded by then.
               shop->updateItems({GoodsListManage::getInstance().getBasicGood(10901)});
               // Popped here by hand, so that the window does not depend on the reply that would
               // otherwise bring it. It comes last, when the goods are already in the view.
               shop->setIsPop(true);
           }),
        in("shops", "honourShop",
           [] {
               // The same three steps as for the fashion shop: keeper, goods, pop. The good 23001
               // is the red potion of `SampleGoods`.
               raise(EventName::HONOR_SHOP_RISE, 10222);
               const Ref<HonorShopView>& shop = HonorShopController::getInstance().honorView();
               shop->updateItems({GoodsListManage::getInstance().getBasicGood(23001)});
               shop->setIsPop(true);
           }),
        in("shops", "zhuXianShop",
           [] {
               raise(EventName::ZHUXIAN_HONOR_POP, 20912);
               // This view belongs to the same controller as the honour shop's. Only the event and
               // this getter separate the two entries, as both are stocked with the same good.
               const Ref<ZhuXianHonorShopView>& shop = HonorShopController::getInstance().zhuXianView();
               shop->updateItems({GoodsListManage::getInstance().getBasicGood(23001)});
               shop->setIsPop(true);
           }),
        in("shops", "mysteriousShop",
           [] {
               // Named because two calls need the same id: the event and the list. With two
               // different ids the goods would be filed for another merchant than the one whose
               // shop was raised.
               constexpr int kMerchant = 21048;
               raise(EventName::SHOW_SHOP_VIEW, kMerchant);
               // This shop gets its goods by another way than the three above: the list goes to
               // the manager, as one record of good 23001 with 3 left, and not to the view.
               MysteriousShopManager::getInstance().setList({{.a_typeID = 23001, .b_goodsLeft = 3}},
                                                            kMerchant);
               const Ref<MysteriousShopView>& shop = MysteriousShopController::getInstance().shopView();
               // Takes no list, so `setList` must have run before it; the other way round, the
               // refresh would come too early for the new goods.
               shop->updateGoodList();
               shop->setIsPop(true);
           }),
    };
    return openings;
}

} // namespace korivan::test
