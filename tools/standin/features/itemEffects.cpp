// What the sample world's medicines, gifts and cards do.
#include "game/hud/buffs.hpp"
#include "game/items/GoodsBasic.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/dialog.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/friends.hpp"
#include "standin/features/hud.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/transformation.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace korivan::standin {
namespace {

// Carries out what using an item does. applyEffect() hears each ItemUsing, matches the template id
// against the tables and single ids below, and leaves in the event's result the code that the
// matching helper returns; an id that none of them knows leaves the result as it was. The helpers
// report 1 only once the effect has taken place, because that code is what lets the items be
// taken. Festival gifts, the rename card and the return stone come as client commands of their
// own, so giveFestivalItem() and renameRole() use up their item themselves.
constexpr int kFailed = 0;
constexpr int kDone = 1;
constexpr int kNewcomerGift = 31043;
constexpr int kTreasureMap = 28010;
constexpr int kRenameCard = 28040;
constexpr int kDay = 24 * 60 * 60;

/// Every medicine works at once.
struct Medicine {
    int typeId;
    int health;
    int mana;
};
// Amounts are for one piece, and each row restores either health or mana, with 0 for the other.
constexpr Medicine kMedicines[] = {{23000, 300, 0}, {23001, 1000, 0}, {23003, 160, 0},
                                   {23004, 600, 0}, {23005, 1200, 0}, {23100, 0, 150},
                                   {23101, 0, 500}, {23103, 0, 80},   {23104, 0, 300}};

/// The pouches store what their intro says, and make it up out of a fight.
struct Pouch {
    int typeId;
    int pouch;
    int amount;
};
// Amounts are for one piece: applyEffect() multiplies them by the count, so three of 23006 ask
// fillPouch() for 150000.
constexpr Pouch kPouches[] = {{23006, BuffId::kHealthPouch, 50000},
                              {23106, BuffId::kManaPouch, 20000},
                              {23107, BuffId::kManaPouch, 60000}};

struct VipCard {
    int typeId;
    int level;
    // How long the card lasts, counted from the moment of its use.
    int seconds;
};
/// The level is the card's: 1 month, 2 quarter, 3 half year, 4 week, 5 one day, 6 the trial.
constexpr VipCard kVipCards[] = {{28600, 1, 30 * kDay}, {28601, 2, 90 * kDay}, {28602, 3, 180 * kDay},
                                 {28603, 4, 7 * kDay},  {28604, 5, kDay},      {28605, 6, 30 * 60}};

// The dead are refused before anything changes, and since 27 is not the done code, the medicine
// stays in the bag. Both figures stop at the record's limits: at 900 of 1000 health, two of 23000
// offer 600 but give only 100. The rest is lost, and the use still counts as done.
int drink(Role& role, const Medicine& medicine, int count) {
    constexpr int kDead = 27;
    SCMD13001& record = role.record;
    if (record.e_hp <= 0) {
        return kDead;
    }
    record.e_hp = std::min(record.f_hp_lim, record.e_hp + medicine.health * count);
    record.g_mp = std::min(record.h_mp_lim, record.g_mp + medicine.mana * count);
    sendHealthAndMoney(role);
    return kDone;
}

int becomeVip(Role& role, const VipCard& card) {
    // The new card's level and time replace those of a card still running; nothing is added up.
    role.record.zp1_vipLevel = card.level;
    // What is stored is the moment of expiry on the server's clock, in seconds, and not a length
    // of time.
    role.record.zp2_vipRemainTime = role.server.seconds() + card.seconds;
    sendRecord(role);
    return kDone;
}

// The potions go first because only they can be refused: giveItems() changes nothing when it
// fails, so a full bag leaves the role without the copper too and the gift unopened. Three gifts
// make 15 potions and 3000 bound copper.
int openGift(Role& role, int count) {
    constexpr int kNoRoom = 19;
    constexpr int kPotion = 23003;
    constexpr int kPotions = 5;
    constexpr int kCopper = 1000;
    if (!giveItems(role, kPotion, kPotions * count)) {
        return kNoRoom;
    }
    giveCopper(role, kCopper * count, true);
    return kDone;
}

/// The login reward's boxes and the first recharge's pack hold what their intro says.
struct LoginBox {
    int typeId;
    // For one box, like the yuanbao below; 0 means that the box holds none, and openLoginBox()
    // then skips that step.
    int copper;
    int boundYuanbao;
    // Template id and number in one box. openLoginBox() multiplies the number by the boxes opened.
    std::vector<std::pair<int, int>> items;
};
const LoginBox kLoginBoxes[] = {
    {31101, 5000, 0, {{23006, 1}}},
    {31102, 10000, 0, {{28201, 2}, {23106, 1}}},
    {31103, 20000, 20, {{23203, 1}}},
    {31104, 0, 50, {{21300, 1}, {23205, 1}}},
    {31110,
     0,
     200,
     {{28401, 5},
      {28200, 10},
      {28201, 50},
      {24823, 20},
      {24824, 10},
      {24825, 5},
      {24100, 2},
      {28351, 5},
      {28822, 1}}},
};

/// The boxes of the day's liveness, the battlefield's prize, the festivals' ingot: what their intro says.
const LoginBox kRewardBoxes[] = {
    {31003, 10000, 0, {{23003, 5}}},         {31004, 0, 20, {{23203, 1}}},
    {31005, 0, 0, {{21300, 1}, {28201, 2}}}, {31006, 0, 0, {{24823, 2}, {20300, 1}}},
    {31301, 20000, 0, {{23005, 3}}},         {28024, 0, 10, {}},
};

/// The packs that give one thing drawn at random.
struct LuckyPack {
    int typeId;
    // Template id and number of each possible prize. The list must not be empty, since
    // openLuckyPack() draws an index from 0 to its size less one.
    std::vector<std::pair<int, int>> draws;
};
const LuckyPack kLuckyPacks[] = {
    {31201, {{21303, 1}, {23205, 1}, {24823, 3}, {28401, 2}, {20300, 2}}},
    {28822, {{21303, 1}, {21300, 1}, {24823, 2}, {28401, 1}, {23205, 1}}},
    {28823, {{23203, 1}, {28201, 3}, {23006, 2}, {24824, 1}, {28024, 1}}},
};

/// The fashion pack holds the ten-day fashion of the role's career and sex.
constexpr int kFashionPack = 28841;
// The first of ten ids in a row, two for each of five careers; openFashionPack() counts on that
// order.
constexpr int kFirstDragonFashion = 10921;

/// The gear chest holds a robe of the role's career; the ingot pack ten yuanbao.
constexpr int kGearChest = 28801;
// In the order of the career numbers, career 1 first, as openGearChest() takes the career less one
// for the index.
constexpr int kCareerRobes[] = {11141, 12141, 13141, 14141, 15141};
constexpr int kIngotPack = 31060;
constexpr int kIngotsInPack = 10;

int openGearChest(Role& role, int count) {
    constexpr int kNoRoom = 19;
    const int last = static_cast<int>(std::size(kCareerRobes)) - 1;
    // The clamp keeps a career outside the table from reading past it: career 0 gets the first
    // robe and career 9 the last, while career 3 gets 13141.
    const int robe = kCareerRobes[std::clamp(static_cast<int>(role.record.m_career) - 1, 0, last)];
    return giveItems(role, robe, count, BindState::kBound) ? kDone : kNoRoom;
}

int openIngotPack(Role& role, int count) {
    // Yuanbao takes no cell, so nothing here can be refused. The record is changed directly, and
    // the client learns of it only through the message that follows.
    role.record.z1_jin += kIngotsInPack * count;
    sendHealthAndMoney(role);
    return kDone;
}

int openLuckyPack(Role& role, const LuckyPack& pack, int count) {
    constexpr int kNoRoom = 19;
    // What will be drawn is not known yet, so a free cell is asked for even though the prize might
    // have joined a stack.
    if (role.state<Inventory>().freeCells(BagId::kBackpack).empty()) {
        return kNoRoom;
    }
    // Each pack draws for itself, so several opened together may give different things.
    for (int opened = 0; opened < count; ++opened) {
        const auto& [typeId, number] = pack.draws[static_cast<std::size_t>(
            role.server.random(0, static_cast<int>(pack.draws.size()) - 1))];
        if (!giveItems(role, typeId, number, BindState::kBound)) {
            // Refusal is possible only while nothing has been given. Once a pack has paid out,
            // answering that there is no room would keep packs whose prizes the role already has.
            return opened == 0 ? kNoRoom : kDone;
        }
    }
    return kDone;
}

int openFashionPack(Role& role, int count) {
    constexpr int kNoRoom = 19;
    constexpr int kCareers = 5;
    const int career = std::clamp(static_cast<int>(role.record.m_career), 1, kCareers);
    // Each career takes two ids, and sex 2 takes the second of them. Career 3 with sex 2 gives
    // 10921 + 4 + 1 = 10926; any sex but 2 gives 10925.
    const int fashion = kFirstDragonFashion + (career - 1) * 2 + (role.record.i_sex == 2 ? 1 : 0);
    return giveItems(role, fashion, count, BindState::kBound) ? kDone : kNoRoom;
}

// Checks the room for the whole content before it gives anything, so a box is opened entirely or
// not at all. Two of 31102 ask for four of 28201 and two of 23106 together, and then bring 20000
// copper.
int openLoginBox(Role& role, const LoginBox& box, int count, ItemStack* pack) {
    constexpr int kNoRoom = 19;
    std::vector<ItemGrant> items;
    for (const auto& [typeId, number] : box.items) {
        items.push_back({.typeId = typeId, .count = number * count, .bind = BindState::kBound});
    }
    // The last packs of a stack, opened, leave their cell to what they hold where nothing else has room.
    const bool leavesItsCell = !hasRoomForAll(role, items) && pack != nullptr && pack->count == count &&
                               pack->bag == BagId::kBackpack;
    // With the pack's own cell counted as free, the question is asked again. If everything fitted
    // at first, this repeats that check with no extra cell.
    if (!hasRoomForAll(role, items, leavesItsCell ? 1 : 0)) {
        return kNoRoom;
    }
    // Must come before the giving, or giveItems() would still find the cell taken. Only a pack
    // used up whole in the backpack gets here, so no remainder of the stack loses its place.
    if (leavesItsCell) {
        vacateCell(role, *pack);
    }
    for (const auto& [typeId, number] : box.items) {
        giveItems(role, typeId, number * count, BindState::kBound);
    }
    if (box.copper > 0) {
        giveCopper(role, box.copper * count);
    }
    if (box.boundYuanbao > 0) {
        // Changed in the record itself, so the client has to be told separately.
        role.record.z2_yin += box.boundYuanbao * count;
        sendHealthAndMoney(role);
    }
    return kDone;
}

/// The experience and spirit charms: each is a goods buff of its own for an hour, which the kills read.
constexpr int kCharms[] = {23200, 23203, 23205, 23300, 23303, 23305};
constexpr int kCharmSeconds = 60 * 60;

int lightCharm(Role& role, int typeId) {
    grantGoodsBuff(role, typeId, 0, kCharmSeconds);
    return kDone;
}

// No id stands in two of the tables, so the order of the branches does not affect the outcome.
// Each search ends at the table's end when nothing matches, and its pointer may be read only after
// that comparison. Some boxes hold items that are themselves handled here, such as 28822 inside
// 31110.
void applyEffect(const ItemUsing& use) {
    constexpr int kNotAtTreasure = 77;
    const int typeId = use.basic.goods_id;
    const auto* medicine = std::ranges::find(kMedicines, typeId, &Medicine::typeId);
    const auto* card = std::ranges::find(kVipCards, typeId, &VipCard::typeId);
    if (medicine != std::end(kMedicines)) {
        use.result = drink(use.role, *medicine, use.count);
    } else if (const auto* pouch = std::ranges::find(kPouches, typeId, &Pouch::typeId);
               pouch != std::end(kPouches)) {
        fillPouch(use.role, pouch->pouch, pouch->amount * use.count);
        use.result = kDone;
    } else if (card != std::end(kVipCards)) {
        use.result = becomeVip(use.role, *card);
    } else if (const auto* box = std::ranges::find(kLoginBoxes, typeId, &LoginBox::typeId);
               box != std::end(kLoginBoxes)) {
        use.result = openLoginBox(use.role, *box, use.count, use.stack);
    } else if (const auto* reward = std::ranges::find(kRewardBoxes, typeId, &LoginBox::typeId);
               reward != std::end(kRewardBoxes)) {
        use.result = openLoginBox(use.role, *reward, use.count, use.stack);
    } else if (const auto* lucky = std::ranges::find(kLuckyPacks, typeId, &LuckyPack::typeId);
               lucky != std::end(kLuckyPacks)) {
        use.result = openLuckyPack(use.role, *lucky, use.count);
    } else if (typeId == kFashionPack) {
        use.result = openFashionPack(use.role, use.count);
    } else if (typeId == kGearChest) {
        use.result = openGearChest(use.role, use.count);
    } else if (typeId == kIngotPack) {
        use.result = openIngotPack(use.role, use.count);
    } else if (std::ranges::find(kCharms, typeId) != std::end(kCharms)) {
        use.result = lightCharm(use.role, typeId);
    } else if (typeId == kNewcomerGift) {
        use.result = openGift(use.role, use.count);
    } else if (typeId == kTreasureMap) {
        // Using the map here only answers with this code, which is not the done code, so the map
        // is kept.
        use.result = kNotAtTreasure;
    }
}

void giveFestivalItem(Request& request, const CCMD15054& gift) {
    constexpr int kFirstRoses = 28018;
    constexpr int kLastRoses = 28020;
    constexpr int kNoSuchItem = 2;
    constexpr int kOffline = 7;
    constexpr int kNoSuchRole = 10;
    constexpr int kChangeCard = 28056;
    auto& inventory = request.role.state<Inventory>();
    ItemStack* stack = inventory.find(gift.a_goodId);
    // May be null. The change card's branch passes on the name instead, and the others test this
    // pointer before they use it.
    const Role* target = request.server.findRole(gift.c_targetPlayerName);

    SCMD15054 reply{.a_result = kDone, .c_goodId = gift.a_goodId};
    if (stack == nullptr) {
        reply.a_result = kNoSuchItem;
    } else if (stack->typeId == kChangeCard) {
        reply.a_result = static_cast<Int8>(transformByCard(request.role, gift.c_targetPlayerName));
        if (reply.a_result == kDone) {
            // Reckoned before lower(), because a stack that becomes empty is gone and must not be
            // read afterwards.
            reply.d_goodLeft = static_cast<Int16>(stack->count - 1);
            inventory.lower(*stack, 1);
        }
    } else if (target == nullptr) {
        reply.a_result = kNoSuchRole;
    } else if (!target->isOnline()) {
        reply.a_result = kOffline;
    } else {
        reply.d_goodLeft = stack->count - 1;
        // The type is read, and copied on the next line, while the stack still exists. The range
        // test also keeps the index into the rose counts between 0 and 2: 28018 is 9 roses and 90
        // points, 28019 is 99 and 990, 28020 is 999 and 9990.
        const bool roses = stack->typeId >= kFirstRoses && stack->typeId <= kLastRoses;
        const int typeId = stack->typeId;
        inventory.lower(*stack, 1);
        if (roses) {
            const Role& sender = request.role;
            // Roses bring two friends closer, ten points a rose: a bundle of 999 makes them as close as a
            // proposal asks. Given before the two are friends, they count from when they become friends.
            constexpr std::array<int, 3> kRosesIn{9, 99, 999};
            constexpr int kIntimacyARose = 10;
            addIntimacy(request.server, sender.id(), target->id(),
                        kIntimacyARose * kRosesIn.at(static_cast<std::size_t>(typeId - kFirstRoses)));
            target->push(15056, SCMD15056{.a_type = 1,
                                          .b_id = sender.id(),
                                          .c_level = static_cast<Int8>(sender.level()),
                                          .d_name = sender.name(),
                                          .e_info = sender.name() + "送给你一束玫瑰花，愿你天天开心！",
                                          .f_sex = static_cast<Int8>(sender.record.i_sex),
                                          .g_career = sender.record.m_career});
        } else {
            target->push(15056, SCMD15056{});
        }
    }
    request.reply(reply);
}

void renameRole(Request& request, const CCMD13028& rename) {
    constexpr int kNameTaken = 3;
    int result = kFailed;
    // The name is tested before takeItems(), so that a taken name costs no card.
    if (request.server.findRole(rename.a_roleName) != nullptr) {
        result = kNameTaken;
    } else if (takeItems(request.role, kRenameCard)) {
        // Reached only when a card was really taken; without one the result stays at failed and
        // the name as it was.
        request.role.record.n_name = rename.a_roleName;
        result = kDone;
    }
    request.reply(SCMD13028{result});
}

/// The stone is not used up.
void returnHome(Request& request, const CCMD31002& use) {
    constexpr int kNotBound = 3;
    constexpr int kDead = 11;
    Role& role = request.role;
    if (role.state<Inventory>().find(use.a_returnStoneId) == nullptr) {
        request.reply(SCMD31002{kNotBound});
    } else if (role.record.e_hp <= 0) {
        request.reply(SCMD31002{kDead});
    } else if (isEscorting(role)) {
        request.reply(SCMD31002{kTransferWhileEscorting});
    } else {
        // Answered before the move, so the client has its result ahead of whatever the change of
        // scene sends.
        request.reply(SCMD31002{kDone});
        moveToScene(role, role.state<ReturnPoint>().sceneId);
    }
}

const Feature kItemEffects("itemEffects", [](Handlers& handlers) {
    constexpr int kNoGuild = 2;
    // ItemUsing is an event raised by the server's own code, while the other entries answer client
    // commands by number or by record type.
    handlers.hear<ItemUsing>(applyEffect);
    handlers.on<CCMD15054>(giveFestivalItem);
    handlers.on<CCMD13028>(renameRole);
    handlers.on(40056, [](Request& request) { request.reply(SCMD40056{kNoGuild}); });
    handlers.on<CCMD31002>(returnHome);
    handlers.on(15150, [](Request& request) { request.reply(SCMD15150{request.role.sceneId(), 1, 1}); });
});

} // namespace
} // namespace korivan::standin
