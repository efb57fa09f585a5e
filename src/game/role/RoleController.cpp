/*
 * Registers handlers for the server's numbered role messages and writes what they carry into the
 * own role and its `PlayerInfoVo`, whose setters tell the rest of the game. Change flags are only
 * passed on to `UpdateManager`. Buffs go to the bar in `ButtomController`, either from the
 * server's lists or from icons that other features add through the public methods, which build the
 * same kind of record locally.
 */
#include "game/role/RoleController.hpp"

#include "base/number.hpp"
#include "core/UpdateManager.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "ui/events.hpp"

namespace korivan {

namespace {

// These numbers arrive in messages, and the entries without one count up from the entry before. A
// new entry in the middle would shift the meaning of those after it; the same holds for `Score`.
enum ChangeFlag { kRoleChanged = 1, kBagChanged, kSkillsChanged, kQuestsChanged, kDurabilityChanged };
enum Currency { kGold = 1, kCopper = 2, kShopPoints = 5 };
enum CurrencyOperation { kAdd = 1, kSubtract = 2 };
enum Score { kArenaScore = 1, kHonour, kBoundCopper, kCultivation, kSpirit };

constexpr Point kBuffBarPlace{10, 110};
constexpr Point kResizedBuffBarPlace{90, 90};

// Looks the record up on each call, so a replaced `roleInfo` is picked up. It is dereferenced
// unchecked and must exist before a handler runs.
PlayerInfoVo& ownNumbers() {
    return *RoleManager::getInstance().roleInfo;
}

} // namespace

void RoleController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(13002, this, &RoleController::onExperience);
    socket.addCmdListener(13003, this, &RoleController::onLevelUp);
    socket.addCmdListener(13005, this, &RoleController::onChangeFlag);
    socket.addCmdListener(13006, this, &RoleController::onSpirit);
    socket.addCmdListener(13013, this, &RoleController::onSkillBuffs);
    // Item buffs come under their own number but share the record type of the skill buffs.
    socket.addCmdListener(13014, this, &RoleController::onItemBuffs);
    socket.addCmdListener(13017, this, &RoleController::onCurrencyChange);
    socket.addCmdListener(13018, this, &RoleController::onScores);

    ButtomController::placeBuffBar(kBuffBarPlace);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this,
                                [] { ButtomController::placeBuffBar(kResizedBuffBarPlace); });
}

void RoleController::onExperience(const SCMD13002& reply) {
    ownNumbers().setExp(reply.a_exp);
    // Spirit arrives here in a form that needs parsing, whereas the other messages pass it to the
    // setter directly.
    ownNumbers().setLingli(parseSpiritPower(reply.b_spirit));
}

void RoleController::onLevelUp(const SCMD13003& reply) {
    PlayerBaseVo& role = ownRole();
    // The message has one health and one mana figure, each used as both maximum and current value,
    // so a level-up refills both. The maximums are set before the values they bound.
    role.setMaxHp(reply.a_hp);
    role.setMaxMp(reply.b_mp);
    role.setHp(reply.a_hp);
    role.setMp(reply.b_mp);
    role.setLev(reply.c_lev);
    // The limit goes first, so that the HUD can tell the gain across the level-up.
    ownNumbers().setExpLim(reply.e_exp_lim);
    ownNumbers().setExp(reply.d_exp);
    ownNumbers().setLingli(reply.f_spirit);
    dispatcher.dispatchEvent(
        EventName::MESSAGE,
        {.content = fmt::format("<font color='#FFE100'>恭喜您升级到{}级！</font>", reply.c_lev)});
    dispatcher.dispatchEvent(EventName::ROLE_UP_LEVEL);
}

void RoleController::onChangeFlag(const SCMD13005& reply) {
    UpdateManager& updates = UpdateManager::getInstance();
    switch (reply.a_result) {
    case kRoleChanged: updates.setPlayerChanged(true); break;
    case kBagChanged: updates.setBackPackChanged(true); break;
    case kSkillsChanged: updates.setSkillChanged(true); break;
    case kQuestsChanged: updates.setTaskChanged(true); break;
    case kDurabilityChanged: updates.setAttritionChanged(true); break;
    default: break;
    }
}

void RoleController::onSpirit(const SCMD13006& reply) {
    ownNumbers().setLingli(reply.a_lingli);
}

void RoleController::onCurrencyChange(const SCMD13017& reply) {
    // An unknown operation is dropped here, before its amount could be taken for a subtraction.
    if (reply.b_add != kAdd && reply.b_add != kSubtract) {
        return;
    }
    const double amount = reply.c_value;
    // The message carries a difference, not a balance: 500 copper with operation 2 and a value of
    // 120 gives 380. The sum is formed as a double and then converted for the setter.
    const double gain = reply.b_add == kAdd ? amount : -amount;
    PlayerInfoVo& numbers = ownNumbers();
    switch (reply.a_type) {
    case kGold: numbers.setGlod(number::toInt(numbers.glod() + gain)); break;
    case kCopper: numbers.setCopper(number::toInt(numbers.copper() + gain)); break;
    case kShopPoints: numbers.setJifen(number::toInt(numbers.jifen() + gain)); break;
    default: break;
    }
}

// Unlike the currency message, these values replace the stored ones. Bound copper is updated here,
// and unknown keys are skipped without stopping the rest of the list.
void RoleController::onScores(const SCMD13018& reply) {
    PlayerInfoVo& numbers = ownNumbers();
    for (const ValueNode& score : reply.a_list) {
        switch (score.a_key) {
        case kArenaScore: numbers.setJingjiScore(score.b_value); break;
        case kHonour: numbers.setRongyu(score.b_value); break;
        case kBoundCopper: numbers.setLockCopper(score.b_value); break;
        case kCultivation: numbers.setXiuwei(score.b_value); break;
        case kSpirit: numbers.setLingli(score.b_value); break;
        default: break;
        }
    }
}

void RoleController::onSkillBuffs(const SCMD13013& reply) {
    ButtomController::builderSkills(reply.list);
}

void RoleController::onItemBuffs(const SCMD13013& reply) {
    ButtomController::builderGoods(reply.list);
}

// At most one mount icon is tracked. Changing from type 7 to type 9 removes 7, remembers 9 and
// shows it; a following 0 removes 9 and adds nothing.
void RoleController::addBuffItem(int mountType, int /*level*/, bool isMount) {
    if (!isMount) {
        return;
    }
    if (mountOnBar_ != 0) {
        removeItemBuff(mountOnBar_);
    }
    mountOnBar_ = mountType;
    if (mountType != 0) {
        showItemBuff(mountType, 0);
    }
}

void RoleController::addIntimacyBuff(int id, int level) {
    if (level > 0) {
        showItemBuff(id, level);
    } else {
        removeItemBuff(id);
    }
}

void RoleController::addSiegeHostBuff(int id, int flag) {
    if (flag == 1) {
        showItemBuff(id, 0);
    } else {
        removeItemBuff(id);
    }
}

// Wraps a single buff in a list and hands it to the server message's own handler, so both kinds of
// icon take the same path to the bar.
void RoleController::showItemBuff(int id, int level) {
    onItemBuffs({.list = {{.a_id = id, .b_level = level}}});
}

void RoleController::removeItemBuff(int id) {
    ButtomController::removeGoodsBuff(id);
}

} // namespace korivan
