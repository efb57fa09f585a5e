/// The code tables that quests and NPC dialogs share.
#pragma once

#include <algorithm>
#include <array>

namespace korivan {

/// The list that a quest came in: `TaskVO::bigType`.
namespace QuestList {
inline constexpr int kNotSet = -1;
inline constexpr int kReceived = 0;
inline constexpr int kAcceptable = 1;
} // namespace QuestList

/// `TaskVO::type`.
namespace QuestType {
inline constexpr int kMain = 0;
inline constexpr int kBranch = 1;
inline constexpr int kDaily = 2;
inline constexpr int kGuild = 3;
inline constexpr int kNovice = 4;
inline constexpr int kLoop = 5;
inline constexpr int kHire = 6;
} // namespace QuestType

/// The values of `TaskVO::smallType` that have a rule of their own.
namespace QuestSmallType {
inline constexpr int kHunt = 1;
inline constexpr int kEscort = 3;
inline constexpr int kTradeRun = 4;
inline constexpr int kCultivation = 5;
inline constexpr int kDungeon = 6;
inline constexpr int kGather = 9;
inline constexpr int kCapture = 10;
inline constexpr int kBattlefield = 12;
inline constexpr int kOtherEscort = 15;
/// The small types whose targets are monsters for auto-fight.
inline constexpr std::array kAgainstMonsters{kHunt, 2, kCultivation, 21, 22};
} // namespace QuestSmallType

/// What a target asks for: `TaskTipVO::type`.
namespace QuestTarget {
inline constexpr int kTalk = 0; ///< As 1 and 3: `id` is the NPC's type.
inline constexpr int kTalkSecondForm = 1;
inline constexpr int kKill = 2; ///< `id` is the monster's type; extra values: a tile, optionally.
inline constexpr int kTalkThirdForm = 3;
inline constexpr int kCollectByKills = 4; ///< As 5 and 21, extra values: monster id, monster name, x, y.
inline constexpr int kCollectDrops = 5;
inline constexpr int kEquipItem = 6;
inline constexpr int kBuyFromNpc = 7; ///< As 28, extra values: NPC type id, NPC name.
inline constexpr int kLearnFromItem = 8;
inline constexpr int kChooseCamp = 11;
inline constexpr int kUseItem = 12;
inline constexpr int kSendPetToFight = 13;
inline constexpr int kAddFriend = 14;
inline constexpr int kJoinGuild = 15;
inline constexpr int kFindMentor = 16;
inline constexpr int kFuseWeapon = 17;
inline constexpr int kRideMount = 18;
inline constexpr int kBuyInMall = 20;
inline constexpr int kCaptureOrGather = 21;
inline constexpr int kEnterBattlefield = 24;
inline constexpr int kReachLevel = 26; ///< `id` is the level.
inline constexpr int kBattlefieldKills = 27;
inline constexpr int kBuyFromNpcSecondForm = 28;
inline constexpr int kKillAnyOfLevel = 29; ///< `id` is the level.
inline constexpr int kFightGuildWar = 30;
inline constexpr int kStartCoupleJourney = 31;
inline constexpr int kOpenManor = 32;
inline constexpr int kKillOtherCamps = 33;
inline constexpr int kEnchant = 35;
inline constexpr int kGuildBlessing = 36;
inline constexpr int kStrengthen = 37;
inline constexpr int kTreasureHunt = 38;
inline constexpr int kOpenWarehouse = 39;
inline constexpr int kUsePetTalentBook = 40;
inline constexpr int kUpgradePetSkill = 41;
inline constexpr int kDigTreasure = 42;
inline constexpr int kFinishCoupleQuest = 43;
inline constexpr int kGiveRoses = 44;
inline constexpr int kHotSpringWithPartner = 45;
inline constexpr int kClearTangHunt = 46;
inline constexpr int kUpgradePassiveSkill = 47;
inline constexpr int kSendMountToFight = 48;
inline constexpr int kChangeMountLooks = 49;
inline constexpr int kKillInTangHunt = 50;
inline constexpr int kChallengeInArena = 51;
inline constexpr int kPlaySoloStory = 52;
inline constexpr int kChallengeMount = 53;
inline constexpr int kExpressLove = 54;
inline constexpr int kBeastFights = 55;
inline constexpr int kArenaFights = 56;
inline constexpr int kUsePeaches = 57;
inline constexpr int kStayOnline = 58;
inline constexpr int kReachDailyActivity = 59;
inline constexpr int kBuyAnythingInMall = 60;
} // namespace QuestTarget

/// The mark over an NPC's head. A mark is never replaced by a lower one, except by `kNone`.
namespace QuestMarker {
inline constexpr int kNone = 1;
inline constexpr int kUnfinished = 20;
inline constexpr int kAcceptable = 40;
inline constexpr int kReadyToHandIn = 60;
} // namespace QuestMarker

/// The first value of an `event:` link in a target's text. No kind has the value 3.
namespace TaskType {
inline constexpr int TYPE1 = 0; ///< A scene.
inline constexpr int TYPE2 = 1; ///< An NPC.
inline constexpr int TYPE3 = 2; ///< A monster.
inline constexpr int TYPE4 = 4;
inline constexpr int TYPE5 = 5;
inline constexpr int TYPE6 = 6;
inline constexpr int TYPE7 = 7;
inline constexpr int TYPE8 = 8;
inline constexpr int TYPE9 = 9;
inline constexpr int TYPE10 = 10;
inline constexpr int TYPE11 = 11;
inline constexpr int TYPE12 = 12;
inline constexpr int TYPE13 = 13;
inline constexpr int TYPE14 = 14;
inline constexpr int TYPE15 = 15;
inline constexpr int TYPE16 = 16;
inline constexpr int TYPE17 = 17;
inline constexpr int TYPE18 = 18;
inline constexpr int TYPE19 = 19;
inline constexpr int TYPE20 = 20;
inline constexpr int TYPE21 = 21;
inline constexpr int TYPE22 = 22;
inline constexpr int TYPE23 = 23;
inline constexpr int TYPE24 = 24;
inline constexpr int TYPE25 = 25;
inline constexpr int TYPE26 = 26;
inline constexpr int TYPE27 = 27;
inline constexpr int TYPE28 = 28;
inline constexpr int TYPE29 = 29;
inline constexpr int TYPE30 = 30;
inline constexpr int TYPE31 = 31;
inline constexpr int TYPE32 = 32;
inline constexpr int TYPE33 = 33;
inline constexpr int TYPE34 = 34;
/// An item type, whose tooltip is shown.
inline constexpr int kItemTipLink = 40103;
} // namespace TaskType

/// The scene id that stands for the main city of the player's camp.
inline constexpr int kCampCitySceneId = -100;

/// It is done, and handed in, in the guild blessing window and not at an NPC.
inline constexpr int kGuildBlessingQuest = 83150;
/// It asks for a purchase in the mall, and so may stay received for long.
inline constexpr int kPurpleWeaponQuest = 40103;

constexpr bool isEscortQuest(int questId) {
    constexpr std::array kEscortQuests{61008, 61012, 61013, 61014, 61038, 61039, 61041};
    return std::ranges::find(kEscortQuests, questId) != kEscortQuests.end();
}

} // namespace korivan
