/*
 * Turns game events and server replies into numbered milestones and sends each as an HTTP request
 * whose outcome is not looked at. Listeners are registered only when language and configuration
 * allow it; otherwise `url_` stays empty and `report` returns at once, so `composeHandler` may be
 * called at any time. Single milestones have a fixed number, while camps, levels and scenes get
 * theirs from their place in a table. What has been sent is not remembered, so a milestone can
 * count again, except the game start, whose listener removes itself.
 */
#include "game/session/StatisticsController.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"

#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "core/events.hpp"
#include "game/daily/events.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/mentoring/records.hpp"
#include "game/pets/records.hpp"
#include "game/quests/records.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/records.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Http.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace korivan {
namespace {

/// The numbers under which the publisher counts.
enum Milestone : std::uint8_t {
    kGameStarted = 1,
    kPetsFused = 2,
    kFirstCampChosen = 3,
    kEquipmentFused = 6,
    kBecameApprentice = 7,
    kTookApprentice = 8,
    kFirstLevelReached = 9,
    kFarmVisited = 13,
    kFirstSceneEntered = 14,
};

// Each entry counts under the number after that of the one before it.
constexpr std::array kCamps{1, 2, 3};
// The order fixes the numbers: 25 counts as 9 and 40 as 12, just below `kFarmVisited`. A fifth
// level would collide with 13, and a new entry in the middle would shift those after it.
constexpr std::array kLevels{25, 30, 35, 40};
// These take the numbers 14 to 21.
constexpr std::array kScenes{911, 920, 930, 940, 1001, 998, 999, 520};

/// The copies of a scene differ only above this.
constexpr int kSceneIdRange = 10000;
constexpr int kSuccess = 1;
constexpr int kToInvitedPlayer = 1;
constexpr int kToMaster = 2;

// Only an exact match counts. Level 35 is at index 2, so it gives 9 + 2 = 11; level 36 gives
// nothing.
std::optional<int> milestoneOf(std::span<const int> values, int value, Milestone first) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? std::nullopt
                                 : std::optional(first + static_cast<int>(found - values.begin()));
}

// Compares with ASCII ranges, so the result does not depend on the locale and the cast to char in
// `escape` loses nothing.
bool needsNoEscape(char16_t unit) {
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= u'a' && unit <= u'z') ||
           std::u16string_view(u"@*_+-./").find(unit) != std::u16string_view::npos;
}

} // namespace

std::string StatisticsController::escape(std::string_view text) {
    constexpr int kByteRange = 256;
    std::string escaped;
    // Works on UTF-16 units, so a character outside the basic plane becomes two "%u" groups. A
    // space becomes "%20".
    for (const char16_t unit : text::toUtf16(text)) {
        const int code = unit;
        if (needsNoEscape(unit)) {
            escaped += static_cast<char>(unit);
        } else if (code < kByteRange) {
            escaped += fmt::format("%{:02X}", code);
        } else {
            escaped += fmt::format("%u{:04X}", code);
        }
    }
    return escaped;
}

void StatisticsController::init() {
    const ConfigManager& config = ConfigManager::getInstance();
    if (config.LANG != ConfigManager::TC || config.statisticsNum() != 1) {
        return;
    }
    // May be empty even when statistics are on; the listeners then run, but `report` sends
    // nothing.
    url_ = config.website("statistics");
    dispatcher.addEventListener(EventName::GAME_START, this, &StatisticsController::onGameStart);
    dispatcher.addEventListener(EventName::ROLE_UP_LEVEL, this, &StatisticsController::onLevelUp);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &StatisticsController::onIntoScene);
    dispatcher.addEventListener(EventName::GOTO_FARM, this, [this] { report(kFarmVisited); });
    // Heard before the fusion window empties its slots.
    BuildController::getInstance().addEventListener(
        BuildModel::EQUIPMENT_COMPOSE, this, [this](const SCMD15070& reply) {
            const int weapon = BuildController::getInstance().fusionHigherWeapon();
            const Ref<GoodsInfo> item = GoodsListManage::getInstance().getGoods(weapon);
            // Needs both a successful fusion and a known item, whose name is the subject of the
            // report.
            if (reply.a_resultId == 1 && item) {
                composeHandler(item->name);
            }
        });
    listenToReplies();
}

void StatisticsController::listenToReplies() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(41021, this, [this](const SCMD41021& reply) {
        if (reply.a_error == kSuccess) {
            const Ref<PetVo>& pet = PetModel::getInstance().hightPet();
            // Without a pet the subject is an empty string, not an absent one, so the address
            // still gets its "&pn=".
            report(kPetsFused, pet ? pet->d_name : "");
        }
    });
    socket.addCmdListener(30080, this, [this](const SCMD30080& reply) {
        if (const auto milestone = milestoneOf(kCamps, reply.c_tribal, kFirstCampChosen)) {
            report(*milestone);
        }
    });
    // The type decides which result field is looked at, as one command answers both sides of an
    // invitation.
    socket.addCmdListener(27003, this, [this](const SCMD27003& reply) {
        if (reply.a_type == kToInvitedPlayer && reply.b_acceptResult == kSuccess) {
            report(kBecameApprentice);
        } else if (reply.a_type == kToMaster && reply.e_sendResult == kSuccess) {
            report(kTookApprentice);
        }
    });
    socket.addCmdListener(27001, this, [this](const SCMD27001& reply) {
        if (reply.a_result == kSuccess) {
            report(kTookApprentice);
        }
    });
}

void StatisticsController::onGameStart() {
    // A later login in the same run raises GAME_START again, which must not count as another
    // start.
    dispatcher.removeEventListener(EventName::GAME_START, this, &StatisticsController::onGameStart);
    report(kGameStarted);
}

void StatisticsController::onLevelUp() const {
    // Only the level reached is looked up: a jump from 29 to 31 does not count 30.
    const int level = ownRole().lev();
    if (const auto milestone = milestoneOf(kLevels, level, kFirstLevelReached)) {
        report(*milestone);
    }
}

void StatisticsController::onIntoScene(const IntoScene& scene) const {
    // The remainder removes the copy's part of the id: 20911 becomes 911 and counts as 14.
    if (const auto milestone = milestoneOf(kScenes, scene.id % kSceneIdRange, kFirstSceneEntered)) {
        report(*milestone);
    }
}

void StatisticsController::composeHandler(const std::string& secondItemName) const {
    report(kEquipmentFused, secondItemName);
}

void StatisticsController::report(int event, const std::optional<std::string>& subject) const {
    if (!url_) {
        return;
    }
    const RoleManager& role = RoleManager::getInstance();
    const std::string account = ConfigManager::getInstance().parameters["accname"].toString();
    // The parameters begin with "&", so the configured address has to contain the start of the
    // query already. The server goes out one lower than it is stored: 5 is sent as 4.
    std::string address = fmt::format("{}&id={}&op={}&user={}&ser={}", *url_, escape(account), event,
                                      escape(role.roleBaseInfo->name()), role.serverID - 1);
    if (subject) {
        address += "&pn=" + escape(*subject);
    }
    Instances::require<Http>().send({.url = std::move(address)});
}

} // namespace korivan
