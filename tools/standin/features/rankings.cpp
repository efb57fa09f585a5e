// The ranking lists over a handful of sample players and the online roles, their cards, likes and dislikes.
#include "standin/features/rankings.hpp"

#include "game/items/GoodsBasic.hpp"
#include "game/rankings/records.hpp"
#include "game/role/EquipmentVo.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/guild.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace korivan::standin {
namespace {

// Answers requests for ranking lists, player cards and ratings, largely from a fixed table of
// sample players joined with whoever is online. The table is grown into full records once, on
// first use, and later lookups borrow pointers into that one constant vector. The computed lists
// are gathered, sorted stably in descending order and numbered from 1, while the remaining lists
// are replies written out by hand. A rating changes two states together: the totals of the rated
// player, kept on the server, and the day's rated ids, kept on the rater's role.
struct Sample {
    int id;
    const char* name;
    int career;
    int sex;
    int realm;
    int level;
    const char* guild;
    int vip;
};

// The order matters on ties, because the lists start from this order and sort stably. Careers must
// start at 1, since makeSamples() multiplies career - 1 into the template ids. The pets and the
// handwritten lists below repeat ids, names and levels from here, so a change has to be carried
// over to them by hand.
constexpr Sample kSamples[] = {
    {880001, "剑无痕", 1, 1, 1, 62, "凌霄殿", 3}, {880002, "慕容紫嫣", 3, 2, 2, 58, "凌霄殿", 5},
    {880003, "狂刀", 4, 1, 3, 55, "天涯阁", 0},   {880004, "白衣胜雪", 1, 2, 1, 51, "", 1},
    {880005, "夜听风", 3, 1, 2, 47, "天涯阁", 2},
};

// One worn item that each sample player gets; isOfCareer tells whether the template id shifts with
// the career or is the same for everyone.
struct Piece {
    int slot;
    int typeId;
    bool isOfCareer;
};
constexpr Piece kGear[] = {
    {EquipmentVo::kWeapon, 11006, true},         {EquipmentVo::kClothes, 11141, true},
    {EquipmentVo::kBelt, 11135, true},           {EquipmentVo::kShoes, 11134, true},
    {EquipmentVo::kFirstOrnament, 10203, false}, {EquipmentVo::kFirstRing, 10201, false}};
// The distance between the same piece's templates for neighbouring careers: the weapon 11006 of
// career 1 is 13006 for career 3.
constexpr int kTemplatesACareer = 1000;
// Room for item ids per player. It must stay above every slot number in kGear, or the ids of
// neighbouring players could collide.
constexpr int kItemIdsAPlayer = 100;
// Integer division drops the remainder, so level 62 gives strengthening 12 and level 47 gives 9.
constexpr int kLevelsAStrengthening = 5;
constexpr int kListLength = 100;

// The kinds of personal list and what each ranks by.
constexpr int kByLevel = 1;
constexpr int kByWealth = 2;
constexpr int kByHonour = 3;
constexpr int kWeapons = 1;

// Rating.
constexpr int kLike = 2;
// The results of rate(), sent to the client unchanged as the answer's code.
constexpr int kRated = 1;
constexpr int kTooLow = 2;
constexpr int kAlreadyRated = 3;
constexpr int kNoRatingsLeft = 4;
constexpr int kSelf = 5;
constexpr int kFailed = 6;
constexpr int kRatingLevel = 30;
// Counts different players rated, since a second rating of the same player on one day is refused.
constexpr int kRatingsADay = 10;
// 86,400,000 milliseconds; dividing the server's clock by it gives the day number that
// Ratings::day holds.
constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

// Builds each player from a first record, so that whatever growOneLevel() changes on the way up is
// in the record too. Wealth and honour are derived from the level to give the lists distinct
// values: level 62 yields 62 * 12345 = 765390 copper and 62 * 37 = 2294 honour.
std::vector<RankedSample> makeSamples() {
    std::vector<RankedSample> samples;
    for (const Sample& sample : kSamples) {
        RankedSample made{firstRecordOf(sample.id, {sample.name, sample.career, sample.sex, sample.realm})};
        // Ends only because each growOneLevel() raises j_level; a sample level beyond what that
        // function can reach would loop forever.
        while (made.record.j_level < sample.level) {
            growOneLevel(made.record);
        }
        made.record.y0_bangName = sample.guild;
        made.record.zp1_vipLevel = sample.vip;
        made.record.z3_tong = sample.level * 12'345;
        made.record.zg_rongyu = sample.level * 37;
        for (const Piece& piece : kGear) {
            // The id joins player and slot, so player 880001 owns the ids from 88000100 upwards.
            // The cell is the slot itself, which is what sendItemList() searches by.
            made.items.push_back(
                {.id = sample.id * kItemIdsAPlayer + piece.slot,
                 .typeId = piece.typeId + (piece.isOfCareer ? (sample.career - 1) * kTemplatesACareer : 0),
                 .bag = BagId::kWorn,
                 .cell = piece.slot,
                 .bind = BindState::kBound,
                 .strengthen = sample.level / kLevelsAStrengthening});
        }
        samples.push_back(std::move(made));
    }
    return samples;
}

// Built on the first call and constant from then on. Pointers to its elements therefore stay valid
// for the rest of the run, which findRankedSample() and everyone() rely on.
const std::vector<RankedSample>& samples() {
    static const std::vector<RankedSample> made = makeSamples();
    return made;
}

/// The samples and the online roles, as records.
std::vector<const SCMD13001*> everyone(GameServer& server) {
    // The pointers are borrowed. Those to online roles lead into live records, so the vector
    // should serve the current request only and not be stored.
    std::vector<const SCMD13001*> players;
    for (const RankedSample& sample : samples()) {
        players.push_back(&sample.record);
    }
    for (const Role* role : server.onlineRoles()) {
        players.push_back(&role->record);
    }
    return players;
}

// The number that a personal list both sorts by and shows. Any kind other than 1, 2 or 3 falls
// through to the total fight value, so an unknown kind still gives a list.
int valueOf(const SCMD13001& record, int kind) {
    switch (kind) {
    case kByLevel: return record.j_level;
    case kByWealth: return record.z3_tong;
    case kByHonour: return record.zg_rongyu;
    default: return totalFightValue(record.zz1_fightingValueArr);
    }
}

void sendPersonalList(Request& request, const CCMD22001& query) {
    std::vector<const SCMD13001*> players = everyone(request.server);
    // A zero in the query means no filter on that field; the others must all match for a player to
    // stay.
    std::erase_if(players, [&](const SCMD13001* p) {
        return (query.a_horde != 0 && p->z0_zhenying != query.a_horde) ||
               (query.b_career != 0 && p->m_career != query.b_career) ||
               (query.c_sex != 0 && p->i_sex != query.c_sex);
    });
    // With std::greater the highest value comes first. Being stable, the sort leaves equal players
    // in the order of everyone(), samples before online roles.
    std::ranges::stable_sort(players, std::greater{},
                             [&](const SCMD13001* p) { return valueOf(*p, query.d_rankType); });
    SCMD22001 reply;
    for (const SCMD13001* p : players) {
        // Checked before adding, so the reply holds at most 100 rows; with fewer players the loop
        // simply runs out.
        if (reply.a_arr.size() == kListLength) {
            break;
        }
        // The size is read before the row goes in, so the first row gets rank 1. Equal values
        // still get successive ranks.
        reply.a_arr.push_back({.a_rank = static_cast<int>(reply.a_arr.size()) + 1,
                               .b_roleId = p->d_id,
                               .c_roleName = p->n_name,
                               .d_vip = p->zp1_vipLevel,
                               .e_sex = p->i_sex,
                               .f_horde = p->z0_zhenying,
                               .g_career = p->m_career,
                               .h_guild = p->y0_bangName,
                               .i_rankValue = valueOf(*p, query.d_rankType)});
    }
    request.reply(reply);
}

/// The samples' weapons or clothes, by strengthening and template.
void sendItemList(Request& request, const CCMD22002& query) {
    // Any type other than kWeapons is answered with clothes.
    const int slot = query.a_type == kWeapons ? EquipmentVo::kWeapon : EquipmentVo::kClothes;
    SCMD22002 reply;
    for (const RankedSample& sample : samples()) {
        for (const ItemStack& item : sample.items) {
            if (item.cell == slot) {
                const Ref<GoodsBasic> basic = request.server.files.goods(item.typeId);
                // An item whose template is not found stays in the list with an empty name. The
                // score weighs the owner's level and the strengthening: level 62 with
                // strengthening 12 gives 62 * 40 + 12 * 25 = 2780.
                reply.a_arr.push_back({.b_goodsId = item.id,
                                       .c_goodsName = basic ? basic->goods_name : std::string(),
                                       .d_roleId = sample.record.d_id,
                                       .e_goodsOwner = sample.record.n_name,
                                       .f_horde = sample.record.z0_zhenying,
                                       .g_guild = sample.record.y0_bangName,
                                       .h_score = sample.record.j_level * 40 + item.strengthen * 25});
            }
        }
    }
    std::ranges::stable_sort(reply.a_arr, std::greater{}, &SCMDetail2202::h_score);
    // Ranks can be given only now, because the rows were added in sample order and the sort has
    // just moved them.
    for (std::size_t i = 0; i < reply.a_arr.size(); ++i) {
        reply.a_arr[i].a_rank = static_cast<int>(i) + 1;
    }
    request.reply(reply);
}

/// Every guild, the players' and the sample world's, by level and then by funds.
void sendGuildList(Request& request, const CCMD22003&) {
    SCMD22003 reply;
    for (const auto& [id, guild] : guildsOf(request.server).guilds) {
        // The chief may not be found, in which case the row goes out with an empty master's name.
        const Role* chief = request.server.findRole(guild.chiefId());
        reply.a_arr.push_back({.b_guildId = guild.id,
                               .c_guildName = guild.name,
                               .d_guildMoney = guild.money,
                               .e_guildMaster = chief == nullptr ? "" : chief->name(),
                               .f_horde = static_cast<Int8>(guild.realm),
                               .g_num = static_cast<Int16>(guild.members.size()),
                               .h_level = guild.level});
    }
    for (const WorldGuild& guild : worldGuilds()) {
        reply.a_arr.push_back({.b_guildId = guild.id,
                               .c_guildName = guild.name,
                               .d_guildMoney = guild.money,
                               .e_guildMaster = guild.chief,
                               .f_horde = static_cast<Int8>(guild.realm),
                               .g_num = static_cast<Int16>(guild.members),
                               .h_level = guild.level});
    }
    std::ranges::stable_sort(reply.a_arr, [](const s22::SCMDGuildInfo& one, const s22::SCMDGuildInfo& other) {
        // Pairs compare by their first member and look at the second only when the first are
        // equal: a level 5 guild with no funds stands above a level 4 guild with any amount. On a
        // full tie the players' guilds precede the sample world's, as they were added first.
        return std::pair{one.h_level, one.d_guildMoney} > std::pair{other.h_level, other.d_guildMoney};
    });
    for (std::size_t i = 0; i < reply.a_arr.size(); ++i) {
        reply.a_arr[i].a_rank = static_cast<Int16>(i + 1);
    }
    request.reply(reply);
}

/// The goddesses of the sample players, whom the list ranks by grade.
struct SamplePet {
    int id;
    const char* name;
    int typeId;
    int owner;
    int level;
    int quality;
    int grow;
    int grade;
    int skill;
};
// Each owner must be an id of kSamples; sendPetList() leaves the owner's name empty and the VIP
// level at 0 for any other.
constexpr SamplePet kSamplePets[] = {{9101, "霓裳", 24602, 880002, 60, 68, 52, 8, 24200},
                                     {9102, "青鸾", 24605, 880001, 58, 72, 55, 9, 24203},
                                     {9103, "素心", 24600, 880005, 47, 51, 40, 6, 24202}};

// Turns the short rows into full pet records for findRankedPet(). The current attributes follow
// from the level: level 60 gives strength and physical 180, wit and agility 120. The grade is not
// copied, which is why sendPetList() sorts the short rows instead.
std::vector<SCMDPet> makeSamplePets() {
    std::vector<SCMDPet> pets;
    for (const SamplePet& sample : kSamplePets) {
        pets.push_back({.a_id = sample.id,
                        .b_player_id = sample.owner,
                        .c_typeId = sample.typeId,
                        .d_name = sample.name,
                        .f_level = sample.level,
                        .k_curStrength = sample.level * 3,
                        .l_curWit = sample.level * 2,
                        .m_curAgility = sample.level * 2,
                        .n_curPhysical = sample.level * 3,
                        .o1_quality = sample.quality,
                        .o2_grow = sample.grow,
                        .p_fight = 1,
                        .s_skillArray = {{.a_id = sample.skill, .b_skillLevel = 1, .c_skillLadder = 2}}});
    }
    return pets;
}

// Built once and never changed, so the pointers that findRankedPet() hands out stay valid.
const std::vector<SCMDPet>& samplePets() {
    static const std::vector<SCMDPet> made = makeSamplePets();
    return made;
}

/// Best grade first, each row with its place in that order.
void sendPetList(Request& request, const CCMD22004&) {
    std::vector<const SamplePet*> ranked;
    for (const SamplePet& sample : kSamplePets) {
        ranked.push_back(&sample);
    }
    // Sorts pointers because the table itself is constant. With grades 8, 9 and 6 the order
    // becomes 9102, 9101, 9103.
    std::ranges::stable_sort(ranked, std::greater{}, &SamplePet::grade);
    SCMD22004 reply;
    for (const SamplePet* pet : ranked) {
        const RankedSample* owner = findRankedSample(pet->owner);
        reply.a_array.push_back({.a_rank = static_cast<int>(reply.a_array.size()) + 1,
                                 .b_petId = pet->id,
                                 .c_petName = pet->name,
                                 .d_roleId = pet->owner,
                                 .e_roleName = owner != nullptr ? owner->record.n_name : std::string(),
                                 .f_vip = owner != nullptr ? int{owner->record.zp1_vipLevel} : 0,
                                 .g_petLevel = pet->level,
                                 .h_petIQ = pet->quality,
                                 .i_petGrowUp = pet->grow,
                                 .j_petGrade = pet->grade});
    }
    request.reply(reply);
}

SCMD22005 layerLords() {
    return {{{1'394'150'400, 30, "剑无痕"},
             {1'394'150'400, 30, "慕容紫嫣"},
             {1'394'064'000, 24, "狂刀"},
             {1'393'977'600, 10, "白衣胜雪"}}};
}

// Registers the lists whose rows are constant. The values are positional, so they depend on the
// field order of the reply records, and where a row opens with its rank, that number must be kept
// in step with the row's place by hand.
void sendRemainingLists(Handlers& handlers) {
    handlers.on(22005, [](Request& request) { request.reply(layerLords()); });
    handlers.on(22012, [](Request& request) {
        request.reply(SCMD22012{{{1'394'150'400, 20, "夜听风"}, {1'394'150'400, 8, "剑无痕"}}});
    });
    handlers.on(22006, [](Request& request) {
        request.reply(SCMD22006{{{1, "凌霄殿", 5, 12'800, 2'300}, {2, "天涯阁", 4, 9'600, 1'900}}});
    });
    handlers.on(22007, [](Request& request) {
        request.reply(SCMD22007{{{"狂刀", 4, 55, 32, 10, 3, 5, 880},
                                 {"剑无痕", 1, 62, 41, 7, 2, 4, 880},
                                 {"夜听风", 3, 47, 12, 15, 1, 2, 320}}});
    });
    handlers.on(22008, [](Request& request) {
        request.reply(SCMD22008{{{"剑无痕", 3, 1, 1, "凌霄殿", 30, 4'500, 120},
                                 {"白衣胜雪", 1, 1, 1, "undefined", 24, 3'300, 80}}});
    });
    handlers.on(22009, [](Request& request) {
        request.reply(SCMD22009{{{"凌霄殿一队", 36, 9'800, 300}, {"天涯阁精英", 28, 7'100, 210}}});
    });
    handlers.on(22010, [](Request& request) {
        request.reply(SCMD22010{{{1, 880002, "慕容紫嫣", 5, 3, 2, "凌霄殿", 28036, 5'200},
                                 {2, 880001, "剑无痕", 3, 1, 1, "凌霄殿", 28035, 4'100}}});
    });
    handlers.on(22011, [](Request& request) {
        request.reply(SCMD22011{
            {{1, 880001, "剑无痕", 3, 1, 1, "凌霄殿", 1'260}, {2, 880003, "狂刀", 0, 4, 3, "天涯阁", 990}}});
    });
    handlers.on(22013, [](Request& request) {
        request.reply(SCMD22013{{{"剑无痕", 1, 1, 62, 1, 5, 380}, {"狂刀", 3, 4, 55, 2, 4, 310}}});
    });
    handlers.on<CCMD22014>([](Request& request, const CCMD22014& query) {
        // Type 1 shows the base values 7 and 5; any other type shows six times as much, 42 and 30.
        const int scale = query.a_type == 1 ? 1 : 6;
        request.reply(SCMD22014{{{1, "剑无痕", 1, 1, 62, 7 * scale}, {2, "狂刀", 3, 4, 55, 5 * scale}}});
    });
    handlers.on(22016, [](Request& request) {
        request.reply(SCMD22016{{{1, 880001, "剑无痕", 3, "青冥剑", 4, 6'800, 3},
                                 {2, 880002, "慕容紫嫣", 2, "碧落环", 3, 5'900, 5}}});
    });
    handlers.on(22017, [](Request& request) {
        request.reply(SCMD22017{{{1, 880002, "慕容紫嫣", 8801, "踏雪", 40, 4, 5, 3'900, 5},
                                 {2, 880004, "白衣胜雪", 8802, "赤焰", 32, 3, 4, 2'800, 1}}});
    });
}

// Looks among the samples first, so a sample wins should a role have the same id. Null means that
// neither knows the id, and callers must check for it.
const SCMD13001* findAnyone(GameServer& server, int id) {
    if (const RankedSample* sample = findRankedSample(id)) {
        return &sample->record;
    }
    const Role* const role = server.findRole(id);
    return role != nullptr ? &role->record : nullptr;
}

void sendCard(Request& request, const CCMD13029& query) {
    const SCMD13001* const p = findAnyone(request.server, query.a_roleId);
    if (p == nullptr) {
        // An unknown id still gets an answer, carrying only the id asked for and defaults
        // elsewhere, so the request does not go without a reply.
        request.reply(SCMD13029{.a_roleId = query.a_roleId});
        return;
    }
    request.reply(SCMD13029{.a_roleId = p->d_id,
                            .b_roleName = p->n_name,
                            .c_zhenying = p->z0_zhenying,
                            .d_sex = p->i_sex,
                            .e_level = p->j_level,
                            .f_job = p->m_career,
                            .j_vipLev = p->zp1_vipLevel,
                            .k_horseId = p->za1_horseId,
                            .l_horseTypeId = p->za0_horseTypeID});
}

/// A player's likes and dislikes, and how often each rater liked.
struct Esteem {
    int loved = 0;
    int fackd = 0;
    std::map<int, int> likesBy;
};
// The esteem of all rated players by player id, held as one state of the server and so shared by
// every role's requests.
struct Esteems {
    std::map<int, Esteem> of;
};
/// What a role has rated on the current day.
struct Ratings {
    // No real day number is -1, so the first rating always starts a fresh day.
    std::int64_t day = -1;
    std::set<int> rated;
};

void sendCounts(Request& request, const CCMD44000& query) {
    const Esteem& esteem = request.server.state<Esteems>().of[query.a_playId];
    SCMD44000 reply{.a_loved = esteem.loved, .b_fackd = esteem.fackd};
    // Finds the rater with the most likes for this player. On a tie the first maximum wins, which
    // in an ordered map is the lowest role id. Without any likes the result is end() and the fan
    // fields keep their defaults.
    const auto fan = std::ranges::max_element(esteem.likesBy, {}, &std::pair<const int, int>::second);
    if (fan != esteem.likesBy.end()) {
        if (const SCMD13001* const p = findAnyone(request.server, fan->first)) {
            reply.c_fansName = p->n_name;
            reply.e_fansId = p->d_id;
            reply.f_fansLev = p->j_level;
            reply.g_fansCareer = p->m_career;
            reply.h_fansSex = p->i_sex;
        }
    }
    Ratings& ratings = request.role.state<Ratings>();
    reply.d_currSpCount = kRatingsADay - static_cast<int>(ratings.rated.size());
    request.reply(reply);
}

// Checks everything before changing anything, so a refused rating alters neither the totals nor
// the day's set. The order decides which reason the player sees: with ten ratings used, rating one
// of those ten again gives kAlreadyRated, not kNoRatingsLeft.
int rate(Request& request, const CCMD44001& rating) {
    Ratings& ratings = request.role.state<Ratings>();
    const std::int64_t today = request.server.now() / kDayMs;
    if (ratings.day != today) {
        // Assigning a new value also empties the rated set, which is what gives back the day's
        // ratings.
        ratings = {.day = today};
    }
    if (rating.a_playId == request.role.id()) {
        return kSelf;
    }
    if (request.role.level() < kRatingLevel) {
        return kTooLow;
    }
    // Keeps ids that belong to nobody from using up one of the day's ratings or gaining an entry
    // in Esteems here.
    if (findAnyone(request.server, rating.a_playId) == nullptr) {
        return kFailed;
    }
    if (ratings.rated.contains(rating.a_playId)) {
        return kAlreadyRated;
    }
    if (static_cast<int>(ratings.rated.size()) >= kRatingsADay) {
        return kNoRatingsLeft;
    }
    ratings.rated.insert(rating.a_playId);
    Esteem& esteem = request.server.state<Esteems>().of[rating.a_playId];
    // Any type other than kLike counts as a dislike.
    if (rating.b_type == kLike) {
        ++esteem.loved;
        ++esteem.likesBy[request.role.id()];
    } else {
        ++esteem.fackd;
    }
    return kRated;
}

const Feature kRankings("rankings", [](Handlers& handlers) {
    handlers.on<CCMD22001>(sendPersonalList);
    handlers.on<CCMD22002>(sendItemList);
    handlers.on<CCMD22003>(sendGuildList);
    handlers.on<CCMD22004>(sendPetList);
    sendRemainingLists(handlers);
    handlers.on<CCMD13029>(sendCard);
    handlers.on<CCMD44000>(sendCounts);
    // rate() only returns a code, so the reply is wrapped around it here; the other handlers send
    // their own.
    handlers.on<CCMD44001>(
        [](Request& request, const CCMD44001& rating) { request.reply(SCMD44001{rate(request, rating)}); });
});

} // namespace

// The returned pointer leads into the constant vector of samples(), so callers may keep it but
// must not free it.
const RankedSample* findRankedSample(int id) {
    const auto& all = samples();
    const auto found = std::ranges::find(all, id, [](const RankedSample& s) { return s.record.d_id; });
    return found != all.end() ? &*found : nullptr;
}

const SCMDPet* findRankedPet(int id) {
    const auto& all = samplePets();
    const auto found = std::ranges::find_if(all, [id](const SCMDPet& pet) { return pet.a_id == id; });
    return found != all.end() ? &*found : nullptr;
}

} // namespace korivan::standin
