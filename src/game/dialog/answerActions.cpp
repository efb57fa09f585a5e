/*
 * Carries out answers that open a window, tell a feature or ask the server for something. The
 * answer's type picks a row of one table, and the row's function gets the NPC's type and the
 * answer's first field. Rows that differ only in an event, a command or a number share templates;
 * the others have their own functions, which may check the role or ask the player first. No state
 * is kept here, so whatever else an action needs it reads from the role or the managers when it
 * runs.
 */
#include "game/dialog/answerActions.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/bag/events.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/battlefield/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/dialog/DialogueTypeConst.hpp"
#include "game/dialog/NPCDialogueVo.hpp"
#include "game/dialog/events.hpp"
#include "game/dungeons/events.hpp"
#include "game/festivals/events.hpp"
#include "game/guild/GuildBlessingController.hpp"
#include "game/guild/events.hpp"
#include "game/leisure/records.hpp"
#include "game/map/SceneManager.hpp"
#include "game/marriage/events.hpp"
#include "game/pets/events.hpp"
#include "game/quests/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"
#include "game/teams/events.hpp"
#include "game/wars/GodEvilFightingController.hpp"
#include "game/wars/events.hpp"
#include "game/wars/records.hpp"
#include "game/workshop/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"
#include "ui/windows/confirm.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kEnterScene = 12005;
constexpr int kEnterHotSpring = 12054;
constexpr int kLeaveHotSpring = 12057;
constexpr int kLeaveWedding = 12074;
constexpr int kGodEvilState = 39102;
constexpr int kLeaveGuildScene = 40034;
constexpr int kPropose = 48000;
constexpr int kBookBanquet = 48003;
constexpr int kSendInvitations = 48005;
constexpr int kStartCeremony = 48011;
constexpr int kDivorce = 48019;
constexpr int kCancelWedding = 48020;
constexpr int kMarriageInfo = 48021;

/// The teleport service takes this for the main city of the role's camp.
constexpr int kMainCity = 1;
// Used both as a teleport target and as the scene entered on leaving the pet zone, so a change
// here moves both.
constexpr int kCapital = 300;
constexpr int kPetZone = 705;
constexpr int kBuyPage = 1;
constexpr int kSellPage = 2;
constexpr int kJobberShop = 10105;
constexpr SportShopOpening kBattlefieldShop{.type = 10219, .subType = 1};
// With the next two constants this sorts levels into brackets: 30 to 39 is 0, 40 to 49 is 1, and
// 50 and above is 2.
constexpr int kFirstBattlefieldLevel = 30;
constexpr int kLevelsPerBracket = 10;
constexpr int kLastBracket = 2;
constexpr int kAllAreas = 100;
constexpr int kBattleRunsWithoutRole = 3;
/// The kind of escort of a role that carries the underworld spirit.
constexpr int kCarriesSpirit = 27;
// The question in cancelWedding spells this amount out in its text, so the two have to change
// together.
constexpr int kWeddingCancellationFee = 100;

// All that an action learns about the answer. The NPC's type is optional because the NPC may have
// left the scene while the talk was open, and actions that need it then do nothing.
struct Answer {
    /// The type of the NPC that was answered; none when it is not in the scene.
    std::optional<int> npcTypeId;
    // The answer's first extra field, 0 when it has none. Its meaning depends on the row: a scene
    // for enterGuildScene, a dungeon for the dungeon events.
    int field = 0;
};

// The action is a plain function pointer, so a lambda given here cannot capture. What it needs it
// has to read again once the player says yes, by which time the role or the scene may have
// changed.
void confirm(std::string_view question, std::string_view title, void (*action)(),
             std::string_view yes = "确定", std::string_view no = "取消") {
    askToConfirm(question, Callback<>::untied(action), title, yes, no);
}

// The actions that differ only in an event or a number.

