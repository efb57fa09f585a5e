/*
 * Turns changes in a player's stored state into the events and colours that show it. The PK value
 * and the state code pick a plain name colour, which a PK group overrides whenever the colour is
 * read, by comparing this player with the own role. Some setters feed others: the state code
 * drives sitting, sitting can drive cultivation, and the leader field can carry a PK group. Medal
 * counts are collected first and announced together by the last setter.
 */
#include "game/role/PlayerBaseVo.hpp"

#include "game/role/ownRole.hpp"
#include "game/role/records.hpp"

namespace korivan {

namespace {

constexpr int kLargestLeaderFlag = 5;
constexpr int kIgnoredHotspringStat = 10;
constexpr std::uint32_t kVipColor = 0xF8EF38;
constexpr std::uint32_t kBlueSideColor = 0x0098FF;

enum PkGroup {
    kNoGroup = 0,
    kFirstBattleSide = 8,
    kSecondBattleSide = 9,
    kThirdBattleSide = 10,
    kRedSide = 11,
    kBlueSide = 12,
    kSiegeAttacker = 13,
    kSiegeDefender = 14,
    kGuildAgainstGuild = 100
};

bool isBattleSide(int group) {
    return group >= kFirstBattleSide && group <= kThirdBattleSide;
}

// Both ends matter: 90 is still white and 91 yellow, 299 yellow and 300 bayered, 449 bayered and
// 450 red, 599 red and 600 black.
std::uint32_t colorOfPkValue(int evil) {
    if (evil <= 90) {
        return PlayerBaseVo::COLOR_WHITE;
    }
    if (evil < 300) {
        return PlayerBaseVo::COLOR_YELLOW;
    }
    if (evil < 450) {
        return PlayerBaseVo::COLOR_BAYERED;
    }
    return evil < 600 ? PlayerBaseVo::COLOR_RED : PlayerBaseVo::COLOR_BLACK;
}

} // namespace

void PlayerBaseVo::setSex(int value) {
    // Storing the value here leaves `change` with equal old and new values, which keeps the first
    // sex quiet.
    if (sex_ == kSexUnknown) {
        sex_ = value;
    }
    change(sex_, value, SEX_CHANGE);
}

void PlayerBaseVo::setEvil(int value) {
    evil_ = value;
    // A grey name outranks the PK value. The value is still stored, so `setState` can derive the
    // right colour once the state ends.
    if (state_ != kStateGreyName) {
        setNameColor(colorOfPkValue(evil_));
    }
}

void PlayerBaseVo::setState(int value) {
    state_ = value;
    // Any code other than sitting makes the player stand up.
    setIsSit(value == kStateSitting);
    setNameColor(value == kStateGreyName ? COLOR_BLUE : colorOfPkValue(evil_));
}

std::uint32_t PlayerBaseVo::nameColor() const {
    if (pkGroup_ > kNoGroup) {
        nameColor_ = colorInGroup(ownRole());
    }
    return nameColor_;
}

// Battle sides are judged by the viewer's side, guild and siege groups by guild name. A viewer on
// side 8 sees 9 red and 10 blue; one on side 9 sees 8 red and 10 blue.
std::uint32_t PlayerBaseVo::colorInGroup(const PlayerBaseVo& viewer) const {
    const bool sameGroup = pkGroup_ == viewer.pkGroup_;
    if (isBattleSide(pkGroup_)) {
        if (isRole || sameGroup) {
            return COLOR_WHITE;
        }
        if (!isBattleSide(viewer.pkGroup_)) {
            return nameColor_;
        }
        // Of the viewer's two enemies, the one with the lower number is red.
        const int redSide = viewer.pkGroup_ == kFirstBattleSide ? kSecondBattleSide : kFirstBattleSide;
        return pkGroup_ == redSide ? COLOR_RED : COLOR_BLUE;
    }
    switch (pkGroup_) {
    case kRedSide: return sameGroup ? COLOR_WHITE : COLOR_RED;
    case kBlueSide: return sameGroup ? COLOR_WHITE : kBlueSideColor;
    case kSiegeAttacker:
    case kSiegeDefender:
    case kGuildAgainstGuild: return bangName_ == viewer.bangName_ ? COLOR_WHITE : COLOR_RED;
    default: return nameColor_;
    }
}

void PlayerBaseVo::setPKgroup(int value) {
    if (value == kNoGroup || value == kSiegeAttacker || value == kSiegeDefender) {
        setSiegeState(value == kSiegeDefender ? kSiegeShieldShown : kSiegeShieldRemoved);
        // Sent even if the shield state stayed the same, and before the new group is stored.
        dispatchEvent(CHANGE_SIEGE_STATE);
    }
    pkGroup_ = value;
}

void PlayerBaseVo::setIsLeader(int value) {
    // A value of 11 goes to the PK group and leaves `isLeader_` untouched.
    if (value > kLargestLeaderFlag) {
        setPKgroup(value);
        return;
    }
    if (isLeader_ == value) {
        return;
    }
    isLeader_ = value;
    if (value == 1) {
        setPKgroup(kNoGroup);
    }
    dispatchEvent(CHANGE_LEADER);
}

void PlayerBaseVo::setShieldSkillState(bool value) {
    shieldSkillState_ = value;
    dispatchEvent(SHIELD_SKILL_STATE);
}

void PlayerBaseVo::setIsSit(bool value) {
    if (isSit_ == value) {
        return;
    }
    isSit_ = value;
    // Only the own role derives cultivation from sitting, and double cultivation survives both
    // sitting down and standing up.
    if (cultivationState_ != kDoubleCultivation && id == ownRole().id) {
        setCultivationState(value ? kCultivatingAlone : kNotCultivating);
    }
    dispatchEvent(SIT_STATE_CHANGE);
}

void PlayerBaseVo::setHotspringStat(int value) {
    if (value != kIgnoredHotspringStat) {
        change(hotspringStat_, value, SWIMMING_STAGE_CHANGE);
    }
}

void PlayerBaseVo::setCharmTitle(const std::vector<CharmNode>& titles) {
    charmTitle_ = charmTitleIds(titles);
    dispatchEvent(CHARM_TITLE_CHANGE);
}

// The flag gathers changes over several calls: if only medal 1 differs, setting an unchanged medal
// 4 still raises the event.
void PlayerBaseVo::storeMedal(std::size_t index, int value) {
    medalsChanged_ = medalsChanged_ || medals_[index] != value;
    medals_[index] = value;
}

void PlayerBaseVo::setMedalNum4(int value) {
    storeMedal(4, value);
    if (medalsChanged_) {
        medalsChanged_ = false;
        dispatchEvent(MEDAL_CHANGE);
    }
}

std::uint32_t PlayerBaseVo::lagerColor() const {
    switch (realm) {
    case 1: lagerColor_ = COLOR_WA; break;
    case 2: lagerColor_ = COLOR_SHENG; break;
    case 3: lagerColor_ = COLOR_FU; break;
    case kNewcomerRealm: lagerColor_ = COLOR_XING; break;
    default: break;
    }
    return lagerColor_;
}

std::uint32_t PlayerBaseVo::vipColor() const {
    return vipType_ > 0 ? kVipColor : 0;
}

int PlayerBaseVo::attackType() const {
    return career == 3 || career == 4 ? 1 : 0;
}

std::string PlayerBaseVo::realmName() const {
    switch (realm) {
    case 0: return "所有阵营";
    case 1: return "大唐";
    case 2: return "吐蕃";
    case 3: return "突厥\u00A0";
    default: return "";
    }
}

} // namespace korivan
