// The settings, the shortcut bar, the PK mode and the buffs.

#include "standin/features/hud.hpp"

#include "game/hud/ShortInfoVo.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/hud/buffs.hpp"
#include "game/hud/records.hpp"
#include "game/skills/SkillAction.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/godEvil.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <map>

namespace korivan::standin {
namespace {

constexpr int kDone = 1;
constexpr int kHealthPotion = 23000;
constexpr int kManaPotion = 23100;
/// As much as one red potion pack holds.
constexpr int kPouchAmount = 50000;
constexpr int kPouchSeconds = 2 * 60 * 60;

constexpr int kPkRefused = 0;
constexpr int kNoGuild = 2;
constexpr int kNoTeam = 3;
constexpr int kNoGuildToAlly = 10;
/// A role that escorts a cart keeps out of the peace mode.
constexpr int kEscortingStaysOut = 5;
constexpr int kHoldingTheSoul = 9;
constexpr int kPeaceWaitSeconds = 60;

// A role that has saved nothing gets 50 for both volumes. The stored value is the message the
// client sent, so loading replies with the same structure that saving took in.
struct Settings {
    CCMD34001 stored{.f_music = 50, .g_soundEffect = 50};
};

// Keyed by slot, so a slot holds at most one entry and the list goes out in slot order. What is
// missing from the map is an empty slot.
struct Shortcuts {
    struct Entry {
        int kind;
        int id;
    };

    /// The first three slots are left for the first skills.
    std::map<int, Entry> slots{{3, {ShortInfoVo::kItem, kHealthPotion}},
                               {4, {ShortInfoVo::kItem, kManaPotion}},
                               {6, {ShortInfoVo::kAction, SkillAction::kSit}}};
};

struct PkState {
    // In the server's seconds. 0 means no wait, because the time left then comes out at or below
    // zero.
    int peaceAllowedAt = 0;
};

// A pouch is kept here as a buff too, with its level as the amount left in it. Entries that run
// out by time are not removed, so whoever reads the map has to compare endsAt with the clock.
struct GoodsBuffs {
    struct Entry {
        int level;
        /// In the server's seconds; 0 for never.
        int endsAt;
    };