template <const auto& Name, int... Value>
void announce(const Answer& /*answer*/) {
    // The values come from the table row: a row with 7 dispatches the event with 7, and a row
    // without values dispatches the event alone. They can only be ints, so events with other
    // payloads need their own functions below.
    bus().dispatchEvent(Name, Value...);
}

// For events whose number comes with the answer rather than from the table. An answer without
// fields sends 0.
template <const auto& Name>
void announceField(const Answer& answer) {
    bus().dispatchEvent(Name, answer.field);
}

// For shops and the like that belong to the NPC. It passes the NPC's type, not its id in the
// scene, and sends nothing once the NPC is gone.
template <const auto& Name>
void announceNpc(const Answer& answer) {
    if (answer.npcTypeId) {
        bus().dispatchEvent(Name, *answer.npcTypeId);
    }
}

// For commands without a body; the server's reply is dealt with elsewhere.
template <int Command>
void request(const Answer& /*answer*/) {
    send(Command);
}

// For scenes that are fixed in the table. enterGuildScene sends the same command with a scene that
// the answer names.
template <int SceneId>
void enterScene(const Answer& /*answer*/) {
    send(kEnterScene, CCMD12005{SceneId});
}

// The NPC's type serves as the shop's id and Page as the page within it, so buying and selling
// open the same shop on pages 1 and 2.
template <int Page>
void openShop(const Answer& answer) {
    if (answer.npcTypeId) {
        bus().dispatchEvent(EventName::SHOW_UI_SHOP, {.id = *answer.npcTypeId, .subid = Page});
    }
}

// The others.

void buy(const Answer& answer) {
    // While the manager reports shielded, buying leads to the copper view instead of the NPC's
    // shop. Selling has no such case, as its row calls openShop directly.
    if (ServerGymkManager::getInstance().shielded()) {
        bus().dispatchEvent(GymkEvent::OPEN_COPPER_VIEW);
    } else {
        openShop<kBuyPage>(answer);
    }
}

void repair(const Answer& /*answer*/) {
    Message::show("功能正在开发中");
}

void enterGuildScene(const Answer& answer) {
    send(kEnterScene, CCMD12005{answer.field});
}

// Asks first, and only a yes dispatches TRANSFER, which TransferController turns into the request.
// The price stands only in the question; whether the role can pay is learnt from the reply.
void teleportToMainCity(const Answer& /*answer*/) {
    const auto teleport = [] { bus().dispatchEvent(EventName::TRANSFER, kMainCity); };
    confirm("您是否花费2000铜钱传送到主城？", "传送提示", teleport, "传送");
}

// Differs from teleportToMainCity only in the target and the question, but cannot share a function
// with it through a parameter, since confirm takes actions that capture nothing.
void teleportToCapital(const Answer& /*answer*/) {
    const auto teleport = [] { bus().dispatchEvent(EventName::TRANSFER, kCapital); };
    confirm("您是否花费2000铜钱传送到开天？", "传送提示", teleport, "传送");
}

// The event carries a string, which announce cannot pass.
void redeemNewcomerCard(const Answer& /*answer*/) {
    bus().dispatchEvent(EventName::PRESENTS_GIFT_CARD, "greenhandCard");
}

// The event takes an optional value, and this answer has none to give, so the empty optional is
// passed explicitly.
void openRingBlessing(const Answer& /*answer*/) {
    bus().dispatchEvent(EventName::SHOW_UI_BLESSVIEW, std::nullopt);
}

void openBattlefieldShop(const Answer& /*answer*/) {
    bus().dispatchEvent(EventName::SHOW_UI_SPORT_SHOP, kBattlefieldShop);
}

void showBattlefieldRanking(const Answer& /*answer*/) {
    bus().dispatchEvent(EventName::SELECT_HERO_RANK_TOTAL, {.selectedIndex = 0, .page = 1});
}

