// What NPCs say, and their services: the teleport, the binding of the return stone and the reward refresh.
#include "standin/features/dialog.hpp"

#include "base/number.hpp"
#include "formats/Xml.hpp"
#include "game/dialog/DialogueTypeConst.hpp"
#include "game/dialog/records.hpp"
#include "game/map/SceneCommon.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace korivan::standin {
namespace {

namespace Type = DialogueTypeConst;

SCMDDiolagNode nodeOf(int type, std::string text, std::string other = {}) {
    return {static_cast<unsigned>(type), std::move(text), std::move(other)};
}

/// The level from which the teleport NPCs carry a role, and below which they refuse it (31000's code 2).
constexpr int kFirstTeleportLevel = 20;

/// Whether the role is too young for where a paid answer takes it: the teleports to the city, or a paid jump
/// into a layer of 辟地阵 (field 0 its scene), whose level the layer names.
bool isTooYoungForTrip(const Role& role, const SCMDDiolagNode& answer) {
    switch (answer.a_type) {
    case Type::TRANSFER_MAINCITY:
    case Type::TRANSFER_JIUXIAO: return role.level() < kFirstTeleportLevel;
    case Type::TRANSFER_DUNGEON1:
    case Type::TRANSFER_DUNGEON2:
    case Type::TRANSFER_DUNGEON3: return isTooYoungFor(role, number::parseInt(answer.c_other));
    default: return false;
    }
}

/// The one page of each NPC, by its type. An answer may belong to one scene alone (`in`, a base scene id):
/// the way out of a dungeon is offered only inside it. A role too young for a paid trip is not offered one
/// whose price it would be asked only to hear that it may not go: the NPC names the level instead
/// (`tooYoung`).
struct Talks {
    explicit Talks(GameServer& server) {
        for (const Xml& npc : server.files.xml("standin/talks.xml").children("npc")) {
            const int type = npc.attrInt("type");
            std::vector<SCMDDiolagNode>& nodes = pages[type].a_list;
            nodes.push_back(nodeOf(Type::NPC, npc.child("says").text()));
            if (npc.hasChild("tooYoung")) {
                tooYoung[type] = npc.childText("tooYoung");
            }
            for (const Xml& answer : npc.children("answer")) {
                if (const int scene = answer.attrInt("in"); scene != 0) {
                    onlyIn[{type, nodes.size()}] = scene;
                }
                nodes.push_back(nodeOf(answer.attrInt("type"), answer.text(), answer.attr("other")));
            }
        }
    }

    /// The NPC's page as the role sees it where it stands and at its level.
    SCMDDiolag pageFor(int npc, const Role& role) const {
        const auto known = pages.find(npc);
        if (known == pages.end()) {
            return SCMDDiolag{{nodeOf(Type::NPC, "n&，别来无恙。")}};
        }
        SCMDDiolag page;
        bool tripHeld = false;
        for (std::size_t index = 0; index < known->second.a_list.size(); ++index) {
            const SCMDDiolagNode& node = known->second.a_list[index];
            const auto scene = onlyIn.find({npc, index});
            if (scene != onlyIn.end() && scene->second != baseSceneId(role.sceneId())) {
                continue;
            }
            if (isTooYoungForTrip(role, node)) {
                tripHeld = true;
                continue;
            }
            page.a_list.push_back(node);
        }
        if (const auto young = tooYoung.find(npc); tripHeld && young != tooYoung.end()) {
            page.a_list.front().b_content = young->second;
        }
        return page;
    }