    std::map<int, Entry> byId;
};

void sendShortcuts(Role& role) {
    SCMD13007 list;
    for (const auto& [slot, entry] : role.state<Shortcuts>().slots) {
        list.a_shortCutList.push_back({.a_sit = slot, .b_type = entry.kind, .c_id = entry.id});
    }
    role.push(13007, list);
}

// Sends the complete list, with the time as seconds left rather than as an end. An endless buff
// goes out as 0: with endsAt 0 at second 500, left is -500 and is raised to 0. A timed buff with 0
// left is skipped, or it would look endless.
void sendGoodsBuffs(Role& role) {
    SCMD13013 buffs;
    for (const auto& [id, buff] : role.state<GoodsBuffs>().byId) {
        const int left = buff.endsAt - role.server.seconds();
        if (buff.endsAt == 0 || left > 0) {
            buffs.list.push_back({.a_id = id, .b_level = buff.level, .c_time = std::max(left, 0)});
        }
    }
    role.push(13014, buffs);
}

/// A client asks for its settings when it has loaded, which is also the time for what it never asks for.
void loadSettings(Request& request) {
    request.reply(request.role.state<Settings>().stored);
    sendShortcuts(request.role);
    sendGoodsBuffs(request.role);
}

void saveSettings(Request& request, const CCMD34001& settings) {
    request.role.state<Settings>().stored = settings;
    request.reply(SCMD34001{.a_result = kDone});
}

void setShortcut(Request& request, const CCMD13008& entry) {
    request.role.state<Shortcuts>().slots[entry.a_sit] = {entry.b_type, entry.c_id};
    request.reply(SCMD13008{.a_result = kDone});
}

void clearShortcut(Request& request, const CCMD13009& entry) {
    // Erasing an empty slot does nothing and is still answered as done.
    request.role.state<Shortcuts>().slots.erase(entry.a_sit);
    request.reply(SCMD13009{.a_result = kDone});
}

void swapShortcuts(Request& request, const CCMD13010& pair) {
    auto& slots = request.role.state<Shortcuts>().slots;
    // Both entries are taken out before either is put back, so neither overwrites the other. With
    // one slot empty the swap becomes a move, and with the same slot named twice the second
    // extract finds nothing and the first entry returns to its place.
    auto first = slots.extract(pair.a_sit1);
    auto second = slots.extract(pair.d_sit2);
    if (first) {
        slots[pair.d_sit2] = first.mapped();
    }
    if (second) {
        slots[pair.a_sit1] = second.mapped();
    }
    request.reply(SCMD13010{.a_result = kDone});
}

} // namespace

// Searches upward from slot 0, so the default bar gives out 0, 1 and 2 first. It changes the
// stored bar and sends nothing; the client gets the list when it loads its settings.
bool putOnShortcutBar(Role& role, int kind, int id) {
    auto& slots = role.state<Shortcuts>().slots;
    for (int slot = 0; slot < ShortListManage::kSlotCount; ++slot) {
        if (!slots.contains(slot)) {
            slots[slot] = {kind, id};
            return true;
        }
    }
    return false;
}

namespace {

/// The stand-in has neither guilds nor teams.
int pkModeResult(int mode) {
    switch (mode) {
    case PkMode::kPeace:
    case PkMode::kRealm:
    case PkMode::kAll: return SCMD13012::kChanged;
    case PkMode::kGuild: return kNoGuild;
    case PkMode::kTeam: return kNoTeam;
    case PkMode::kAlliance: return kNoGuildToAlly;
    default: return kPkRefused;
    }
}

// The three checks for peace come before the mode is looked at, and the first that applies decides
// the answer. Refusals send the mode the role still has, so that the client can show it again.
void changePkMode(Request& request, const CCMD13012& wish) {
    Role& role = request.role;
    // A reference into the role's state, so the assignment further down is what starts or clears
    // the wait.
    int& peaceAllowedAt = role.state<PkState>().peaceAllowedAt;
    const int wait = peaceAllowedAt - request.server.seconds();
    if (wish.pkmode == PkMode::kPeace && isEscorting(role)) {
        request.reply(
            SCMD13012{.a_succed = kEscortingStaysOut, .b_pkmode = static_cast<int>(role.record.zb_pkMode)});
        return;
    }
    if (wish.pkmode == PkMode::kPeace && holdsTheSoul(role)) {
        request.reply(
            SCMD13012{.a_succed = kHoldingTheSoul, .b_pkmode = static_cast<int>(role.record.zb_pkMode)});
        return;
    }
    if (wish.pkmode == PkMode::kPeace && wait > 0) {
        // Here b_pkmode carries the seconds still to wait instead of a mode.
        request.reply(SCMD13012{.a_succed = SCMD13012::kMustWait, .b_pkmode = wait});
        return;
    }
    const int result = pkModeResult(wish.pkmode);
    if (result == SCMD13012::kChanged) {
        role.record.zb_pkMode = wish.pkmode;
        // Each accepted mode other than peace starts the wait afresh, even if the role already had
        // it. Realm chosen at second 1000 allows peace from 1060, and a wish for peace at 1020 is
        // answered with 40.
        peaceAllowedAt = wish.pkmode == PkMode::kPeace ? 0 : request.server.seconds() + kPeaceWaitSeconds;
    }
    request.reply(SCMD13012{.a_succed = result, .b_pkmode = static_cast<int>(role.record.zb_pkMode)});
}

const Feature kHud("hud", [](Handlers& handlers) {
    handlers.on(34000, loadSettings);
    handlers.on<CCMD34001>(saveSettings);
    handlers.on<CCMD13008>(setShortcut);
    handlers.on<CCMD13009>(clearShortcut);
    handlers.on<CCMD13010>(swapShortcuts);
    handlers.on<CCMD13012>(changePkMode);
    handlers.on(13014, [](Request& request) { sendGoodsBuffs(request.role); });
    handlers.hear<RoleCreated>([](const RoleCreated& created) {
        // The first pouch has an end, two hours on. Filling it later through fillPouch drops that
        // end.
        grantGoodsBuff(created.role, BuffId::kHealthPouch, kPouchAmount, kPouchSeconds);
    });
});

} // namespace

// Zero or negative seconds are stored as endsAt 0, which is endless. The whole list is sent again,
// not just the new buff.
void grantGoodsBuff(Role& role, int id, int level, int seconds) {
    role.state<GoodsBuffs>().byId[id] = {level, seconds > 0 ? role.server.seconds() + seconds : 0};
    sendGoodsBuffs(role);
}

void endGoodsBuff(Role& role, int id) {
    // The bar takes out an entry that comes with one second left.
    constexpr int kTakenOut = 1;
    // Without an entry under that id nothing is sent, so a caller need not check first.
    if (role.state<GoodsBuffs>().byId.erase(id) > 0) {
        role.push(13014, SCMD13013{{{.a_id = id, .b_level = 0, .c_time = kTakenOut}}});
    }
}

// Adds to what is left, unless the pouch has run out by time; then its old content is lost. 300
// left and 500 added make 800, while an expired 300 gives just 500.
void fillPouch(Role& role, int pouch, int amount) {
    auto& byId = role.state<GoodsBuffs>().byId;
    const auto found = byId.find(pouch);
    const bool holds =
        found != byId.end() && (found->second.endsAt == 0 || found->second.endsAt > role.server.seconds());
    // A pouch that is filled keeps until it is empty.
    byId[pouch] = {(holds ? found->second.level : 0) + amount, 0};
    sendGoodsBuffs(role);
    // The pouch serves at once when the role lacks something, which may empty and end it right
    // after it was filled.
    if (!isInFight(role)) {
        drawFromPouches(role);
    }
}

// Does not look at whether the role is in a fight; the caller has to, as fillPouch does.
void drawFromPouches(Role& role) {
    SCMD13001& record = role.record;
    // A dead role must not be brought back to life by its pouch.
    if (record.e_hp <= 0) {
        return;
    }
    struct Draw {
        int pouch;
        // Refers to the field of the role's record, so adding to it changes the role's health or
        // mana directly.
        int& value;
        int limit;
    };
    const Draw draws[] = {{BuffId::kHealthPouch, record.e_hp, record.f_hp_lim},
                          {BuffId::kManaPouch, record.g_mp, record.h_mp_lim}};
    bool drawn = false;
    for (const Draw& draw : draws) {
        auto& byId = role.state<GoodsBuffs>().byId;
        const auto found = byId.find(draw.pouch);
        if (found == byId.end() || !hasGoodsBuff(role, draw.pouch) || draw.value >= draw.limit) {
            continue;
        }
        // The smaller of lack and content: at 700 of 1000 health, a pouch holding 200 gives all of
        // it, the role stands at 900 and the pouch ends.
        const int amount = std::min(draw.limit - draw.value, found->second.level);
        draw.value += amount;
        found->second.level -= amount;
        drawn = amount > 0 || drawn;
        if (found->second.level <= 0) {
            // This erases the entry that found points to, so found must not be used after it.
            endGoodsBuff(role, draw.pouch);
        }
    }
    // One update for both pouches, after the loop, and none when nothing was drawn.
    if (drawn) {
        sendGoodsBuffs(role);
        sendHealthAndMoney(role);
    }
}

bool hasGoodsBuff(Role& role, int id) {
    const auto& byId = role.state<GoodsBuffs>().byId;
    const auto found = byId.find(id);
    return found != byId.end() && (found->second.endsAt == 0 || found->second.endsAt > role.server.seconds());
}

// Sends the buff without storing it on the role, so hasGoodsBuff and the list sent on loading know
// nothing of it.
void grantSkillBuff(Role& role, int id, int level, int seconds) {
    role.push(13013, SCMD13013{{{.a_id = id, .b_level = level, .c_time = seconds}}});
}

} // namespace korivan::standin