void showLastBattlesHeroes(const Answer& /*answer*/) {
    // Below level 30 nothing is shown. The test has to come before the division, which rounds
    // towards zero: level 25 would give -5 / 10 = 0 and so land in the lowest bracket.
    if (const int above = ownRole().lev() - kFirstBattlefieldLevel; above >= 0) {
        // Level 47 gives 17 / 10 = 1. Level 75 gives 45 / 10 = 4, which is held at 2, the last
        // bracket.
        const int bracket = std::min(above / kLevelsPerBracket, kLastBracket);
        bus().dispatchEvent(EventName::SELECT_HERO_RANK_PREV, {.level = bracket, .area = kAllAreas});
    }
}

void leaveBattlefield(const Answer& /*answer*/) {
    const auto leave = [] {
        // Runs on the player's yes, so the kind of battle is looked up again and not taken from
        // when the question was put. The state changes before the request to leave goes out, so
        // whoever handles that event already sees the battle as running without the role.
        if (GymkhanaManager& battle = GymkhanaManager::getInstance(); battle.isNewSport) {
            battle.curState = kBattleRunsWithoutRole;
        }
        bus().dispatchEvent(EventName::REQUEST_LIVEL_JINGJICHANG);
    };
    // The question depends on the kind of battle: in the new one it warns that the battle is still
    // going on, in the other that there is no way back in.
    confirm(GymkhanaManager::getInstance().isNewSport ? "战场仍未结束，您是否现在离开战场？"
                                                      : "退出战场后将无法再次进入，是否确认退出？",
            "提示", leave, Alert::YESLABEL, Alert::NOLABEL);
}

void showMembersLuck(const Answer& /*answer*/) {
    GuildBlessingController::getInstance().ShowMemberLuckWindow();
}

// A transformed role loses its form in the spring, so it is asked first; others enter at once. The
// same lambda serves both ways because it captures nothing.
void enterHotSpring(const Answer& /*answer*/) {
    const auto enter = [] { send(kEnterHotSpring, CCMD12054{1}); };
    if (ownRole().deform() > 0) {
        confirm("幻化状态下进入温泉会取消幻化状态，确定要进入吗？", "温馨提示", enter);
    } else {
        enter();
    }
}

void openGodEvilEnterPage(const Answer& /*answer*/) {
    GodEvilFightingController::getInstance().setEnterPagePop(true);
}

void leaveGodEvilEvent(const Answer& /*answer*/) {
    // The soul button is hidden as soon as the request is sent, without waiting for the server's
    // reply.
    const auto leave = [] {
        send(kGodEvilState, CCMD39102{CCMD39102::kLeave});
        GodEvilFightingController::getInstance().HideSoulButton();
    };
    // Only the carrier of the spirit has something to lose by changing scene, so only it is asked.
    if (ownRole().isDart == kCarriesSpirit) {
        confirm("切换场景后您将失去冥王之灵的掌控权，您是否确定切换？", "冥王之灵提示", leave,
                Alert::YESLABEL, Alert::NOLABEL);
    } else {
        leave();
    }
}

// A female role gets a message and nothing is sent. The target is not named in the request, which
// has no body.
void propose(const Answer& /*answer*/) {
    if (ownRole().sex() == PlayerBaseVo::kFemale) {
        Message::show("提亲必须是男方");
    } else {
        send(kPropose);
    }
}

// Not a plain request row, because the loading window has to go up together with the command.
void sendInvitations(const Answer& /*answer*/) {
    // The marriage's reply 48005 takes it away again.
    PopUpManager::createPopUp<Loading>();
    send(kSendInvitations);
}

void divorce(const Answer& /*answer*/) {
    // An empty partner's name is how an unmarried role is recognised. The test comes first because
    // the question below is built around that name.
    if (ownRole().peiou().empty()) {
        Message::show("您还没结婚");
        return;
    }
    // The question is markup and the partner's name was chosen by a player, so the name is escaped
    // before it is put in for {0}.
    const std::string question = StringTool::changeTxt(
        "您确定要和{0}离婚吗？该离婚需要消耗100000铜币，离婚后双方亲密度将下降2000,且7天内双方都无法再提亲或接受提亲。",
        text::escapeMarkup(ownRole().peiou()));
    confirm(question, "温馨提示", [] { send(kDivorce); });
}

