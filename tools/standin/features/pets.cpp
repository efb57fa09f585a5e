// The goddess pets: the shop that summons them, their care and raising, fusion and transformation, their
// skills, the pool of idle skills with its experience and luck, and the fight skills with their manuals.

#include "standin/features/pets.hpp"
#include "formats/Xml.hpp"
#include "game/bag/records.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/pets/records.hpp"
#include "game/sync/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/rankings.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace korivan::standin {
namespace {

// The limit is checked by summon alone, which refuses the eighth goddess with code 6. givePet adds
// to the same list without looking at it, so code that grants pets through givePet can go past
// seven.
constexpr int kMostPets = 7;
constexpr int kSkillSlots = 6;
// Room for idle skills. keepIdleSkill appends without checking this, so openEgg and buyBatch
// compare against it before they take payment, and separate does so before it moves a skill.
constexpr int kIdleSlots = 12;
constexpr int kFightSlots = 6;
constexpr int kMaxHappy = 1000;
// Counted in seconds because it is added to the server's clock in seconds: 172800, which is two
// days.
constexpr int kShopPeriodSeconds = 48 * 3600;
/// The first goddess comes at level 7, by purchase or by a summoning card.
constexpr int kFirstPetLevel = 7;
constexpr int kShopRefreshGold = 50;
constexpr int kPaidDrawGold = 10;
// The egg and the skill batch share this limit but count their draws apart, so six free draws of
// the egg leave the six of the batch untouched.
constexpr int kFreeDraws = 6;
constexpr int kBatchSlots = 6;
constexpr int kManualRedrawGold = 15;
constexpr int kManualBatchGold = 160;
// Serves both as the number of skills that a batch draw gives and as the number of holy waters
// that redraw takes for kind 5, so a change here moves that price too.
constexpr int kManualBatchList = 12;
constexpr int kStudyCopper = 1000;
constexpr int kForgetGold = 10;
constexpr int kFood = 24000;
constexpr int kFightManual = 24020;
constexpr int kHolyWater = 24021;
constexpr int kSealStone = 24022;
constexpr int kLevelCard = 24100;
constexpr int kWashCard = 24101;
constexpr int kGrowthPill = 24104;
constexpr int kGrowthProtector = 24105;
constexpr int kTransformPill = 24106;
constexpr int kQualityScroll = 24400;
constexpr int kQualityProtector = 24401;
constexpr int kTalentBook = 24800;
constexpr int kDeer = 24618;
constexpr int kFirstPetSkill = 24200;
constexpr int kLastPetSkill = 24208;
// The distance between a fight skill's id and the item type of its book. giveBook adds it and
// study subtracts it, so skill 101 travels as item type 10101 and comes back as 101. Both sides
// have to use the same value.
constexpr int kBookOffset = 10000;
// The number of a bag, not an amount of books: giveBook puts new books in this bag, and study
// refuses a book that lies in another one.
constexpr int kFightBooks = 12;
constexpr int kGoldPerTrainingItem = 10;
constexpr int kCopperPerTrainingItem = 15000;

// These values go out in the replies as they are, so the order of the names is part of the
// protocol: 0, 1, 2, 3. Codes above them are written as plain numbers in the handlers, and their
// meaning changes with the command: 4 is a fighting pet in separate, but a missing card in wash.
enum Common { kFailed, kDone, kNoPet, kNotYours };

struct ShopPet {
    int typeId;
    int firstSkill;
};
// The types that summon accepts, each with the skill it starts with. Any other type is refused
// there with code 3, while givePet falls back to kFirstPetSkill for it.
constexpr ShopPet kShopPets[] = {{24600, 24202}, {24602, 24200}, {24605, 24203}, {24617, 24201}};
/// The form that each type takes when it transforms.
const std::map<int, int> kForms{{24600, 24619}, {24619, 24621}, {24602, 24620}, {24620, 24622},
                                {24605, 24623}, {24623, 24624}, {24617, 24625}, {24625, 24626}};

// Derives every value of a skill from its tier and level, so a skill is built anew here when it
// gains a level. Tier 3 at level 2, for instance, has an effect of 250 * 3 + 50 * 2 = 850, a root
// value of 10 * 3 * 2 = 60, and needs 200 experience for the next level.
SCMDSkillItem skillOf(int id, int ladder, int level = 1) {
    return {.a_id = id,
            .b_skillLevel = level,
            .c_skillLadder = ladder,
            .d_exp = 0,
            .e_nextExp = 100 * level,
            .f_skillEffect = 250 * ladder + 50 * level,
            .g_rootValue = 10 * ladder * level};
}

// The one talent egg on offer to a role. rollEgg fills the skill and tier, openEgg pays them out
// and rolls the next, and drawAgain replaces them without paying out.
struct Egg {
    // Zero means that the egg holds no skill; openEgg then gives experience whatever the player
    // chose.
    int skillId = 0;
    int ladder = 1;
    int freeUsed = 0;
};

// What has been drawn from one manual in the bag. The single skill and the batch live side by
// side: drawing one leaves the other in place, and takeFightSkill lets the player pick from
// either.
struct Manual {
    int luck = 0;
    // Zero means not drawn yet. manualState draws a skill when it finds zero, and takeFightSkill
    // refuses to make a book of it.
    int skillId = 0;
    // Counts the draws made through redraw. The free draw, kind 1, is open only while this is
    // zero, so a paid draw uses it up as well.
    int used = 0;
    std::vector<int> batch{};
};

// All that the feature remembers of one role. The handlers work on it through petsOf. Idle skills
// belong to no pet: they come from separating pets, from eggs and from batches, and leave by being
// devoured or extracted. Experience is a pool of the role, spent by raiseSkill, and is not the
// experience of any one pet. Luck is shared by the egg and batch draws.
struct Pets {
    std::vector<SCMDPet> pets{};
    std::vector<SCMDSkillItem> idle{};
    int experience = 0;
    int luck = 0;
    // Skills of this tier or lower become experience in keepIdleSkill; zero turns that off.
    // setAutoLadder keeps it between 0 and 4, so a fifth-tier skill is always kept as a skill.
    int autoLadder = 0;
    // Types bought with copper in the current shop period. Summoning with a card adds nothing
    // here, so the same type can still be bought afterwards.
    std::vector<int> bought{};
    // Server time in seconds. It starts at zero, which lies in the past, so the first call of
    // refreshShopPeriod opens a period.
    int periodEndsAt = 0;
    Egg egg{};
    int batchFreeUsed = 0;
    std::vector<PetBatchBuyItem> batch{};
    // Keyed by the item id of the manual, not by its type, so two manuals in the bag have separate
    // draws and luck.
    std::map<int, Manual> manuals{};
    std::map<int, int> trainingEndsAt{};
};

Pets& petsOf(Role& role) {
    return role.state<Pets>();
}

// Returns null for an id the role does not own, which the handlers answer with their own code. The
// pointer leads into the role's vector, so it must not be kept past a step that adds or erases a
// pet; train keeps the id for its timer for that reason.
SCMDPet* findPet(Role& role, int id) {
    auto& pets = petsOf(role).pets;
    const auto found = std::ranges::find_if(pets, [id](const SCMDPet& pet) { return pet.a_id == id; });
    return found == pets.end() ? nullptr : &*found;
}

// The size of the array will not do as a count: forgetSkill blanks an entry instead of removing
// it, and a blank entry has the id 0.
int usedSkillSlots(const SCMDPet& pet) {
    return static_cast<int>(
        std::ranges::count_if(pet.s_skillArray, [](const SCMDSkillItem& s) { return s.a_id > 0; }));
}

// The name is copied into the pet when it is made. The fallback covers a type that the goods data
// does not list.
std::string nameOf(Role& role, int typeId) {
    const Ref<GoodsBasic> basic = role.server.files.goods(typeId);
    return basic ? basic->goods_name : "女神";
}

int randomSkill(Role& role) {
    return role.server.random(kFirstPetSkill, kLastPetSkill);
}

/// The luck raises the chance of a high tier; a fifth tier clears it.
int randomLadder(Role& role) {
    Pets& pets = petsOf(role);
    // Every four points of luck add one to the roll. Without luck a fifth tier needs a draw of 991
    // or more; with the full luck of 1000 the bonus is 250, and 741 is enough. The same bonus
    // lowers the limit for a first tier from 450 to 200.
    const int roll = role.server.random(1, 1000) + pets.luck / 4;
    const int ladder = roll > 990 ? 5 : roll > 930 ? 4 : roll > 750 ? 3 : roll > 450 ? 2 : 1;
    // Each draw below the fifth tier adds 10 luck, up to 1000, so the bonus is at its full height
    // after a hundred such draws.
    pets.luck = ladder == 5 ? 0 : std::min(1000, pets.luck + 10);
    return ladder;
}

// The odds and the cost given here are those that refreshOdds yields for the starting quality of
// 30: 100 - 30 = 70 percent, and 1000 + 30 * 50 = 2500 copper. The needed experience of 100
// likewise follows the rule in levelUp at level 1. Whoever changes the quality or level must
// change them together.
SCMDPet newPet(Role& role, int typeId, int firstSkill) {
    SCMDPet pet{.a_id = role.server.newId(),
                .b_player_id = role.id(),
                .c_typeId = typeId,
                .d_name = nameOf(role, typeId),
                .f_level = 1,
                .g_curExp = 0,
                .h_maxExp = 100,
                .i_curHappy = kMaxHappy,
                .j_residualPoints = 5,
                .k_curStrength = 10,
                .l_curWit = 10,
                .m_curAgility = 10,
                .n_curPhysical = 10,
                .o1_quality = 30,
                .o2_grow = 20,
                .v_successRatios = 70,
                .w_cost = 2500};
    pet.s_skillArray = {skillOf(firstSkill, 1)};
    return pet;
}

// Has to run after each change of quality, as raiseQuality reads the stored odds and cost instead
// of working them out. Quality 60 gives 40 percent at 4000 copper; from 90 on the chance stays at
// 10 percent while the cost goes on rising.
void refreshOdds(SCMDPet& pet) {
    pet.v_successRatios = std::max(10, 100 - pet.o1_quality);
    pet.w_cost = 1000 + pet.o1_quality * 50;
}

// Copies a pet into the reply for a single pet, whose fields differ in name from those of the pet
// itself: y1_ischange becomes z1_isChangeBody, for one. Designated initializers must stay in the
// order in which the reply declares its fields.
SCMD41007 oneOf(Int16 result, const SCMDPet& pet) {
    return {.a_aresult = result,
            .a_id = pet.a_id,
            .b_player_id = pet.b_player_id,
            .c_typeId = pet.c_typeId,
            .d_name = pet.d_name,
            .e_renameCount = pet.e_renameCount,
            .f_level = pet.f_level,
            .g_curExp = pet.g_curExp,
            .h_maxExp = pet.h_maxExp,
            .i_curHappy = pet.i_curHappy,
            .j_residualPoints = pet.j_residualPoints,
            .k_curStrength = pet.k_curStrength,
            .l_curWit = pet.l_curWit,
            .m_curAgility = pet.m_curAgility,
            .n_curPhysical = pet.n_curPhysical,
            .o1_quality = pet.o1_quality,
            .o2_grow = pet.o2_grow,
            .p_fight = pet.p_fight,
            .s_skillArray = pet.s_skillArray,
            .u_time = pet.u_time,
            .v_successRatios = pet.v_successRatios,
            .w_cost = pet.w_cost,
            .x_trainingTime = pet.x_traningTime,
            .z1_isChangeBody = pet.y1_ischange,
            .z2_fightSkillArray = pet.y2_fightSkillArray};
}

// Result 0 goes with an empty list, 1 with a filled one. transform calls this too, so that the
// client learns of the new type without asking.
void sendList(Role& role) {
    const auto& pets = petsOf(role).pets;
    role.push(41008, SCMD41008{.a_result = pets.empty() ? 0 : 1, .b_list = pets});
}

/// Those who see the role, and those who come to see it later, see the pet follow it while it fights.
void showFollower(Role& role, const SCMDPet& pet) {
    // Three cases: a fighting pet becomes the role's follower, a resting pet that was the follower
    // clears it, and any other resting pet leaves the follower as it is. The test of the id keeps
    // news about one pet from removing another.
    if (pet.p_fight == 1) {
        role.follower = {.state = pet.p_fight,
                         .id = pet.a_id,
                         .name = pet.d_name,
                         .urlId = pet.c_typeId,
                         .grow = pet.o2_grow,
                         .quality = pet.o1_quality};
    } else if (role.follower.id == pet.a_id) {
        role.follower = {};
    }
    // Sent for a resting pet as well, since its state 0 is what tells the onlookers that it has
    // gone. Callers must therefore set p_fight before the call.
    tellThoseWhoSee(role, 12031,
                    SCMD12031{.a_petState = pet.p_fight,
                              .b_playerId = role.id(),
                              .c_petId = pet.a_id,
                              .d_petName = pet.d_name,
                              .f_petUrlId = pet.c_typeId,
                              .g_petGrow = pet.o2_grow,
                              .g_petQuality = pet.o1_quality});
}

SCMD41037 experienceOf(Role& role) {
    const Pets& pets = petsOf(role);
    return {.a_lackValue = pets.luck, .b_exp = pets.experience, .c_setting = pets.autoLadder};
}

// Adds to the role's pool and pushes only the gain, not the new total; the total is what
// experienceOf reports when the client asks for it.
void gainExperience(Role& role, int amount) {
    petsOf(role).experience += amount;
    role.push(41038, SCMD41038{.a_addLack = 0, .b_addExp = amount});
}

/// Bought skills of a tier at or below the setting turn into experience.
void keepIdleSkill(Role& role, const SCMDSkillItem& skill) {
    Pets& pets = petsOf(role);
    // A skill turned into experience takes no idle slot. With the setting at 2, a second-tier
    // skill gives 200 experience and a third-tier one is kept.
    if (pets.autoLadder > 0 && skill.c_skillLadder <= pets.autoLadder) {
        gainExperience(role, 100 * skill.c_skillLadder);
        return;
    }
    pets.idle.push_back(skill);
}

// The pet list, the shop, fight and care.

void refreshShopPeriod(Role& role) {
    Pets& pets = petsOf(role);
    // The period is renewed lazily, when someone looks, and runs from that moment and not from the
    // end of the last one. A role that comes back after a week gets a full 48 hours.
    if (pets.periodEndsAt <= role.server.seconds()) {
        pets.periodEndsAt = role.server.seconds() + kShopPeriodSeconds;
        pets.bought.clear();
    }
}

void sendShopState(Request& request) {
    // Has to come before the reply is built: it moves an expired end into the future, so the
    // remaining seconds sent are above zero.
    refreshShopPeriod(request.role);
    const Pets& pets = petsOf(request.role);
    SCMD41029 reply{.b_time = pets.periodEndsAt - request.server.seconds()};
    for (const int typeId : pets.bought) {
        reply.a_pets.push_back({typeId});
    }
    request.reply(reply);
}

// Summons by card or for copper. The checks run from the cheapest to the one with an effect:
// spendCopper takes the money in the very condition that tests for it, so it stands last, and a
// refusal for any other reason costs nothing. A new check belongs above it.
void summon(Request& request, const CCMD41001& order) {
    Role& role = request.role;
    Pets& pets = petsOf(role);
    const auto* shopPet = std::ranges::find(kShopPets, order.a_itemId, &ShopPet::typeId);
    const auto refuse = [&request](int code) { request.reply(SCMD41001{.a_result = code}); };
    // Run before the list of bought types is read, or purchases from an expired period would still
    // count against the role.
    refreshShopPeriod(role);
    if (shopPet == std::end(kShopPets)) {
        refuse(3);
    } else if (role.level() < kFirstPetLevel) {
        refuse(4);
    } else if (std::ssize(pets.pets) >= kMostPets) {
        refuse(6);
    } else if (order.b_cardId != 0 && countItems(role, order.b_cardId) == 0) {
        refuse(8);
    } else if (order.b_cardId == 0 && std::ranges::count(pets.bought, order.a_itemId) > 0) {
        refuse(9);
    } else if (order.b_cardId == 0 && !spendCopper(role, 10000)) {
        refuse(5);
    } else {
        // The card replaces both the 10000 copper and the limit of one purchase of a type in each
        // period.
        if (order.b_cardId != 0) {
            takeItems(role, order.b_cardId);
        } else {
            pets.bought.push_back(order.a_itemId);
        }
        pets.pets.push_back(newPet(role, shopPet->typeId, shopPet->firstSkill));
        const SCMDPet& pet = pets.pets.back();
        request.reply(SCMD41001{.a_result = kDone,
                                .b_leftCopper = role.record.z3_tong,
                                .c_leftBindingCopper = role.record.z3a_lockCopper,
                                .d_petId = pet.a_id,
                                .e_petTypeId = pet.c_typeId,
                                .f_petName = pet.d_name});
    }
}

void refreshShop(Request& request) {
    Role& role = request.role;
    // Paying clears the bought types and starts a full period at once, however much of the old one
    // was left. The reply carries the gold that remains in both cases.
    if (!spendGold(role, kShopRefreshGold)) {
        request.reply(SCMD41030{.a_result = 2, .b_glod = role.record.z1_jin});
        return;
    }
    Pets& pets = petsOf(role);
    pets.bought.clear();
    pets.periodEndsAt = request.server.seconds() + kShopPeriodSeconds;
    request.reply(SCMD41030{.a_result = kDone, .b_glod = role.record.z1_jin});
}

void release(Request& request, const CCMD41002& order) {
    auto& pets = petsOf(request.role).pets;
    const SCMDPet* pet = findPet(request.role, order.a_id);
    if (pet == nullptr) {
        request.reply(SCMD41002{.a_result = kNoPet, .b_petId = order.a_id});
        return;
    }
    if (pet->p_fight == 1) {
        // The farewell is made from a copy set to rest, so showFollower clears the follower and
        // tells the onlookers while the pet is still in the list. Without it they would go on
        // seeing a goddess that no longer exists.
        SCMDPet resting = *pet;
        resting.p_fight = 0;
        showFollower(request.role, resting);
    }
    // The pet pointer found above is no longer valid after this line, which is why the reply uses
    // the id from the order.
    std::erase_if(pets, [&order](const SCMDPet& each) { return each.a_id == order.a_id; });
    request.reply(SCMD41002{.a_result = kDone, .b_petId = order.a_id});
}

void rename(Request& request, const CCMD41003& order) {
    SCMDPet* pet = findPet(request.role, order.a_id);
    if (pet == nullptr) {
        request.reply(SCMD41003{.a_result = kNoPet, .b_petId = order.a_id});
    } else if (pet->d_name == order.b_name) {
        request.reply(SCMD41003{.a_result = 4, .b_petId = order.a_id, .c_petName = pet->d_name});
    } else {
        pet->d_name = order.b_name;
        pet->e_renameCount = pet->e_renameCount + 1;
        request.reply(SCMD41003{.a_result = kDone, .b_petId = order.a_id, .c_petName = pet->d_name});
        // The name over a fighting goddess's head changes for all who see her.
        if (pet->p_fight == 1) {
            showFollower(request.role, *pet);
        }
    }
}

// At most one pet is sent out through here: sending one out first calls back whichever is
// fighting. The conditions on mood and training apply to sending out alone, so a pet can be called
// back at any time.
void fight(Request& request, const CCMD41004& order) {
    Role& role = request.role;
    SCMDPet* pet = findPet(role, order.a_id);
    // Reads the pet when it is called, not when it is defined, so an answer given after the change
    // reports the new fight state and a refusal the old one.
    const auto answer = [&](int code) {
        request.reply(
            SCMD41004{.a_result = code, .b_petId = order.a_id, .c_fight = pet ? int{pet->p_fight} : 0});
    };
    if (pet == nullptr) {
        answer(kNoPet);
    } else if (order.b_fight == 1 && pet->p_fight == 1) {
        answer(4);
    } else if (order.b_fight == 1 && pet->x_traningTime > 0) {
        answer(7);
    } else if (order.b_fight == 1 && pet->i_curHappy <= 0) {
        answer(5);
    } else {
        for (SCMDPet& other : petsOf(role).pets) {
            if (other.p_fight == 1 && other.a_id != pet->a_id && order.b_fight == 1) {
                other.p_fight = 0;
                showFollower(role, other);
            }
        }
        // Any order value other than 1 means rest, so the stored state stays within 0 and 1, which
        // the checks against 1 elsewhere depend on.
        pet->p_fight = order.b_fight == 1 ? 1 : 0;
        answer(kDone);
        showFollower(role, *pet);
    }
}

void happiness(Request& request, const CCMD41010& query) {
    const SCMDPet* pet = findPet(request.role, query.a_petId);
    if (pet == nullptr) {
        request.reply(SCMD41010{.a_result = kFailed, .b_petId = query.a_petId});
        return;
    }
    request.reply(SCMD41010{.a_result = kDone,
                            .b_petId = pet->a_id,
                            .c_happy = pet->i_curHappy,
                            .d_exp = pet->g_curExp,
                            .e_level = pet->f_level,
                            .f_maxExp = pet->h_maxExp,
                            .g_petName = pet->d_name,
                            .h_petType = pet->c_typeId,
                            .q_skillArray = pet->s_skillArray,
                            .r_fightSkillArray = pet->y2_fightSkillArray});
}

// Food of one kind is accepted, and only while the mood is below 1000. The full mood is tested
// before the food is taken, so a refusal for it uses nothing up.
void feed(Request& request, const CCMD41006& order) {
    SCMDPet* pet = findPet(request.role, order.a_petId);
    const auto answer = [&](int code) {
        request.reply(
            SCMD41006{.a_result = code, .b_petId = order.a_petId, .c_happy = pet ? int{pet->i_curHappy} : 0});
    };
    if (pet == nullptr) {
        answer(kNoPet);
    } else if (order.b_goodsId != kFood) {
        answer(7);
    } else if (pet->i_curHappy >= kMaxHappy) {
        answer(5);
    } else if (!takeItems(request.role, kFood, std::max<int>(1, order.c_goodsUseNum))) {
        answer(kFailed);
    } else {
        pet->i_curHappy = std::min(kMaxHappy, pet->i_curHappy + 100);
        answer(kDone);
    }
}

void assignPoints(Request& request, const CCMD41009& order) {
    SCMDPet* pet = findPet(request.role, order.a_petId);
    const int added[] = {order.b_curStrength, order.c_curAgility, order.d_curWit, order.e_curPhysical};
    // The sum alone is not enough for the check below: 10 and -5 add up to 5, which would pass
    // with five free points while moving points out of another attribute. Negative shares are
    // refused one by one for that reason.
    const int total = std::accumulate(std::begin(added), std::end(added), 0);
    if (pet == nullptr || total <= 0 || total > pet->j_residualPoints ||
        std::ranges::any_of(added, [](int points) { return points < 0; })) {
        request.reply(SCMD41009{.a_result = pet == nullptr ? kNoPet : kFailed, .b_id = order.a_petId});
        return;
    }
    // The reply gives the new attributes next to the bonuses of the points just spent, not of the
    // whole attribute: 3 points of physique are reported as 30 health, 3 of strength as 6 attack.
    pet->k_curStrength += order.b_curStrength;
    pet->m_curAgility += order.c_curAgility;
    pet->l_curWit += order.d_curWit;
    pet->n_curPhysical += order.e_curPhysical;
    pet->j_residualPoints -= total;
    request.reply(SCMD41009{.a_result = kDone,
                            .b_id = pet->a_id,
                            .c_curStrength = pet->k_curStrength,
                            .d_curAgility = pet->m_curAgility,
                            .e_curWit = pet->l_curWit,
                            .f_curPhysical = pet->n_curPhysical,
                            .g_residualPoints = pet->j_residualPoints,
                            .h_hpAdded = order.e_curPhysical * 10,
                            .i_attAdded = order.b_curStrength * 2,
                            .j_aimAdded = order.c_curAgility * 2,
                            .k_mpAdded = order.d_curWit * 10});
}

// One card gives one level. Experience gathered towards the old level is dropped, the need for the
// next grows with the level (200 at level 2), and five free points are added.
void levelUp(Request& request, const CCMD41011& order) {
    SCMDPet* pet = findPet(request.role, order.a_petId);
    const auto answer = [&](int code) {
        request.reply(SCMD41011{.a_result = code,
                                .b_petId = order.a_petId,
                                .c_level = pet ? int{pet->f_level} : 0,
                                .d_happy = pet ? int{pet->i_curHappy} : 0,
                                .e_exp = pet ? int{pet->g_curExp} : 0,
                                .f_maxExp = pet ? int{pet->h_maxExp} : 0,
                                .g_residualPoints = pet ? int{pet->j_residualPoints} : 0});
    };
    if (pet == nullptr) {
        answer(kNoPet);
    } else if (order.b_goodsId != kLevelCard) {
        answer(5);
    } else if (!takeItems(request.role, kLevelCard)) {
        answer(kFailed);
    } else {
        pet->f_level = pet->f_level + 1;
        pet->g_curExp = 0;
        pet->h_maxExp = 100 * pet->f_level;
        pet->j_residualPoints += 5;
        answer(kDone);
    }
}

void countItem(Request& request, const CCMD41012& query) {
    request.reply(SCMD41012{.a_result = kDone,
                            .b_goodsId = query.a_goodsId,
                            .c_goodsNum = countItems(request.role, query.a_goodsId)});
}

void wash(Request& request, const CCMD41013& order) {
    SCMDPet* pet = findPet(request.role, order.a_petId);
    if (pet == nullptr) {
        request.reply(SCMD41013{.a_result = kNoPet, .b_petId = order.a_petId});
    } else if (!takeItems(request.role, kWashCard)) {
        request.reply(SCMD41013{.a_result = 4, .b_petId = order.a_petId});
    } else {
        // Turns the attributes back into free points, the starting ten of each included. A new pet
        // with 5 free points comes out with 45 and four attributes at zero. The sum must be taken
        // before the next line clears them.
        pet->j_residualPoints += pet->k_curStrength + pet->l_curWit + pet->m_curAgility + pet->n_curPhysical;
        pet->k_curStrength = pet->l_curWit = pet->m_curAgility = pet->n_curPhysical = 0;
        request.reply(
            SCMD41013{.a_result = kDone, .b_petId = pet->a_id, .c_residualPoints = pet->j_residualPoints});
    }
}

// Raising.

void raiseQuality(Request& request, const CCMD41005& order) {
    Role& role = request.role;
    SCMDPet* pet = findPet(role, order.a_petId);
    const auto answer = [&](int code) {
        request.reply(SCMD41005{.a_result = code,
                                .b_petId = order.a_petId,
                                .c_quality = pet ? int{pet->o1_quality} : 0,
                                .d_maxQualitySigilNum = countItems(role, kQualityScroll),
                                .e_maxQualityProtectSigilNum = countItems(role, kQualityProtector),
                                .f_successRatios = pet ? int{pet->v_successRatios} : 0,
                                .g_cost = pet ? int{pet->w_cost} : 0});
    };
    if (pet == nullptr) {
        answer(kNoPet);
        return;
    }
    // Each transformation lifts the ceiling of quality: 70 at first, 80 after one, 100 after two.
    // transform asks for 80 at the second step, so the pet must have reached its ceiling by then.
    const int cap = pet->y1_ischange == 0 ? 70 : pet->y1_ischange == 1 ? 80 : 100;
    if (order.b_qualityOperId != kQualityScroll) {
        answer(7);
    } else if (pet->o1_quality >= cap) {
        answer(5);
    } else if (countItems(role, kQualityScroll) == 0 && order.d_isAutoOperType == 0) {
        // Without a scroll the order goes on only if the player allowed automatic buying; the next
        // condition then takes 10 gold in place of the scroll.
        answer(4);
    } else if (countItems(role, kQualityScroll) == 0 && !spendGold(role, 10)) {
        answer(8);
    } else if (!spendCopper(role, pet->w_cost)) {
        answer(6);
    } else {
        takeItems(role, kQualityScroll);
        // The protector is taken before the roll, so it is used up by a success too. It is asked
        // for only when the order names one, and a role that has none simply goes unprotected.
        const bool isProtected = order.c_qualityProtectOperId != 0 && takeItems(role, kQualityProtector);
        const bool raised = role.server.random(1, 100) <= pet->v_successRatios;
        if (raised) {
            pet->o1_quality = pet->o1_quality + 1;
        } else if (!isProtected && pet->o1_quality >= 45) {
            pet->o1_quality -= 5;
        }
        // Comes after the roll and before the answer: the roll uses the odds the player was shown,
        // and the reply carries those of the next attempt.
        refreshOdds(*pet);
        answer(raised ? kDone : kFailed);
    }
}

// The bands run from the highest start to the lowest, and the first that fits wins, so they must
// stay in that order. Growth 47 passes over the bands from 70 down to 50 and stops at 45, with 35
// percent. Below 30 an attempt cannot fail.
int growthChance(int growth) {
    constexpr std::pair<int, int> kBands[] = {{70, 5},  {60, 8},  {54, 10}, {53, 15}, {52, 20},
                                              {51, 25}, {50, 30}, {45, 35}, {44, 40}, {43, 45},
                                              {42, 50}, {41, 55}, {40, 60}, {30, 75}};
    for (const auto& [from, chance] : kBands) {
        if (growth >= from) {
            return chance;
        }
    }
    return 100;
}

void raiseGrowth(Request& request, const CCMD41015& order) {
    Role& role = request.role;
    SCMDPet* pet = findPet(role, order.a_petId);
    const auto answer = [&](int code) {
        request.reply(SCMD41015{.a_result = code,
                                .b_petId = order.a_petId,
                                .c_grow = pet ? int{pet->o2_grow} : 0,
                                .d_growGoodNum = countItems(role, kGrowthPill),
                                .e_growProtGoodNum = countItems(role, kGrowthProtector),
                                .f_leftAddPoint = pet ? int{pet->j_residualPoints} : 0});
    };
    if (pet == nullptr) {
        answer(kNoPet);
        return;
    }
    const int cap = pet->y1_ischange == 2 ? 100 : 80;
    if (order.b_growGoodsId != kGrowthPill) {
        answer(6);
    } else if (pet->o2_grow >= cap) {
        // Gold is spent only when no pill is left and automatic buying is on. The answer then
        // tells the two refusals apart: 4 for no pill, 9 for too little gold.
        answer(5);
    } else if (countItems(role, kGrowthPill) == 0 && (order.d_isAutoBuyType == 0 || !spendGold(role, 10))) {
        answer(order.d_isAutoBuyType == 0 ? 4 : 9);
    } else {
        takeItems(role, kGrowthPill);
        const bool isProtected = order.c_gProtectGoodsId != 0 && takeItems(role, kGrowthProtector);
        if (role.server.random(1, 100) <= growthChance(pet->o2_grow)) {
            pet->o2_grow = pet->o2_grow + 1;
            // Each point of growth brings two free attribute points; a later loss of growth does
            // not take them back.
            pet->j_residualPoints += 2;
            answer(kDone);
        } else {
            if (!isProtected && pet->o2_grow > 40) {
                // Integer division drops the growth to the start of its ten: 57 becomes 50, and 43
                // becomes 40. At 40 or below nothing is lost.
                pet->o2_grow = std::max(40, pet->o2_grow / 10 * 10);
            }
            answer(kFailed);
        }
    }
}

// Pay type 1 is gold and 2 is copper. Copper is held to three portions of food and cannot be
// combined with the automatic upgrade. As in summon, the payment is the last condition, so no
// refusal costs anything. The food is only counted before the payment and taken after it.
void train(Request& request, const CCMD41016& order) {
    Role& role = request.role;
    SCMDPet* pet = findPet(role, order.a_petId);
    const int count = order.b_feedNum;
    const auto answer = [&](int code) {
        request.reply(SCMD41016{.a_result = code, .b_petId = order.a_petId});
    };
    if (pet == nullptr) {
        answer(kNoPet);
    } else if (pet->x_traningTime > 0) {
        answer(4);
    } else if (count <= 0 || (order.c_payType != 1 && order.c_payType != 2)) {
        answer(10);
    } else if (countItems(role, kFood) < count) {
        answer(5);
    } else if (order.c_payType == 2 && count > 3) {
        answer(6);
    } else if (order.c_payType == 2 && order.d_isAutoUpgrade == 1) {
        answer(7);
    } else if (order.c_payType == 2 && !spendCopper(role, count * kCopperPerTrainingItem)) {
        answer(8);
    } else if (order.c_payType == 1 && !spendGold(role, count * kGoldPerTrainingItem)) {
        answer(9);
    } else {
        takeItems(role, kFood, count);
        // Higher levels train faster: two portions take 12000 seconds at level 1, and 12000 / 3 =
        // 4000 at level 25, as 1 + 25 / 10 is 3.
        const int seconds = count * 6000 / std::max(1, 1 + pet->f_level / 10);
        // Holds the full length of the training and is not counted down here. Other handlers read
        // it as a flag: above zero means in training, which bars the pet from fighting, fusing and
        // a second training.
        pet->x_traningTime = seconds;
        // A pet cannot train and fight at once, and fight refuses to send out one in training, so
        // it is called back here and the onlookers are told.
        if (pet->p_fight == 1) {
            pet->p_fight = 0;
            showFollower(role, *pet);
        }
        const int petId = pet->a_id;
        petsOf(role).trainingEndsAt[petId] = request.server.seconds() + seconds;
        // The delay is in milliseconds, and the seconds are widened first so that the product
        // cannot overflow an int. The callback looks the pet up by id, since the list may have
        // changed by then; a pet that is gone or not in training when it fires gets nothing.
        request.server.after(static_cast<std::int64_t>(seconds) * 1000, [&role, petId, count] {
            if (SCMDPet* trained = findPet(role, petId); trained && trained->x_traningTime > 0) {
                trained->x_traningTime = 0;
                // Each portion gives 50 experience, but the total stops at what the level needs.
                // Training does not raise the level itself.
                trained->g_curExp = std::min<int>(trained->h_maxExp, trained->g_curExp + 50 * count);
                role.push(41045, SCMD41045{petId});
            }
        });
        answer(kDone);
    }
}

void stopTraining(Request& request, const CCMD41017& order) {
    SCMDPet* pet = findPet(request.role, order.a_petId);
    if (pet == nullptr) {
        request.reply(SCMD41017{.a_result = kNoPet, .b_petId = order.a_petId});
    } else if (pet->x_traningTime == 0) {
        request.reply(SCMD41017{.a_result = 4, .b_petId = order.a_petId});
    } else {
        // Clearing the length is the whole of stopping: no experience is given for the time
        // already spent, and neither food nor payment comes back.
        pet->x_traningTime = 0;
        request.reply(SCMD41017{.a_result = kDone, .b_petId = order.a_petId});
    }
}

// A type without an entry, be it a last form or one that does not transform, is its own next form,
// so callers need no special case. 24600 leads to 24619, then to 24621, and stays there.
int nextFormOf(int typeId) {
    const auto found = kForms.find(typeId);
    return found == kForms.end() ? typeId : found->second;
}

void nextForm(Request& request, const CCMD41041& query) {
    request.reply(SCMD41041{nextFormOf(query.a_typeId)});
}

// Allows two transformations. Both need level 25; the first also needs quality 55, the second
// quality 80 and growth 60. The pill is taken in the last condition, after every demand has been
// met.
void transform(Request& request, const CCMD41019& order) {
    Role& role = request.role;
    SCMDPet* pet = findPet(role, order.a_id);
    const auto answer = [&](int code) { request.reply(SCMD41019{code}); };
    if (pet == nullptr) {
        answer(kNoPet);
    } else if (pet->c_typeId == kDeer) {
        answer(11);
    } else if (pet->y1_ischange >= 2) {
        answer(6);
    } else if (pet->f_level < 25) {
        answer(4);
    } else if (pet->y1_ischange == 0 && pet->o1_quality < 55) {
        answer(5);
    } else if (pet->y1_ischange == 1 && pet->o1_quality < 80) {
        answer(9);
    } else if (pet->y1_ischange == 1 && pet->o2_grow < 60) {
        answer(10);
    } else if (!takeItems(role, kTransformPill)) {
        answer(7);
    } else {
        pet->y1_ischange = pet->y1_ischange + 1;
        // The stage and the type advance together: the stage decides the ceilings of quality and
        // growth, the type decides the look and the next form.
        pet->c_typeId = nextFormOf(pet->c_typeId);
        answer(kDone);
        sendList(role);
    }
}

/// What fusing the secondary pet into the main one gives, or the refusal.
int fusionOf(Role& role, int highId, int lowId, SCMDPet& result) {
    // Works on copies and changes neither pet, so that preview and fusion can share it. The result
    // is written only on success; with any refusal it is left as the caller passed it in.
    const SCMDPet* high = findPet(role, highId);
    const SCMDPet* low = findPet(role, lowId);
    if (high == nullptr || low == nullptr) {
        return kNoPet;
    }
    if (highId == lowId) {
        return 6;
    }
    if (high->p_fight == 1 || low->p_fight == 1) {
        return 4;
    }
    if (high->x_traningTime > 0 || low->x_traningTime > 0) {
        return 5;
    }
    // The secondary pet's skills would vanish with it, so they must be moved to the idle pool
    // first, through separate or separateAll.
    if (usedSkillSlots(*low) > 0) {
        return 7;
    }
    // Starting from the main pet keeps its id, name, type, attributes and skills; only the values
    // below take the better of the two.
    result = *high;
    result.f_level = std::max(high->f_level, low->f_level);
    // Equal qualities are rewarded with one point more: 40 and 40 give 41, while 40 and 39 give
    // 40.
    result.o1_quality = high->o1_quality == low->o1_quality
                            ? high->o1_quality + 1
                            : std::max<int>(high->o1_quality, low->o1_quality);
    result.o2_grow = std::max(high->o2_grow, low->o2_grow);
    result.j_residualPoints = std::max(high->j_residualPoints, low->j_residualPoints);
    result.y1_ischange = std::max(high->y1_ischange, low->y1_ischange);
    // The quality may have changed, so the copied odds and cost of the main pet no longer fit it.
    refreshOdds(result);
    return kDone;
}

void previewFusion(Request& request, const CCMD41022& query) {
    SCMDPet pet;
    const int code = fusionOf(request.role, query.a_hightPetId, query.b_lowPetId, pet);
    if (code != kDone && code != 4) {
        request.reply(SCMD41022{.a_error = code});
        return;
    }
    if (code == 4) {
        // A fighting pet is previewed all the same; the fusion itself refuses it.
        const SCMDPet* high = findPet(request.role, query.a_hightPetId);
        // The main pet is shown as it is, without the gains of the fusion. The pointer cannot be
        // null here, because fusionOf reports a missing pet before it looks at the fighting ones.
        pet = *high;
    }
    request.reply(SCMD41022{.a_error = code,
                            .b_petId = pet.a_id,
                            .c_playerId = pet.b_player_id,
                            .d_goodsId = pet.c_typeId,
                            .e_petName = pet.d_name,
                            .f_rename_count = pet.e_renameCount,
                            .g_level = pet.f_level,
                            .h_curExp = pet.g_curExp,
                            .i_maxExp = pet.h_maxExp,
                            .j_happy = pet.i_curHappy,
                            .k_point = pet.j_residualPoints,
                            .l1_forza = pet.k_curStrength,
                            .l2_wit = pet.l_curWit,
                            .m_agile = pet.m_curAgility,
                            .n_physique = pet.n_curPhysical,
                            .o_aptitude = pet.o1_quality,
                            .p_grow = pet.o2_grow,
                            .q_status = pet.p_fight,
                            .r_skillArray = pet.s_skillArray,
                            .y_time = pet.u_time,
                            .z1_ratio = pet.v_successRatios,
                            .z2_cost = pet.w_cost,
                            .z3_train = pet.x_traningTime,
                            .z4_change = pet.y1_ischange,
                            .z5_fightSkillArray = pet.y2_fightSkillArray});
}

void fuse(Request& request, const CCMD41021& order) {
    SCMDPet pet;
    const int code = fusionOf(request.role, order.a_hightPetId, order.b_lowPetId, pet);
    if (code == kDone) {
        *findPet(request.role, order.a_hightPetId) = pet;
        // Erased only after the main pet has been overwritten. The result carries the main pet's
        // id, so it takes its place in the list, and the secondary pet is then found by its own
        // id.
        std::erase_if(petsOf(request.role).pets,
                      [&order](const SCMDPet& each) { return each.a_id == order.b_lowPetId; });
    }
    request.reply(SCMD41021{.a_error = code, .b_petId = order.a_hightPetId});
}

// Skills.

void sendIdle(Request& request) {
    request.reply(SCMD41025{petsOf(request.role).idle});
}

void sendExperience(Request& request) {
    request.reply(experienceOf(request.role));
}

// Moves all the skills of a resting pet to the idle pool or none: the room is checked for the
// whole set first. With 9 idle skills and 4 on the pet, 13 is over 12 and nothing moves. Blank
// entries neither count nor move.
void separate(Request& request, const CCMD41024& order) {
    Pets& pets = petsOf(request.role);
    SCMDPet* pet = findPet(request.role, order.a_pet_id);
    if (pet == nullptr) {
        request.reply(SCMD41024{kNoPet});
    } else if (pet->p_fight == 1) {
        request.reply(SCMD41024{4});
    } else if (usedSkillSlots(*pet) == 0) {
        request.reply(SCMD41024{5});
    } else if (std::ssize(pets.idle) + usedSkillSlots(*pet) > kIdleSlots) {
        request.reply(SCMD41024{6});
    } else {
        for (const SCMDSkillItem& skill : pet->s_skillArray) {
            if (skill.a_id > 0) {
                pets.idle.push_back(skill);
            }
        }
        pet->s_skillArray.clear();
        request.reply(SCMD41024{kDone});
    }
}

void separateAll(Request& request, const CCMD41031& order) {
    if (order.a_OpType != 1) {
        request.reply(SCMD41031{kFailed});
        return;
    }
    Pets& pets = petsOf(request.role);
    for (SCMDPet& pet : pets.pets) {
        if (pet.p_fight == 1) {
            continue;
        }
        for (const SCMDSkillItem& skill : pet.s_skillArray) {
            if (skill.a_id > 0 && std::ssize(pets.idle) >= kIdleSlots) {
                request.reply(SCMD41031{2});
                return;
            }
            if (skill.a_id > 0) {
                pets.idle.push_back(skill);
            }
        }
        pet.s_skillArray.clear();
    }
    request.reply(SCMD41031{kDone});
}

void mergeIdle(Request& request) {
    Pets& pets = petsOf(request.role);
    if (pets.idle.empty()) {
        request.reply(SCMD41026{2});
        return;
    }
    // One entry for each skill id. The first skill met is kept, and later ones of the same id
    // raise its tier to the higher one and add their experience plus 100 for each tier. A tier 3
    // duplicate with 50 experience adds 350. The map also leaves the pool sorted by id.
    std::map<int, SCMDSkillItem> merged;
    for (const SCMDSkillItem& skill : pets.idle) {
        auto [kept, isNew] = merged.try_emplace(skill.a_id, skill);
        if (!isNew) {
            kept->second.c_skillLadder = std::max(kept->second.c_skillLadder, skill.c_skillLadder);
            kept->second.d_exp += skill.d_exp + 100 * skill.c_skillLadder;
        }
    }
    pets.idle.clear();
    for (const auto& [id, skill] : merged) {
        pets.idle.push_back(skill);
    }
    request.reply(SCMD41026{kDone});
}

void addSkillExperience(SCMDSkillItem& skill, int amount) {
    skill.d_exp += amount;
    while (skill.d_exp >= skill.e_nextExp && skill.e_nextExp > 0) {
        skill.d_exp -= skill.e_nextExp;
        skill = SCMDSkillItem{skillOf(skill.a_id, skill.c_skillLadder, skill.b_skillLevel + 1)};
    }
}

// Feeds an idle skill to a skill of a pet. Type 1 only asks and answers with the question to
// confirm; type 2 carries it out. The positions arrive as text and count from 1; text that is no
// number becomes 0 and is refused by the range checks.
void devour(Request& request, const CCMD41027& order) {
    Pets& pets = petsOf(request.role);
    SCMDPet* pet = findPet(request.role, order.a_id);
    const int slot = std::atoi(order.c2_skill_str.c_str());
    const int position = std::atoi(order.c3_skill_str.c_str());
    if (order.c1_OpType != 1 && order.c1_OpType != 2) {
        request.reply(SCMD41027{.result = kFailed});
    } else if (pets.idle.empty()) {
        request.reply(SCMD41027{.result = 2});
    } else if (pet == nullptr || slot < 1 || slot > std::ssize(pet->s_skillArray) ||
               pet->s_skillArray[static_cast<std::size_t>(slot - 1)].a_id == 0) {
        request.reply(SCMD41027{.result = 3});
    } else if (position < 1 || position > std::ssize(pets.idle)) {
        request.reply(SCMD41027{.result = 4});
    } else {
        SCMDSkillItem& main = pet->s_skillArray[static_cast<std::size_t>(slot - 1)];
        // A copy, not a reference, so the values do not depend on the pool entry that is erased
        // below.
        const SCMDSkillItem idle = pets.idle[static_cast<std::size_t>(position - 1)];
        const int gain = idle.d_exp + 100 * idle.c_skillLadder;
        // A skill can be at most ten levels ahead of its pet. On a level 1 pet this refuses a
        // skill of level 11, for the question as well as for the deed.
        if (main.b_skillLevel >= pet->f_level + 10) {
            request.reply(SCMD41027{.result = 6});
        } else if (order.c1_OpType == 1) {
            request.reply(SCMD41027{
                .result = kDone,
                .z_Str =
                    fmt::format("吞噬后主技巧获得{}点技巧经验，被吞噬的闲置技巧将消失。确定吞噬吗？", gain)});
        } else {
            addSkillExperience(main, gain);
            pets.idle.erase(pets.idle.begin() + position - 1);
            request.reply(SCMD41027{.result = kDone});
        }
    }
}

void raiseSkill(Request& request, const CCMD41039& order) {
    Pets& pets = petsOf(request.role);
    SCMDPet* pet = findPet(request.role, order.a_petId);
    const int slot = std::atoi(order.b_skillStr.c_str());
    if (pet == nullptr) {
        request.reply(SCMD41039{2});
        return;
    }
    if (slot < 1 || slot > std::ssize(pet->s_skillArray) ||
        pet->s_skillArray[static_cast<std::size_t>(slot - 1)].a_id == 0) {
        request.reply(SCMD41039{3});
        return;
    }
    SCMDSkillItem& skill = pet->s_skillArray[static_cast<std::size_t>(slot - 1)];
    // Exactly the experience missing for the next level, so one order raises the skill by one
    // level with nothing left over. With 30 of 100 gathered it costs 70 from the role's pool.
    const int needed = skill.e_nextExp - skill.d_exp;
    if (skill.b_skillLevel >= 60) {
        request.reply(SCMD41039{6});
    } else if (skill.b_skillLevel >= pet->f_level + 10) {
        request.reply(SCMD41039{4});
    } else if (pets.experience < needed) {
        request.reply(SCMD41039{5});
    } else {
        pets.experience -= needed;
        addSkillExperience(skill, needed);
        request.reply(SCMD41039{kDone});
    }
}

void forgetSkill(Request& request, const CCMD41014& order) {
    SCMDPet* pet = findPet(request.role, order.a_petId);
    const int slot = order.b_skillIndex;
    if (pet == nullptr) {
        request.reply(SCMD41014{kNoPet});
    } else if (slot < 1 || slot > std::ssize(pet->s_skillArray) ||
               pet->s_skillArray[static_cast<std::size_t>(slot - 1)].a_id == 0) {
        request.reply(SCMD41014{5});
    } else if (!spendGold(request.role, kForgetGold)) {
        request.reply(SCMD41014{4});
    } else {
        // The entry is blanked instead of erased, so the skills behind it keep their slot numbers,
        // which the client sends in its orders.
        pet->s_skillArray[static_cast<std::size_t>(slot - 1)] = SCMDSkillItem{};
        request.reply(SCMD41014{kDone});
    }
}

void extractIdle(Request& request) {
    Pets& pets = petsOf(request.role);
    if (pets.idle.empty()) {
        request.reply(SCMD41040{2});
        return;
    }
    // The sum is taken before the pool is cleared. Each skill counts its own experience and 100
    // for each tier, the same worth that devour gives it: tier 2 with 40 experience yields 240.
    int gained = 0;
    for (const SCMDSkillItem& skill : pets.idle) {
        gained += skill.d_exp + 100 * skill.c_skillLadder;
    }
    pets.idle.clear();
    request.reply(SCMD41040{kDone});
    gainExperience(request.role, gained);
}

void rollEgg(Role& role) {
    Egg& egg = petsOf(role).egg;
    // About one egg in five holds no skill. The tier is still rolled, since it sets the amount of
    // experience that such an egg gives.
    egg.skillId = role.server.random(0, 4) == 0 ? 0 : randomSkill(role);
    egg.ladder = randomLadder(role);
}

SCMD41042 eggOf(Role& role) {
    Egg& egg = petsOf(role).egg;
    // Without a talent book the egg stays hidden: the reply shows skill 0 and tier 6, which lies
    // above the real tiers of 1 to 5. The rolled egg itself is kept and appears once the role has
    // a book.
    const bool hasBook = countItems(role, kTalentBook) > 0;
    return {.a1_lackValue = petsOf(role).luck,
            .c_pet_skill_id = hasBook ? egg.skillId : 0,
            .d_skill_ladder = hasBook ? egg.ladder : 6,
            .e_update_count = egg.freeUsed,
            .f_updateTotal_count = kFreeDraws};
}

void sendEgg(Request& request) {
    if (petsOf(request.role).egg.ladder == 0) {
        rollEgg(request.role);
    }
    request.reply(eggOf(request.role));
}

// Type 1 keeps the skill, type 2 turns the egg into experience. An egg without a skill gives
// experience for both types, 200 for each tier. Room in the pool is checked before the book is
// taken, and only where a skill is to be kept.
void openEgg(Request& request, const CCMD41043& order) {
    Role& role = request.role;
    Pets& pets = petsOf(role);
    // Builds the egg's part when it is called. After a success it thus shows the newly rolled egg,
    // or the hidden one if the last book has just been used.
    const auto answer = [&](int code) {
        const SCMD41042 egg = eggOf(role);
        request.reply(SCMD41043{.a0_result = code,
                                .a1_lackValue = egg.a1_lackValue,
                                .c_pet_skill_id = egg.c_pet_skill_id,
                                .d_skill_ladder = egg.d_skill_ladder,
                                .e_update_count = egg.e_update_count,
                                .f_updateTotal_count = egg.f_updateTotal_count});
    };
    const bool isSkill = pets.egg.skillId != 0;
    if (order.a_type != 1 && order.a_type != 2) {
        answer(6);
    } else if (countItems(role, kTalentBook) == 0) {
        answer(2);
    } else if (order.a_type == 1 && isSkill && std::ssize(pets.idle) >= kIdleSlots) {
        answer(3);
    } else if (!takeItems(role, kTalentBook)) {
        answer(5);
    } else {
        if (order.a_type == 1 && isSkill) {
            keepIdleSkill(role, skillOf(pets.egg.skillId, pets.egg.ladder));
        } else {
            gainExperience(role, 200 * pets.egg.ladder);
        }
        // Rolled after the old egg has been paid out and before the answer, so an egg cannot be
        // opened twice.
        rollEgg(role);
        answer(kDone);
    }
}

std::vector<PetBatchBuyItem> rollBatch(Role& role) {
    std::vector<PetBatchBuyItem> batch;
    for (int slot = 0; slot < kBatchSlots; ++slot) {
        // A slot is either a skill or, about one time in six, an egg that buyBatch turns into
        // experience. Eggs have type 0, which is how the buying code tells them apart. The slots
        // are rolled in turn, so the luck gathered in one already helps the next.
        const bool isEgg = role.server.random(0, 5) == 0;
        const int skillId = isEgg ? 0 : randomSkill(role);
        batch.push_back(
            {.a_type = isEgg ? 0 : skillId, .b_skillId = skillId, .c_ladder = randomLadder(role)});
    }
    return batch;
}

void sendBatch(Request& request) {
    Pets& pets = petsOf(request.role);
    if (pets.batch.empty()) {
        pets.batch = rollBatch(request.role);
    }
    request.reply(
        SCMD41035{.a0_count = pets.batchFreeUsed, .a1_totalCount = kFreeDraws, .a2_list = pets.batch});
}

void buyBatch(Request& request, const CCMD41036& order) {
    Role& role = request.role;
    Pets& pets = petsOf(role);
    // Rolled here too, so that an order sent before the list was ever asked for is checked against
    // a real batch.
    if (pets.batch.empty()) {
        pets.batch = rollBatch(role);
    }
    const int order1 = order.a_order;
    if (order1 < 0 || order1 > std::ssize(pets.batch)) {
        request.reply(SCMD41036{2});
        return;
    }
    std::vector<PetBatchBuyItem> bought;
    // Order 0 buys the whole batch, 1 and up a single slot. The price is 10 gold a piece, so 60
    // for all six.
    if (order1 == 0) {
        bought = pets.batch;
    } else {
        bought.push_back(pets.batch[static_cast<std::size_t>(order1 - 1)]);
    }
    const int skills = static_cast<int>(
        std::ranges::count_if(bought, [](const PetBatchBuyItem& item) { return item.a_type != 0; }));
    // Counts every skill bought, even those that the tier setting will turn into experience, so
    // the pool never gets fuller than checked here. Eggs need no room and are left out.
    if (std::ssize(pets.idle) + skills > kIdleSlots) {
        request.reply(SCMD41036{4});
    } else if (!spendGold(role, kPaidDrawGold * static_cast<int>(bought.size()))) {
        request.reply(SCMD41036{3});
    } else {
        for (const PetBatchBuyItem& item : bought) {
            if (item.a_type == 0) {
                gainExperience(role, 100 * item.c_ladder);
            } else {
                keepIdleSkill(role, skillOf(item.b_skillId, item.c_ladder));
            }
        }
        // The batch is replaced as a whole even when one slot was bought; the slots not bought are
        // gone.
        pets.batch = rollBatch(role);
        request.reply(SCMD41036{kDone});
    }
}

void drawAgain(Request& request, const CCMD41044& order) {
    Role& role = request.role;
    Pets& pets = petsOf(role);
    // Takes the counter by reference, so one rule serves the egg and the batch with their separate
    // counts. The first six draws only count up; after that each costs 10 gold, and the counter
    // stays at six.
    const auto pay = [&](int& freeUsed) {
        if (freeUsed < kFreeDraws) {
            ++freeUsed;
            return true;
        }
        return spendGold(role, kPaidDrawGold);
    };
    if (order.a_type == 1) {
        if (countItems(role, kTalentBook) == 0) {
            request.reply(SCMD41044{2});
        } else if (!pay(pets.egg.freeUsed)) {
            request.reply(SCMD41044{6});
        } else {
            rollEgg(role);
            request.reply(SCMD41044{kDone});
        }
    } else if (order.a_type == 2 || order.a_type == 3) {
        // The position is checked before payment. An empty batch has no valid position, so a
        // single redraw is refused with code 5 until a batch exists.
        if (order.a_type == 2 && (order.b_index < 1 || order.b_index > std::ssize(pets.batch))) {
            request.reply(SCMD41044{5});
        } else if (!pay(pets.batchFreeUsed)) {
            request.reply(SCMD41044{6});
        } else {
            // A full batch is rolled even when one slot is to be replaced, and then only its first
            // entry is used. The luck still moves with all six rolls.
            std::vector<PetBatchBuyItem> fresh = rollBatch(role);
            if (order.a_type == 2) {
                pets.batch[static_cast<std::size_t>(order.b_index - 1)] = fresh.front();
            } else {
                pets.batch = std::move(fresh);
            }
            request.reply(SCMD41044{kDone});
        }
    } else {
        request.reply(SCMD41044{4});
    }
}

void setAutoLadder(Request& request, const CCMD41034& order) {
    petsOf(request.role).autoLadder = std::clamp<int>(order.a_ladder, 0, 4);
    request.reply(SCMD41034{kDone});
}

// Fight skills and their manuals.

std::vector<int> fightSkillIds(Role& role) {
    std::vector<int> ids;
    for (const Xml& item : role.server.files.xml("assets/config/petFightSkill.xml").children("item")) {
        ids.push_back(item.childInt("id"));
    }
    return ids;
}

// Gives 0 when the configuration lists no skills, which the rest of the code reads as nothing
// drawn. The test also keeps the upper bound of the draw from becoming -1.
int randomFightSkill(Role& role) {
    const std::vector<int> ids = fightSkillIds(role);
    return ids.empty()
               ? 0
               : ids[static_cast<std::size_t>(role.server.random(0, static_cast<int>(ids.size()) - 1))];
}

// Null both for an item the role does not have and for one that is no manual. The handlers call it
// before manualState, which would otherwise create an entry for any id sent by the client.
const ItemStack* manualOf(Role& role, int itemId) {
    const ItemStack* stack = role.state<Inventory>().find(itemId);
    return stack != nullptr && stack->typeId == kFightManual ? stack : nullptr;
}

Manual& manualState(Role& role, int itemId) {
    // Creates the entry on first use. References into a map stay valid while other entries are
    // added, so callers may hold the result until this very entry is erased.
    Manual& manual = petsOf(role).manuals[itemId];
    if (manual.skillId == 0) {
        manual.skillId = randomFightSkill(role);
    }
    return manual;
}

void describeManual(Request& request, const CCMD41046& query) {
    if (manualOf(request.role, query.a_goodId) == nullptr) {
        request.reply(SCMD41046{.a_result = 2});
        return;
    }
    const Manual& manual = manualState(request.role, query.a_goodId);
    request.reply(SCMD41046{.a_result = kDone,
                            .b_luckTimes = manual.luck,
                            .c_skillId = manual.skillId,
                            .d_usedCount = manual.used});
}

std::vector<SCMD41048SkillIdItem> listOfIds(const std::vector<int>& ids) {
    std::vector<SCMD41048SkillIdItem> list;
    for (const int id : ids) {
        list.push_back({id});
    }
    return list;
}

void batchDraw(Request& request, const CCMD41047& order) {
    if (manualOf(request.role, order.a_stoneId) == nullptr) {
        request.reply(SCMD41047{.a1_result = kNoPet});
        return;
    }
    Manual& manual = manualState(request.role, order.a_stoneId);
    manual.batch.clear();
    for (int cell = 0; cell < kManualBatchList; ++cell) {
        manual.batch.push_back(randomFightSkill(request.role));
    }
    manual.luck = manual.luck + 1;
    request.reply(
        SCMD41047{.a1_result = kDone, .a2_luckValue = manual.luck, .b_list = listOfIds(manual.batch)});
}

// Kind 1 is the free draw, 2 and 3 cost gold, 4 and 5 holy water; 3 and 5 draw twelve skills, the
// others one. The kind is checked first and the payment last, so an unknown kind or a used free
// draw costs nothing. In gold the batch costs 160, where twelve single draws would be 180.
void redraw(Request& request, const CCMD41048& order) {
    Role& role = request.role;
    const auto refuse = [&](int code) {
        request.reply(SCMD41048{.a_result = code, .b1_type = order.b_typd});
    };
    if (manualOf(role, order.a_stoneId) == nullptr) {
        refuse(2);
        return;
    }
    Manual& manual = manualState(role, order.a_stoneId);
    const int kind = order.b_typd;
    const bool isBatch = kind == 3 || kind == 5;
    if (kind < 1 || kind > 5) {
        refuse(5);
        return;
    }
    if (kind == 1 && manual.used > 0) {
        refuse(4);
        return;
    }
    if ((kind == 2 && !spendGold(role, kManualRedrawGold)) ||
        (kind == 3 && !spendGold(role, kManualBatchGold))) {
        refuse(6);
        return;
    }
    if ((kind == 4 && !takeItems(role, kHolyWater)) ||
        (kind == 5 && !takeItems(role, kHolyWater, kManualBatchList))) {
        refuse(7);
        return;
    }
    manual.used = manual.used + 1;
    manual.luck = manual.luck + 1;
    if (isBatch) {
        manual.batch.clear();
        for (int cell = 0; cell < kManualBatchList; ++cell) {
            manual.batch.push_back(randomFightSkill(role));
        }
    } else {
        manual.skillId = randomFightSkill(role);
    }
    // The reply always carries a list: the twelve skills of a batch, or the one new skill.
    // Positions in it are the ones that takeFightSkill expects for a batch.
    request.reply(
        SCMD41048{.a_result = kDone,
                  .b1_type = order.b_typd,
                  .b2_stoneLuckValue = manual.luck,
                  .d_usedCount = manual.used,
                  .e_skillArr = listOfIds(isBatch ? manual.batch : std::vector<int>{manual.skillId})});
}

void giveBook(Role& role, int skillId) {
    Inventory& inventory = role.state<Inventory>();
    const std::vector<int> cells = inventory.freeCells(kFightBooks);
    inventory.stacks.push_back({.id = role.server.newId(),
                                .typeId = skillId + kBookOffset,
                                .count = 1,
                                .bag = kFightBooks,
                                .cell = cells.empty() ? 1 : cells.front()});
}

// Turns a manual into the book of one drawn skill and uses the manual up. A type of 0 or below
// takes the single skill, a higher one the batch entry at that position, counted from 1.
void takeFightSkill(Request& request, const CCMD41049& order) {
    Role& role = request.role;
    if (manualOf(role, order.a_stoneId) == nullptr) {
        request.reply(SCMD41049{2});
        return;
    }
    Manual& manual = manualState(role, order.a_stoneId);
    // Copied as a number, because the entry it comes from is erased before the book is given.
    int skillId = manual.skillId;
    if (order.b_type > 0) {
        if (order.b_type > std::ssize(manual.batch)) {
            request.reply(SCMD41049{6});
            return;
        }
        skillId = manual.batch[static_cast<std::size_t>(order.b_type - 1)];
    }
    if (skillId == 0) {
        request.reply(SCMD41049{4});
        return;
    }
    Inventory& inventory = role.state<Inventory>();
    ItemStack* stack = inventory.find(order.a_stoneId);
    // The stack is not checked again, as manualOf found the same id above. It must not be used
    // after giveBook, which adds to the same list of stacks.
    inventory.lower(*stack, 1);
    sendBagList(role);
    // Ends the life of the manual reference taken above, so nothing may read it after this line.
    petsOf(role).manuals.erase(order.a_stoneId);
    giveBook(role, skillId);
    request.reply(SCMD41049{kDone});
}

struct FightSkillFacts {
    int grade = 0;
    std::string kind{};
    int previous = 0;
};

std::map<int, FightSkillFacts> fightSkillTable(Role& role) {
    std::map<int, FightSkillFacts> table;
    for (const Xml& item : role.server.files.xml("assets/config/petFightSkill.xml").children("item")) {
        table[item.childInt("id")] = {.grade = item.childInt("lv"), .kind = item.childText("type")};
    }
    // A second pass, because a skill may name a successor that stands later in the file. It turns
    // the links to the next grade around, so study can ask which skill must come before; 0 means
    // none. A successor that is not listed is skipped, and no empty entry is made for it.
    for (const Xml& item : role.server.files.xml("assets/config/petFightSkill.xml").children("item")) {
        if (const int next = item.childInt("next"); next != 0 && table.contains(next)) {
            table[next].previous = item.childInt("id");
        }
    }
    return table;
}

// Teaches a pet the skill of a book. A skill without a predecessor needs a free slot and no
// learned skill of its kind; a higher grade needs the grade below it and takes its place. The
// copper is taken in the last condition, so a refusal for any other reason leaves money and book
// alone.
void study(Request& request, const CCMD41050& order) {
    Role& role = request.role;
    Inventory& inventory = role.state<Inventory>();
    ItemStack* book = inventory.find(order.b_skillBook_id);
    SCMDPet* pet = findPet(role, order.a_pet_id);
    const auto table = fightSkillTable(role);
    const int skillId = book != nullptr ? book->typeId - kBookOffset : 0;
    // May be the end of the table, and is only read after the check against it below. A missing
    // book gives skill 0 here but is refused first.
    const auto facts = table.find(skillId);
    if (book == nullptr) {
        request.reply(SCMD41050{2});
    } else if (book->bag != kFightBooks || facts == table.end()) {
        request.reply(SCMD41050{4});
    } else if (pet == nullptr) {
        request.reply(SCMD41050{5});
    } else {
        auto& learned = pet->y2_fightSkillArray;
        const auto has = [&](int id) {
            return std::ranges::any_of(learned,
                                       [id](const SCMDFightSkillItem& s) { return s.a_fightSkillId == id; });
        };
        const auto sameKind = std::ranges::find_if(learned, [&](const SCMDFightSkillItem& s) {
            const auto other = table.find(s.a_fightSkillId);
            return other != table.end() && other->second.kind == facts->second.kind;
        });
        // An upgrade skips the checks for kind and for free slots: the old grade is of the same
        // kind by design and leaves its slot to the new one, so the number of skills does not
        // grow.
        const bool upgrades = facts->second.previous != 0 && has(facts->second.previous);
        if (has(skillId)) {
            request.reply(SCMD41050{9});
        } else if (facts->second.previous != 0 && !upgrades) {
            // The code tells the client which grade is missing: a book of grade 2 gives 13, grade
            // 3 gives 14, and grade 4 or above 15.
            request.reply(SCMD41050{static_cast<std::int8_t>(12 + std::min(facts->second.grade - 1, 3))});
        } else if (!upgrades && sameKind != learned.end()) {
            request.reply(SCMD41050{16});
        } else if (!upgrades && std::ssize(learned) >= kFightSlots) {
            request.reply(SCMD41050{10});
        } else if (!spendCopper(role, kStudyCopper)) {
            request.reply(SCMD41050{12});
        } else {
            if (upgrades) {
                std::erase_if(learned, [&](const SCMDFightSkillItem& s) {
                    return s.a_fightSkillId == facts->second.previous;
                });
            }
            learned.push_back({skillId});
            inventory.lower(*book, 1);
            request.reply(SCMD41050{kDone});
        }
    }
}

// Removes the skill for good, without cost and without a book in return; sealFightSkill is the way
// that keeps it. The number of erased entries tells whether the pet knew the skill.
void forgetFightSkill(Request& request, const CCMD41051& order) {
    SCMDPet* pet = findPet(request.role, order.a_petId);
    if (pet == nullptr) {
        request.reply(SCMD41051{kNoPet});
        return;
    }
    const auto removed = std::erase_if(pet->y2_fightSkillArray, [&order](const SCMDFightSkillItem& s) {
        return s.a_fightSkillId == order.b_skillId;
    });
    request.reply(SCMD41051{removed > 0 ? kDone : 4});
}

// Spends a seal stone to turn a learned skill back into its book. Knowing the skill is checked
// before the stone is taken, so an order for an unknown skill costs nothing.
void sealFightSkill(Request& request, const CCMD41052& order) {
    Role& role = request.role;
    SCMDPet* pet = findPet(role, order.a_petId);
    if (pet == nullptr) {
        request.reply(SCMD41052{kNoPet});
        return;
    }
    auto& learned = pet->y2_fightSkillArray;
    const bool has = std::ranges::any_of(
        learned, [&order](const SCMDFightSkillItem& s) { return s.a_fightSkillId == order.b_skillId; });
    if (!has) {
        request.reply(SCMD41052{4});
    } else if (!takeItems(role, kSealStone)) {
        request.reply(SCMD41052{5});
    } else {
        std::erase_if(learned,
                      [&order](const SCMDFightSkillItem& s) { return s.a_fightSkillId == order.b_skillId; });
        giveBook(role, order.b_skillId);
        request.reply(SCMD41052{kDone});
    }
}

// Goes through the roles online and asks each for the id, so it relies on pet ids being unique
// across roles, which newPet gets from the server's newId.
SCMDPet* findAnyonesPet(GameServer& server, int id) {
    for (Role* owner : server.onlineRoles()) {
        if (SCMDPet* pet = findPet(*owner, id)) {
            return pet;
        }
    }
    return nullptr;
}

void describePet(Request& request, const CCMD41023& query) {
    const SCMDPet* pet = findAnyonesPet(request.server, query.a_petId);
    if (pet == nullptr) {
        // Pets of the rankings are looked up only when no role online owns the id, so a live pet
        // is shown with its present values. Here error 0 means not found and 1 found.
        pet = findRankedPet(query.a_petId);
    }
    if (pet == nullptr) {
        request.reply(SCMD41023{.a_error = 0});
        return;
    }
    request.reply(SCMD41023{.a_error = 1,
                            .b_resourceId = pet->c_typeId,
                            .c_name = pet->d_name,
                            .d_level = pet->f_level,
                            .e_point = pet->j_residualPoints,
                            .f_forza = pet->k_curStrength,
                            .g_wit = pet->l_curWit,
                            .h_agile = pet->m_curAgility,
                            .i_physique = pet->n_curPhysical,
                            .j_aptitude = pet->o1_quality,
                            .l_grow = pet->o2_grow,
                            .m_skillArray = pet->s_skillArray,
                            .n_isChange = pet->y1_ischange,
                            .o_fightSkillArray = pet->y2_fightSkillArray});
}

/// A fighting pet comes along into every scene, a new login's among them, and its owner's card with it.
void bringTheFightingPet(const RoleArrived& news) {
    for (const SCMDPet& pet : ownPets(news.role)) {
        if (pet.p_fight == 1) {
            showFollower(news.role, pet);
        }
    }
}

// Ties each command number to its handler. Handlers registered by type are given the order as a
// second argument, those registered by number take the request alone. Command 41032 is answered as
// done and changes nothing.
const Feature kPets("pets", [](Handlers& handlers) {
    handlers.hear<RoleArrived>(bringTheFightingPet);
    handlers.on<CCMD41001>(summon);
    handlers.on<CCMD41002>(release);
    handlers.on<CCMD41003>(rename);
    handlers.on<CCMD41004>(fight);
    handlers.on<CCMD41005>(raiseQuality);
    handlers.on<CCMD41006>(feed);
    handlers.on<CCMD41007>([](Request& request, const CCMD41007& query) {
        const SCMDPet* pet = findPet(request.role, query.a_id);
        request.reply(pet != nullptr ? oneOf(kDone, *pet) : SCMD41007{.a_aresult = kNoPet});
    });
    handlers.on<CCMD41008>([](Request& request, const CCMD41008&) { sendList(request.role); });
    handlers.on<CCMD41009>(assignPoints);
    handlers.on<CCMD41010>(happiness);
    handlers.on<CCMD41011>(levelUp);
    handlers.on<CCMD41012>(countItem);
    handlers.on<CCMD41013>(wash);
    handlers.on<CCMD41014>(forgetSkill);
    handlers.on<CCMD41015>(raiseGrowth);
    handlers.on<CCMD41016>(train);
    handlers.on<CCMD41017>(stopTraining);
    handlers.on<CCMD41019>(transform);
    handlers.on<CCMD41021>(fuse);
    handlers.on<CCMD41022>(previewFusion);
    handlers.on<CCMD41023>(describePet);
    handlers.on<CCMD41024>(separate);
    handlers.on(41025, sendIdle);
    handlers.on(41026, mergeIdle);
    handlers.on<CCMD41027>(devour);
    handlers.on(41029, sendShopState);
    handlers.on(41030, refreshShop);
    handlers.on<CCMD41031>(separateAll);
    handlers.on<CCMD41032>([](Request& request, const CCMD41032&) { request.reply(SCMD41032{kDone}); });
    handlers.on<CCMD41034>(setAutoLadder);
    handlers.on(41035, sendBatch);
    handlers.on<CCMD41036>(buyBatch);
    handlers.on(41037, sendExperience);
    handlers.on<CCMD41039>(raiseSkill);
    handlers.on(41040, extractIdle);
    handlers.on<CCMD41041>(nextForm);
    handlers.on(41042, sendEgg);
    handlers.on<CCMD41043>(openEgg);
    handlers.on<CCMD41044>(drawAgain);
    handlers.on<CCMD41046>(describeManual);
    handlers.on<CCMD41047>(batchDraw);
    handlers.on<CCMD41048>(redraw);
    handlers.on<CCMD41049>(takeFightSkill);
    handlers.on<CCMD41050>(study);
    handlers.on<CCMD41051>(forgetFightSkill);
    handlers.on<CCMD41052>(sealFightSkill);
});

} // namespace

// Hands out the list itself, not a copy: changes made through it are changes to the role's pets.
// Adding or erasing there makes pointers from findPet invalid.
std::vector<SCMDPet>& ownPets(Role& role) {
    return petsOf(role).pets;
}

// Adds a pet without the shop's checks: no level, price, period or limit of seven, and nothing is
// sent to the client. A type the shop does not sell, such as 24618, starts with skill 24200. The
// reference returned holds until the role's list of pets changes.
SCMDPet& givePet(Role& role, int typeId) {
    const auto* shopPet = std::ranges::find(kShopPets, typeId, &ShopPet::typeId);
    petsOf(role).pets.push_back(
        newPet(role, typeId, shopPet != std::end(kShopPets) ? shopPet->firstSkill : kFirstPetSkill));
    return petsOf(role).pets.back();
}

// The live pool, as with ownPets. Code that adds to it has to keep to the twelve slots itself.
std::vector<SCMDSkillItem>& idleSkills(Role& role) {
    return petsOf(role).idle;
}

} // namespace korivan::standin
