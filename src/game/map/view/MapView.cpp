/*
 * Builds the map window and carries out the taps on its lists. The current page follows the scene
 * manager's events, which feed its list directly. The world page swaps between the overview and
 * one chosen scene, whose NPCs and exits come from the model's cache or, failing that, from a
 * 12023 request whose reply fills the cache. Both lists hand their taps to a row handler that
 * walks or teleports, and teleports go through `payForTeleport`, which sets the flag that lets the
 * answer close the window.
 */
#include "game/map/view/MapView.hpp"

#include "base/number.hpp"
#include "game/daily/events.hpp"
#include "game/daily/records.hpp"
#include "game/map/FindVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/events.hpp"
#include "game/map/records.hpp"
#include "game/map/view/IconTree.hpp"
#include "game/map/view/SmallMap.hpp"
#include "game/map/view/SmallWorld.hpp"
#include "game/map/view/WorldOverview.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/SceneIntoEffectManager.hpp"
#include "net/CustomSocket.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace korivan {
namespace {

constexpr Point kSize{800, 430};
constexpr int kTabStyle = 25;
constexpr Rect kFirstTab{12, 32, 56, 110};
// The tabs are 110 high, so the first ends at 142 and the second, at 32 + 118 = 150, leaves a gap
// of 8.
constexpr double kTabPitch = 118;
// A minimap of 420 by 380 placed here ends at x 504, 10 short of the panels, and at y 412.
constexpr Point kMap{84, 32};
constexpr Rect kHeader{514, 30, 274, 88};
constexpr Rect kListPanel{514, 124, 274, 290};
constexpr double kListInset = 3;
constexpr std::uint32_t kNameColor = 0xFFE08A;

constexpr int kPaidByStone = 3;
constexpr int kExitWithoutTeleport = 125;
constexpr int kTeleported = 1;

/// The part of a row's event that both lists need.
struct Row {
    // An exit's row has no `typeId`, so the empty string stands in for it; the handlers use
    // `typeId` for NPCs only.
    explicit Row(const TreeEvent::Params& params)
        : isExit(params.parentId == IconTree::kExits),
          id(number::parseInt(params.id.value_or(""))),
          typeId(number::parseInt(params.typeId.value_or(""))),
          teleports(params.flyBoot) {}

    bool isExit;
    int id;
    int typeId;
    bool teleports;
};

SceneManager& model() {
    return SceneManager::getInstance();
}

Ref<TextField> addHeading(Sprite& page, std::string_view text, double y, std::uint32_t color,
                          std::string name) {
    return addLabel(page, text,
                    {.x = kHeader.x,
                     .y = kHeader.y + y,
                     .width = kHeader.width,
                     .size = 18,
                     .color = color,
                     .align = TextAlign::Center,
                     .bold = true,
                     .name = std::move(name)});
}

/// Puts the frame over a page's minimap and the two panels beside it, and gives the list.
Ref<IconTree> furnish(Sprite& page, std::string listName) {
    // The frame is placed after the minimap and so lies over it. It must not take touches, or the
    // map beneath would get no taps.
    placeSymbol<Sprite>(page, "map_bg_small", kMap.x, kMap.y)->setTouchable(false);
    for (const Rect& panel : {kHeader, kListPanel}) {
        placeSymbol(page, "commonBg4", panel.x, panel.y, panel.width, panel.height);
    }
    const auto list = place<IconTree>(page, kListPanel.x + kListInset, kListPanel.y + kListInset);
    list->setName(std::move(listName));
    return list;
}

template <class Vo>
std::vector<Ref<Vo>> cached(const std::map<int, std::vector<Ref<Vo>>>& cache, int sceneId) {
    const auto found = cache.find(sceneId);
    return found != cache.end() ? found->second : std::vector<Ref<Vo>>();
}

// Both halves must be there. An empty list counts as known, since the test is for the key and not
// for the contents.
bool isCached(int sceneId) {
    return model().worldNPCDic.contains(sceneId) && model().worldExitDic.contains(sceneId);
}

} // namespace

MapView::MapView() {
    setName("mapView");
    setSize(kSize.x, kSize.y);
    setImageTitle("title_name_shijieditu");
    placeSymbol(*this, "base_title_bg", 6, 6);
    currentTab_ = addTab("btn_name_dangqian", kFirstTab.y, false);
    worldTab_ = addTab("btn_name_shijie", kFirstTab.y + kTabPitch, true);
    buildCurrentPage();
    buildWorldPage();
    setHasCloseBtn(true);
    // The pages must exist by now: `followScene` binds listeners to `currentList_`, and `showPage`
    // touches both pages and the scene panel.
    followScene();
    showPage(false);
}

MapView::~MapView() = default;

