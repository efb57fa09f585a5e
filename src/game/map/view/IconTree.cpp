/*
 * Shows a scene's exits and NPCs as a two-branch tree and turns taps on its rows into events. The
 * two vectors hold what was added, and a change to them rebuilds the rows from scratch, so the
 * tree itself is never edited in place. Repeated ids are dropped while the rows are built, not
 * when an entry arrives. A tap on a leaf is reported with its branch's id, which tells an exit
 * from an NPC, and with a mark for the teleport zone.
 */
#include "game/map/view/IconTree.hpp"

#include "game/map/SceneVos.hpp"
#include "ui/tree/TreeDataProvider.hpp"
#include "ui/tree/nodes.hpp"

#include <deque>
#include <set>

namespace korivan {
namespace {

// With the 3 pixel inset that the map window gives the list on each side, 268 by 284 fills its
// panel of 274 by 290.
constexpr unsigned kSkin = 3;
constexpr Point kSize{268, 284};
constexpr double kRowHeight = 46;
constexpr double kTextSize = 16;
// From the list's left edge; neither end belongs to the zone.
constexpr double kTeleportZoneLeft = 20;
constexpr double kTeleportZoneRight = 75;
constexpr double kLeafIconX = 37;

// Branches are added without a `type`, so they fail this test and keep the tree's own icon.
bool hasTeleport(const TNode& node) {
    const auto type = node.field("type");
    return type == "exit" || type == "npc";
}

} // namespace

// `listNpcs` puts the title before the name, and this moves it behind for display: title "药店" and
// name "王五" arrive as "药店王五" and read "王五（药店）". The change is made on a copy, and a label that
// does not begin with the title is left as it is.
void IconTreeCellRenderer::setListData(const ListData& listData) {
    ListData shown = listData;
    if (const Ref<TNode> node = TreeDataProvider::nodeOf(data())) {
        const std::string title = node->field("shopname").value_or("");
        if (node->field("type") == "npc" && !title.empty() && shown.label.starts_with(title)) {
            shown.label = shown.label.substr(title.size()) + "（" + title + "）";
        }
    }
    TreeCellRenderer::setListData(shown);
}

double IconTreeCellRenderer::contentX() const {
    return listData().level > 0 ? kLeafIconX : TreeCellRenderer::contentX();
}

IconTree::IconTree() : Tree(kSkin) {
    setSize(kSize.x, kSize.y);
    setRowHeight(kRowHeight);
    setLabelField("name");
    setCellRenderer<IconTreeCellRenderer>();
    setRendererStyle("textFormat", TextFormat{.size = kTextSize, .color = 0xFFFFFF});
}

IconTree::~IconTree() = default;

void IconTree::addExit(const Ref<ExitVo>& exit) {
    exits_.push_back(exit);
    rebuild();
}

void IconTree::addNpc(const Ref<NPCVo>& npc) {
    npcs_.push_back(npc);
    rebuild();
}

// Goes by the exit's index, while rows are merged by id. If two exits lead to the same scene and
// one is removed, the row stays, built from the other.
void IconTree::removeExit(int index) {
    if (std::erase_if(exits_, [index](const Ref<ExitVo>& exit) { return exit->index == index; }) > 0) {
        rebuild();
    }
}

void IconTree::removeNpc(int id) {
    if (std::erase_if(npcs_, [id](const Ref<NPCVo>& npc) { return npc->id == id; }) > 0) {
        rebuild();
    }
}

void IconTree::setExits(std::vector<Ref<ExitVo>> exits) {
    exits_ = std::move(exits);
    rebuild();
}

void IconTree::setNpcs(std::vector<Ref<NPCVo>> npcs) {
    npcs_ = std::move(npcs);
    rebuild();
}

void IconTree::clear() {
    // Emptied directly rather than through `setExits`, so that clearing costs one rebuild instead
    // of two.
    exits_.clear();
    setNpcs({});
}

void IconTree::rebuild() {
    const auto rows = make<TreeDataProvider>();
    // An empty group gets no branch at all.
    if (!exits_.empty()) {
        listExits(*rows);
    }
    if (!npcs_.empty()) {
        listNpcs(*rows);
    }
    setDataProvider(rows);
    // Runs after the new rows are in place, so a branch that the player had folded opens again on
    // each rebuild.
    openAllNodes();
}

void IconTree::listExits(TreeDataProvider& rows) const {
    const auto branch = rows.addBranch({{"id", std::string(kExits)}, {"name", "地图出口"}});
    std::set<int> listed;
    for (const Ref<ExitVo>& exit : exits_) {
        // `insert` gives false in `second` for an id already listed, which skips the later entry.
        if (listed.insert(exit->id).second) {
            rows.addLeaf({{"name", exit->name}, {"id", std::to_string(exit->id)}, {"type", "exit"}}, branch);
        }
    }
}

void IconTree::listNpcs(TreeDataProvider& rows) const {
    // Those with a shop title come first, the latest on top.
    std::deque<Ref<NPCVo>> ordered;
    std::set<int> listed;
    for (const Ref<NPCVo>& npc : npcs_) {
        if (listed.insert(npc->id).second) {
            // A titled NPC goes to the front and an untitled one to the back. If A has no title
            // and B and C have one, arriving in that order, the rows read C, B, A.
            ordered.insert(npc->shopName.empty() ? ordered.end() : ordered.begin(), npc);
        }
    }
    const auto branch = rows.addBranch({{"id", std::string(kNpcs)}, {"name", "NPC"}});
    for (const Ref<NPCVo>& npc : ordered) {
        rows.addLeaf({{"name", npc->shopName + npc->name},
                      {"shopname", npc->shopName},
                      {"id", std::to_string(npc->id)},
                      {"type", "npc"},
                      {"typeId", std::to_string(npc->typeId)}},
                     branch);
    }
}

std::string IconTree::getIcon(const TNode& node) const {
    return hasTeleport(node) ? std::string(flyBoot) : Tree::getIcon(node);
}

void IconTree::nodeClick(const ListEvent& event) {
    const Ref<TNode> node = TreeDataProvider::nodeOf(event.item);
    if (const auto branch = node.as<BranchNode>()) {
        toggleNode(branch);
        return;
    }
    // Measured from the list's left edge with both ends excluded: 21 and 74 count, 20 and 75 do
    // not.
    const bool isInZone = mouseX() > kTeleportZoneLeft && mouseX() < kTeleportZoneRight;
    dispatchEvent(TreeEvent::CLICK_LEAF_NODE, {.params = {.id = node->field("id"),
                                                          .parentId = node->parentNode()->field("id"),
                                                          .typeId = node->field("typeId"),
                                                          .flyBoot = isInZone && hasTeleport(*node)},
                                               .item = node});
}

} // namespace korivan