void cancelWedding(const Answer& /*answer*/) {
    if (ownRole().sex() == PlayerBaseVo::kFemale) {
        Message::show("只有男方才能操作！");
        return;
    }
    confirm("取消婚期需要100元宝.取消后,您将可以重新预定婚宴!您确定要取消您的婚期吗?", "温馨提示", [] {
        // The gold is checked at the yes, not when the question opens, so gold spent or gained in
        // between counts. With 99 nothing is sent; with exactly 100 the request goes out.
        if (RoleManager::getInstance().roleInfo->glod() >= kWeddingCancellationFee) {
            send(kCancelWedding);
        }
    });
}

// One row of the table. The function is a plain pointer, which lets templates and ordinary
// functions stand side by side in a constexpr array.
struct AnswerAction {
    int type;
    void (*run)(const Answer&);
};

namespace Type = DialogueTypeConst;

/// In the order of the types. The numbers are pages, scenes or kinds, as each event describes.
constexpr AnswerAction kActions[] = {
    {Type::BUILD_GUILD, announce<EventName::GUILD_RISE_GUILD_CREATE_VIEW>},
    {Type::APPLY_JOIN_GUILD, announce<EventName::SHOW_UI_FACTION>},
    {Type::PERSONAL_STORE, announce<EventName::SHOW_UI_WAREHOUSE>},
    {Type::BUY, buy},
    {Type::SELL, openShop<kSellPage>},
    {Type::MIXTURE, announce<EventName::SHOW_UI_BUILD, 7>},
    {Type::EMBED, announce<EventName::SHOW_UI_STONEBUILD, 2>},
    {Type::IDENTIFY, announce<EventName::SHOW_UI_BUILD, 2>},
    {Type::MIX, announce<EventName::SHOW_UI_EQUIPCOMPOSE>},
    {Type::STRENGHTEN, announce<EventName::SHOW_UI_BUILD, 0>},
    {Type::PETSHOP, announce<EventName::PET_OPEN_SHOP, 0>},
    {Type::TRAIN_EQUIP, announce<EventName::SHOW_UI_BUILD, 8>},
    {Type::DRILL, announce<EventName::SHOW_UI_STONEBUILD, 1>},
    {Type::FIXED, repair},
    {Type::BACK_TO_GUILD_SCENE, enterGuildScene},
    {Type::LEAVE_GUILD_SCENE, request<kLeaveGuildScene>},
    {Type::JOBBER, announce<EventName::BUY, kJobberShop>},
    {Type::ENTER_DUNGEON, announceField<EventName::ENTER_DUNGEON>},
    {Type::LEAVE_DUNGEON, announceField<EventName::LEAVE_DUNGEON>},
    {Type::TRANSFER_MAINCITY, teleportToMainCity},
    {Type::TRANSFER_BINDING_STONE, announce<EventName::TRANSFER_BANDING_STONE>},
    {Type::TRANSFER_JIUXIAO, teleportToCapital},
    {Type::GIFTCARD, redeemNewcomerCard},
    {Type::SPORT_SIGN, announce<EventName::JINGJICHANG_BAOMING>},
    {Type::SPORT_SHOP, openBattlefieldShop},
    {Type::SPORT_ALL, showBattlefieldRanking},
    {Type::SPORT_PREV, showLastBattlesHeroes},
    {Type::HONOR_SHOP, announceNpc<EventName::HONOR_SHOP_RISE>},
    {Type::TRANSFER_DUNGEON1, announceField<EventName::DUNGENO_TRANSFER>},
    {Type::TRANSFER_DUNGEON2, announceField<EventName::DUNGENO_TRANSFER>},
    {Type::TRANSFER_DUNGEON3, announceField<EventName::DUNGENO_TRANSFER>},
    {Type::LEAVE_JINGJICHANG, leaveBattlefield},
    {Type::OPEN_HIRE_TASK_VIE, announce<EventName::HIRE_OPEN_VIEW>},
    {Type::ENTER_JINGJICHANG_SCENCE, announce<EventName::REQUEST_ENTER_JINGJICHANG>},
    {Type::LEAVE_ZHUXIE_FB, announce<EventName::LEVEL_ZHUXIE_FB>},
    {Type::ENTER_ZHUXIE_FB, announce<EventName::ENTER_ZHUXIE_FB>},
    {Type::TRANSFER_DUNGEON4, announce<EventName::TEAM_RECRUIT, 3>},
    {Type::GUILD_BOSS1, announce<EventName::GUILD_BOSS, 1>},
    {Type::GUILD_BOSS2, announce<EventName::GUILD_BOSS, 2>},
    {Type::GUILD_BOSS3, announce<EventName::GUILD_BOSS, 3>},
    {Type::BATTLEGROUND_SIGNUP, announce<EventName::BATTLEGROUND_SIGNUP>},
    {Type::BATTLEGROUND_GOING, announce<EventName::BATTLEGROUND_GOING>},
    {Type::BATTLEGROUND_DESC, announce<EventName::BATTLEGROUND_DESC>},
    {Type::BATTLEGROUND_REVIEW, announce<EventName::BATTLEGROUND_REVIEW>},
    {Type::BATTLEGROUND_RANK, announce<EventName::BATTLEGROUND_RANK>},
    {Type::BATTLEGROUND_SHOP, announceNpc<EventName::BATTLEGROUND_RISE_SHOP>},
    {Type::BATTLEGROUND_LEAVE, announce<EventName::BATTLEGROUND_LEAVE, 0>},
    {Type::BATTLEGROUND_AWARD, announce<EventName::BATTLEGROUND_AWARD>},
    {Type::DEMONTOWER_SINGLER, announce<EventName::DEMONTOWER_SINGLER>},
    {Type::DEMONTOWER_MULTIPLAYER, announce<EventName::TEAM_RECRUIT, 2>},
    {Type::DEMONTOWER_SHOP, announceNpc<EventName::DEMONTOWER_SHOP>},
    {Type::SHIZHUANG_SHOP, announceNpc<EventName::SHIZHUANG_RISE>},
    {Type::HANG_INTO_ONE, announce<EventName::HANG_NPC_INTO_SCENE, 300>},
    {Type::HANG_INTO_TWO, announce<EventName::HANG_NPC_INTO_SCENE, 120>},
    {Type::HANG_INTO_THREE, announce<EventName::HANG_NPC_INTO_SCENE, 122>},
    {Type::HANG_INTO_FOUR, announce<EventName::HANG_NPC_INTO_SCENE, 123>},
    {Type::HANG_INTO_FIVE, announce<EventName::HANG_NPC_INTO_SCENE, 124>},
    {Type::BLESSRING_VIEW, openRingBlessing},
    {Type::ENTER_TRAIN_PRACTICE, announce<EventName::TEAM_RECRUIT, 1>},
    {Type::EXIT_TRAIN_PRACTICE, announce<EventName::EXIT_TRAIN_PRACTICE>},
    {Type::ENER_ZHUXIAN, announce<EventName::TEAM_RECRUIT, 4>},
    {Type::ENTER_VIP_HOT_SPRING, enterHotSpring},
    {Type::EXIT_COMMON_HOT_SPRING, request<kLeaveHotSpring>},
    {Type::ZHUXIAN_NPC_ID, announceNpc<EventName::ZHUXIAN_HONOR_POP>},
    {Type::HANG_INTO_SIX, announce<EventName::HANG_NPC_INTO_SCENE, 126>},
    {Type::CHANGE_SEX_NPC, announce<EventName::ROLE_CHANGE_SEX>},
    {Type::GO_ASSEMBLY, announce<GymkEvent::GO_ASSEMBLY>},
    {Type::LEAVE_ASSEMBLY, announce<GymkEvent::LEAVE_ASSEMBLY>},
    {Type::RECEIVE_DRUG, announce<GymkEvent::RECEIVE_DRUG>},
    {Type::OPEN_SERVERGYMK_VIEW, announce<GymkEvent::OPEN_SERVERGYMK_VIEW>},
    {Type::GUILD_BLESSING_MEMBER_LUCK, showMembersLuck},
    {Type::ENTER_PET_ZOON, enterScene<kPetZone>},
    {Type::EXIT_PET_ZOON, enterScene<kCapital>},
    {Type::OPEN_PHARMACY_VIEW, announce<GymkEvent::OPEN_PHARMACY_VIEW>},
    {Type::SIEGEBATTLE_SIGNUP, announce<EventName::SIEGEBATTLE_SIGNUP>},
    {Type::SIEGEBATTLE_INTO, announce<EventName::SIEGEBATTLE_INTO_SCENE>},
    {Type::SIEGEBATTLE_DESC, announce<EventName::SIEGEBATTLE_DESC>},
    {Type::SIEGEBATTLE_REVIEW, announce<EventName::SIEGEBATTLE_REVIEW>},
    {Type::SIEGEBATTLE_RANK, announce<EventName::SIEGEBATTLE_RANK_VIEW>},
    {Type::SIEGEBATTLE_REV, announce<EventName::SIEGEBATTLE_COLLECT_TAX>},
    {Type::SIEGEBATTLE_EXIT, announce<EventName::SIEGEBATTLE_EXIT>},
    {Type::PRESTIGE_SHOP, announce<GymkEvent::SHOP_VIEW>},
    {Type::ENTER_GOD_EVIL_FILTTING, openGodEvilEnterPage},
    {Type::LEAVE_GOD_EVIL_FILTTING, leaveGodEvilEvent},
    {Type::PROGRESS_MARRY, propose},
    {Type::ORDER_MARRY, request<kBookBanquet>},
    {Type::SEND_MARRY, sendInvitations},
    {Type::START_MARRY, request<kStartCeremony>},
    {Type::GIVE_MARRY, announce<EventName::SHOW_UI_GIVE_MARRY>},
    {Type::LEAVE_MARRY, request<kLeaveWedding>},
    {Type::DIVORCE, divorce},
    {Type::CANCEL_MARRY, cancelWedding},
    {Type::MARRY_INFO, request<kMarriageInfo>},
    {Type::BLESS_WORD, announce<EventName::SHOW_BLESS_WORDSBOARD>},
    {Type::OPEN_MYSTERIOUS_SHOP, announceNpc<EventName::SHOW_SHOP_VIEW>},
    {Type::OPEN_WEAPONDESTORY, announce<EventName::SHOW_UI_DESTORYWEAPON>},
    {Type::OPEN_GYMKHANA_VIEW, announce<EventName::SHOW_GYMKHANA_VIEW>},
};

} // namespace

// The npcId is the id in the scene, which is turned into the type that the actions work with. A
// type without a row is passed over silently, and if a type had two rows only the first would run.
void followAnswer(const DialogueNodeVo& answer, int npcId) {
    const auto* const action = std::ranges::find(kActions, answer.type, &AnswerAction::type);
    if (action != std::end(kActions)) {
        // The NPC is looked up only for a type that has an action. When it is gone the action
        // still runs, so an answer that needs only its field or a fixed number works without the
        // NPC.
        const Ref<NPCVo> npc = SceneManager::getInstance().getNPC(npcId);
        action->run(
            {.npcTypeId = npc ? std::optional(npc->typeId) : std::nullopt, .field = answer.firstField()});
    }
}

} // namespace korivan