Ref<CustomButton> MapView::addTab(const std::string& picture, double y, bool isWorld) {
    const auto tab =
        place<CustomButton>(*this, kFirstTab.x, y, kTabStyle, picture, kFirstTab.width, kFirstTab.height);
    tab->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, isWorld] { showPage(isWorld); });
    return tab;
}

void MapView::buildCurrentPage() {
    currentPage_ = add<Sprite>();
    place<SmallMap>(*currentPage_, kMap.x, kMap.y);
    currentList_ = furnish(*currentPage_, "currentList");
    currentList_->addEventListener(TreeEvent::CLICK_LEAF_NODE, this, &MapView::onCurrentRow);
    sceneName_ = addHeading(*currentPage_, "新手村", 16, kNameColor, "sceneName");
    position_ = addHeading(*currentPage_, "(100,100)", 46, 0xFFFFFF, "position");
}

void MapView::buildWorldPage() {
    worldPage_ = add<Sprite>();
    otherPanel_ = worldPage_->add<Sprite>();
    otherPanel_->setVisible(false);
    smallWorld_ = place<SmallWorld>(*otherPanel_, kMap.x, kMap.y);
    otherList_ = furnish(*otherPanel_, "otherList");
    otherList_->addEventListener(TreeEvent::CLICK_LEAF_NODE, this, &MapView::onOtherRow);
    otherName_ = addHeading(*otherPanel_, "新手村", 10, kNameColor, "otherName");
    addButton(*otherPanel_, "返回", {.x = kHeader.x + 92, .y = kHeader.y + 42, .width = 90},
              {this, &MapView::showOverview});

    overview_ = place<WorldOverview>(*worldPage_, kMap.x, kMap.y);
    overview_->addEventListener(WorldOverview::SCENE_CHOSEN, this, &MapView::chooseScene);

    CustomSocket::getInstance().addCmdListener(12023, this, &MapView::onSceneDescribed);
    CustomSocket::getInstance().addCmdListener(30091, this, &MapView::onTeleported);
    // The event brings only the scene's id, and the rows are read from the cache, so the cache
    // must be filled before the event is raised. A scene missing there gives an empty list.
    dispatcher.addWeakEventListener(EventName::SMALLWORLD_ADDEXIT, this, [this](int sceneId) {
        otherList_->setExits(cached(model().worldExitDic, sceneId));
    });
    dispatcher.addWeakEventListener(EventName::SMALLWORLD_ADDNPC, this, [this](int sceneId) {
        otherList_->setNpcs(cached(model().worldNPCDic, sceneId));
    });
}

void MapView::followScene() {
    SceneManager& scene = model();
    scene.addEventListener(SceneManager::BUILD, this, &MapView::showSceneName);
    scene.addEventListener(SceneManager::ROLE_POS_CHANGE, this, &MapView::showPosition);
    // These listeners call the list itself, so the rows keep up with the scene even while the
    // window is closed or shows the other page.
    scene.addEventListener(SceneManager::ADDEXIT, currentList_, &IconTree::addExit);
    scene.addEventListener(SceneManager::ADDNPC, currentList_, &IconTree::addNpc);
    scene.addEventListener(SceneManager::REMOVEEXIT, currentList_, &IconTree::removeExit);
    scene.addEventListener(SceneManager::REMOVENPC, currentList_, &IconTree::removeNpc);
    scene.addEventListener(SceneManager::CLEAR_ELEMENT, currentList_, &IconTree::clear);
    scene.addEventListener(SceneManager::DISPOSE, currentList_, &IconTree::clear);
}

void MapView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        // Reads the name afresh at each opening, besides the update on `BUILD`.
        showSceneName();
    }
}

void MapView::showPage(bool isWorld) {
    currentTab_->setSelected("Button_OverSkin25", !isWorld);
    worldTab_->setSelected("Button_OverSkin25", isWorld);
    currentPage_->setVisible(!isWorld);
    worldPage_->setVisible(isWorld);
    // Pressing the world tab while a chosen scene is open leads back to the overview. Going to the
    // current page leaves that scene as it is until the world tab is pressed again.
    if (isWorld && otherPanel_->visible()) {
        showOverview();
    }
}

void MapView::showSceneName() {
    sceneName_->setText(model().sceneName);
}

void MapView::showPosition() {
    // Without a role position the last text stays.
    if (const std::optional<TilePoint> tile = model().roleTilePos()) {
        position_->setText(fmt::format("({},{})", tile->x, tile->y));
    }
}

// The world page

void MapView::showOverview() {
    overview_->setVisible(true);
    dispatcher.dispatchEvent(EventName::REMOVE_WORLD_FLAG);
    otherPanel_->setVisible(false);
}

