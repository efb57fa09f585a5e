/*
 * A quest link is split into numbers, and the first one picks what happens: a dig action, an item
 * tip, a window or a walk. Links come from the WAYFINDING event and from the quest window, and
 * both end in findElement. It handles the dig and item kinds itself, offers the rest to
 * openWindow, and walks for whatever openWindow declines. A walk records its target in the model
 * before walk_ starts towards it.
 */
#include "game/quests/QuestLinks.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Stage.hpp"
#include "game/arena/events.hpp"
#include "game/bag/events.hpp"
#include "game/daily/events.hpp"
#include "game/dating/events.hpp"
#include "game/dungeons/events.hpp"
#include "game/festivals/events.hpp"
#include "game/friends/events.hpp"
#include "game/guide/NoviceGuideController.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guild/events.hpp"
#include "game/items/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/mentoring/events.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/quests/AutoWalk.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/TreasureDig.hpp"
#include "game/quests/events.hpp"
#include "game/quests/questScripts.hpp"
#include "game/quests/view/MarrySay.hpp"
#include "game/quests/view/TaskView.hpp"
#include "game/quests/windowReport.hpp"
#include "game/sealing/events.hpp"
#include "game/shops/events.hpp"
#include "game/workshop/events.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"

namespace korivan {
namespace {

using namespace TaskType;

// The fields of a link.
enum Field : std::size_t { kKind, kScene, kId, kTileX, kTileY, kFieldCount, kItemType = kScene };

constexpr int kEnchantPage = 1;
constexpr int kStrengthenPage = 0;
constexpr std::string_view kDatingPage = "have_date";

} // namespace

QuestLinks::QuestLinks(TaskView& window, const Ref<AutoWalk>& walk, const Ref<TreasureDig>& dig)
    : walk_(walk), dig_(dig) {
    dispatcher.addEventListener(EventName::WAYFINDING, this, &QuestLinks::findElement);
    window.addEventListener(EventName::FIND_ELEMENT, this,
                            [this](const FindTarget& link) { findElement(std::get<std::string>(link)); });
}

void QuestLinks::findElement(const std::string& link) {
    std::vector<int> fields;
    for (const std::string& field : text::split(link, ",")) {
        fields.push_back(number::parseInt(field));
    }
    // Counted before the resize, after which there are always five fields. The link "2,1001,55"
    // has no tile and becomes 2, 1001, 55, 0, 0, so the indexes used below stay in range.
    const bool hasTile = fields.size() >= kFieldCount;
    fields.resize(kFieldCount);
    if (fields[kKind] == TYPE19) {
        dig_->walkToSpot();
    } else if (fields[kKind] == TYPE20) {
        sendWindowReport(WindowReport::kDigRequest);
    } else if (fields[kKind] == kItemTipLink) {
        // In an item link the second field is the item type, not a scene. The pointer position is
        // read now, while the link is being handled.
        dispatcher.dispatchEvent(EventName::VIEW_DOUBLE_GOOD,
                                 {fields[kItemType], StageProxy::stage()->pointer()});
    } else if (!openWindow(fields[kKind])) {
        walk(fields, hasTile);
    }
}

// TYPE19 and TYPE20 have no case here and would come back false, which findElement takes as a
// walk, so they have to be caught before the call.
bool QuestLinks::openWindow(int kind) {
    switch (kind) {
    case TYPE4: dispatcher.dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Toggle); break;
    case TYPE5: dispatcher.dispatchEvent(EventName::OPEN_TRIBAL_PANEL); break;
    case TYPE6: dispatcher.dispatchEvent(EventName::SHOW_UI_PET_FROM_TASK); break;
    case TYPE7: dispatcher.dispatchEvent(EventName::OPEN_ADD_FRIEND); break;
    case TYPE8: QuestScripts::openGuildView(); break;
    case TYPE9:
        dispatcher.dispatchEvent(EventName::SHOW_UI_POTENTIAL_VIEW);
        dispatcher.dispatchEvent(EventName::MENTORING_LOAD_POTENTIAL_LIST, 1);
        break;
    case TYPE10:
        // The flag is set before the mall event goes out, so code that runs on that event already
        // finds it true.
        NoviceGuideModel::getInstance().shenbingliqi = true;
        dispatcher.dispatchEvent(EventName::SHOW_UI_MALL, std::nullopt);
        NoviceGuideController::getInstance().openPowerEquipView();
        break;
    case TYPE11: QuestScripts::openComposeView(); break;
    case TYPE12: dispatcher.dispatchEvent(EventName::FARM_BTN_CLCIK); break;
    case TYPE13: dispatcher.dispatchEvent(EventName::LOVE_HAVE_DATE, std::string(kDatingPage)); break;
    case TYPE14: dispatcher.dispatchEvent(EventName::SHOW_UI_BUILD, kEnchantPage); break;
    case TYPE15: dispatcher.dispatchEvent(EventName::GUILD_BLESSING_SHOW); break;
    case TYPE16: dispatcher.dispatchEvent(EventName::SHOW_UI_BUILD, kStrengthenPage); break;
    case TYPE17: dispatcher.dispatchEvent(EventName::SHOW_SEAL_VIEW); break;
    case TYPE18: dispatcher.dispatchEvent(EventName::SHOW_UI_WAREHOUSE); break;
    case TYPE21: QuestScripts::openSkillView(); break;
    case TYPE22: dispatcher.dispatchEvent(EventName::SHOW_UI_HORSE, {}); break;
    case TYPE23: QuestScripts::openMountAlbum(); break;
    case TYPE24: dispatcher.dispatchEvent(ArenaEvent::SHOW_UI_ARENA_VIEW); break;
    case TYPE25: dispatcher.dispatchEvent(EventName::SHOW_UI_SINGLECOPY); break;
    case TYPE26: dispatcher.dispatchEvent(BeastFightingEvent::SHOW_MAIN_WINDOW); break;
    case TYPE27: showVowWindow(); break;
    // These six kinds share one event that carries no argument, so its listeners cannot tell from
    // it which kind was followed.
    case TYPE28:
    case TYPE29:
    case TYPE30:
    case TYPE31:
    case TYPE32:
    case TYPE33: dispatcher.dispatchEvent(EventName::USE_ROLLBOOKCARD); break;
    default: return false;
    }
    return true;
}

void QuestLinks::walk(const std::vector<int>& fields, bool hasTile) {
    FindVo target{.type = fields[kKind], .sceneId = fields[kScene]};
    const bool isHunt = target.type == FindVo::kMonster;
    // Other kinds aim at a scene alone, and their third field is ignored.
    if (isHunt || target.type == FindVo::kNpc) {
        target.npcId = fields[kId];
    }
    // Without a tile in the link, x and y keep their defaults instead of taking the zeros that the
    // padding put into the fields.
    if (isHunt && hasTile) {
        target.x = fields[kTileX];
        target.y = fields[kTileY];
    }
    TaskDataModel& model = TaskDataModel::getInstance();
    model.setFindMonster(target);
    walk_->start(target);
    // autoRideHorse is skipped only for a hunt begun while isSafeScene is false. As in
    // QuestGuidance::walkYoungRole, it comes after the target is set and the walk has started.
    if (!isHunt || SceneCommon::getInstance().isSafeScene) {
        model.autoRideHorse();
    }
}

void QuestLinks::showVowWindow() {
    // The window is kept after it closes, so a later link shows the same one again.
    if (!marrySay_) {
        marrySay_ = makeScaled<MarrySay>();
    }
    marrySay_->setIsPop(true);
}

} // namespace korivan