    std::map<int, SCMDDiolag> pages;
    /// By NPC type: the greeting to a role below the teleport's level, which names that level.
    std::map<int, std::string> tooYoung;
    /// By NPC type and answer index.
    std::map<std::pair<int, std::size_t>, int> onlyIn;
};

/// The NPCs whose talk takes the role straight into their dungeon.
constexpr std::array kGatekeepers{20220, 20245, 20304, 20352};

/// A talk ends with a farewell, also beside a quest to act on: a young role's window has no close button, and
/// a quest may be left for later.
void talk(Request& request, const CCMD32000& visit) {
    SCMDDiolag page = request.server.state<Talks>().pageFor(visit.npcId, request.role);
    SCMD32000 reply{.a_npcId = visit.npcId};
    for (const NpcQuest& quest : questsAt(request.role, visit.npcId)) {
        reply.b_taskList.push_back(
            {quest.plan->id(), static_cast<int>(quest.state), quest.plan->name(), quest.plan->type()});
    }
    // Every talk ends its answers with the farewell, a dungeon's gatekeeper's too, after its way in. The
    // client takes the dungeon that a gatekeeper leads a role with no quest to act on straight into from the
    // talk's last node, so there the farewell carries the dungeon of the way in, which a farewell does not
    // read.
    const bool isGatekeeper = std::ranges::find(kGatekeepers, visit.npcId) != kGatekeepers.end();
    const auto wayIn =
        std::ranges::find(page.a_list, static_cast<unsigned>(Type::ENTER_DUNGEON), &SCMDDiolagNode::a_type);
    std::string dungeon = isGatekeeper && wayIn != page.a_list.end() ? wayIn->c_other : "";
    page.a_list.push_back(nodeOf(Type::NO, "告辞", std::move(dungeon)));
    reply.c_dialogList = {page};
    request.reply(reply);
}

int lastAnswerOf(const NpcQuest& quest) {
    switch (quest.state) {
    case QuestAtNpc::Acceptable: return quest.plan->isInstant ? Type::TRIGGER_AND_FINISH : Type::TRIGGER;
    case QuestAtNpc::ReadyToHandIn: return Type::FINISH;
    case QuestAtNpc::TalkDue: return Type::TALK_EVENT;
    default: return Type::NO;
    }
}

void showQuest(Request& request, const CCMD32001& pick) {
    for (const NpcQuest& quest : questsAt(request.role, pick.a_npcId)) {
        if (quest.plan->id() != pick.b_taskId) {
            continue;
        }
        SCMD32001 reply{.a_npcId = pick.a_npcId, .b_taskId = pick.b_taskId};
        for (const QuestPage& page : quest.pages()) {
            const int answer = &page == &quest.pages().back() ? lastAnswerOf(quest) : Type::YES;
            reply.c_dialogList.push_back({{nodeOf(Type::NPC, page.speech), nodeOf(answer, page.answer)}});
        }
        request.reply(reply);
    }
}

// The teleport service.

constexpr int kFare = 2000;

enum TeleportResult {
    kTeleported = 1,
    kTooYoung = 2,
    kTooPoor = 3,
    kFighting = 10,
    kDead = 11,
    kEscorting = 22,
    kInDungeon = 31
};

bool isInDungeon(Role& role) {
    return zoneOf(role).plan.isDungeon();
}

/// The scene that the dialogs' 传送主城 names: every camp's main city, which in the sample world is 开天城.
constexpr int kMainCityScene = 1;
constexpr int kMainCity = 300;

/// Whatever else the sample world lacks is the village.
TeleportResult teleport(Role& role, int sceneId) {
    if (role.level() < kFirstTeleportLevel) {
        return kTooYoung;
    }
    if (isDead(role) || isInFight(role)) {
        return isDead(role) ? kDead : kFighting;
    }
    if (isInDungeon(role)) {
        return kInDungeon;
    }
    if (isEscorting(role)) {
        return kEscorting;
    }
    if (!spendCopper(role, kFare)) {
        return kTooPoor;
    }
    if (sceneId == kMainCityScene) {
        sceneId = kMainCity;
    }
    if (!moveToScene(role, sceneId)) {
        moveToScene(role, kFirstScene);
    }
    return kTeleported;
}

void sellTeleport(Request& request, const CCMD31000& order) {
    const int result = teleport(request.role, order.a_sceneId);
    request.reply(SCMD31000{result, request.role.record.z3_tong, request.role.record.z3a_lockCopper});
}

void bindReturnStone(Request& request, const CCMD31001& order) {
    const bool canBind = order.a_sceneId == request.role.sceneId() && !isInDungeon(request.role);
    if (canBind) {
        request.role.state<ReturnPoint>().sceneId = request.role.sceneId();
    }
    request.reply(SCMD31001{canBind ? 1 : 2});
}

// The reward refresh.

constexpr int kPlainTenths = 10;
constexpr int kRefreshQuest = 83124;

struct Multiplier {
    int tenths = kPlainTenths;
};

struct StoneRange {
    int typeId;
    int lowest;
    int highest;
};

constexpr StoneRange kStones[] = {{21020, 11, 13}, {21021, 12, 15}, {21022, 14, 18}, {21023, 20, 25}};

enum RefreshResult { kRefreshed = 1, kWrongType = 2, kOnlyOnce = 5, kNoSuchItem = 7 };

RefreshResult refresh(Role& role, int typeId) {
    const auto* const stone = std::ranges::find(kStones, typeId, &StoneRange::typeId);
    int& tenths = role.state<Multiplier>().tenths;
    if (stone == std::end(kStones)) {
        return kWrongType;
    }
    if (tenths != kPlainTenths) {
        return kOnlyOnce;
    }
    if (!takeItems(role, typeId)) {
        return kNoSuchItem;
    }
    tenths = role.server.random(stone->lowest, stone->highest);
    return kRefreshed;
}

void payBonus(const QuestHandedIn& news) {
    if (news.plan.id() != kRefreshQuest) {
        return;
    }
    const int extra = std::exchange(news.role.state<Multiplier>().tenths, kPlainTenths) - kPlainTenths;
    if (extra > 0) {
        giveCopper(news.role, news.plan.record.f2_copper * extra / kPlainTenths);
        grantExperience(news.role, news.plan.record.g_experience * extra / kPlainTenths);
    }
}

const Feature kDialog("dialog", [](Handlers& handlers) {
    handlers.on<CCMD32000>(talk);
    handlers.on<CCMD32001>(showQuest);
    handlers.on<CCMD31000>(sellTeleport);
    handlers.on<CCMD31001>(bindReturnStone);
    handlers.on(30101,
                [](Request& request) { request.reply(SCMD30101{request.role.state<Multiplier>().tenths}); });
    handlers.on<CCMD30102>([](Request& request, const CCMD30102& order) {
        const int result = refresh(request.role, order.a_goodID);
        request.reply(SCMD30102{result, request.role.state<Multiplier>().tenths});
    });
    handlers.hear<QuestHandedIn>(payBonus);
});

} // namespace
} // namespace korivan::standin