void MapView::chooseScene(int sceneId) {
    smallWorld_->setMapImage(sceneId);
    // Emptied before the new lists are sought, so the previous scene's rows don't stand under the
    // new map while a reply is awaited.
    otherList_->clear();
    if (isCached(sceneId)) {
        announceLists(sceneId);
    } else {
        // The lists are announced by `onSceneDescribed` once the answer is here.
        CustomSocket::getInstance().sendMessage(12023, CCMD12023{sceneId});
    }
    if (const SceneEffectVo* entry = SceneIntoEffectManager::getInstance().getSceneNameById(sceneId)) {
        otherName_->setText(entry->name);
    }
    overview_->setVisible(false);
    otherPanel_->setVisible(true);
}

void MapView::onSceneDescribed(const SCMD12023& reply) {
    const int sceneId = reply.a_sceneID;
    // The lines below append to the cached lists, so a second reply for the same scene would
    // double its entries.
    if (isCached(sceneId)) {
        return;
    }
    // Indexing creates the entry even if the reply lists no NPCs, and likewise for the exits. Such
    // a scene then passes `isCached` and is not asked for again.
    std::ranges::transform(reply.b_npcList, std::back_inserter(model().worldNPCDic[sceneId]), npcOf);
    std::ranges::transform(reply.c_exitList, std::back_inserter(model().worldExitDic[sceneId]), exitOf);
    // The player may have chosen another scene in the meantime. The late reply is still cached,
    // but it must not fill the list of the scene now chosen.
    if (sceneId == smallWorld_->worldMapID) {
        announceLists(sceneId);
    }
}

void MapView::announceLists(int sceneId) {
    dispatcher.dispatchEvent(EventName::SMALLWORLD_ADDEXIT, sceneId);
    dispatcher.dispatchEvent(EventName::SMALLWORLD_ADDNPC, sceneId);
}

// Travelling

void MapView::onCurrentRow(const TreeEvent& event) {
    dispatcher.dispatchEvent(EventName::SMALLMAP_CLICK);
    const Row row(event.params);
    // The row's kind and the tapped spot give four cases: teleport to an exit or to an NPC, walk
    // to an exit, or walk to an NPC and talk.
    if (row.teleports && row.isExit) {
        teleportThroughExit(row.id);
    } else if (row.teleports) {
        // An NPC teleport names the NPC by `typeId`, while walking to one in the current scene
        // goes by `id`. The order is captured by value because the player may confirm it after
        // this method has returned.
        const DailyTransmit order{FindVo::kNpc, row.typeId, kPaidByStone};
        payForTeleport(
            {this, [this, order] { dispatcher.dispatchEvent(EventName::TASK_DAILY_TRANSMIT, order); }});
    } else if (row.isExit) {
        Scene::getInstance().roleToExitById(row.id);
    } else {
        Scene::getInstance().roleTalkToNPCID(row.id);
    }
}

void MapView::onOtherRow(const TreeEvent& event) {
    dispatcher.dispatchEvent(EventName::SMALLMAP_CLICK);
    const Row row(event.params);
    if (row.teleports && row.isExit) {
        teleportThroughExit(row.id);
    } else if (row.teleports) {
        // Unlike the order on the current page, this one also carries the scene, since the NPC
        // stands in the one chosen on the world map.
        const WorldTransfer order{FindVo::kNpc, row.typeId, kPaidByStone, smallWorld_->worldMapID};
        payForTeleport({this, [this, order] { dispatcher.dispatchEvent(EventName::WORLD_TRANSFER, order); }});
    } else if (row.isExit) {
        SmallWorld::walkIntoScene(row.id);
    } else {
        smallWorld_->walkToNpc(row.typeId);
    }
}

void MapView::teleportThroughExit(int sceneId) {
    // Refused before the question about payment, so the player is not asked to confirm a teleport
    // that won't be sent.
    if (sceneId == kExitWithoutTeleport) {
        Message::show("该出入口不可传送");
        return;
    }
    // An exit's row id is the scene that it leads to, and this is what the order passes as its
    // target.
    const DailyTransmit order{FindVo::kNearTile, sceneId, kPaidByStone};
    payForTeleport(
        {this, [this, order] { dispatcher.dispatchEvent(EventName::TASK_DAILY_TRANSMIT, order); }});
}

void MapView::payForTeleport(const Callback<>& teleport) {
    // The flag is raised inside the callback and not before the question, so declining leaves it
    // down. It is set before the order goes out, ready for the answer.
    const Callback<> go{this, [this, teleport] {
                            isTeleporting_ = true;
                            teleport();
                        }};
    if (ownRole().vipType() > 0) {
        go();
    } else {
        Alert::show("是否使用传送石", "提示", Alert::kQuestion, go, {}, Alert::YESLABEL, Alert::NOLABEL);
    }
}

void MapView::onTeleported(const SCMD30091& reply) {
    // `exchange` comes first so that the flag drops with any answer, even a refusal. An answer to
    // a teleport that this window did not ask for finds the flag down and leaves the window open.
    if (std::exchange(isTeleporting_, false) && reply.a_result == kTeleported && isPop()) {
        setIsPop(false);
    }
}

} // namespace korivan
