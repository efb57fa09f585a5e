/// The map window's list of a scene's exits and NPCs. Each has a teleport icon before its name.
#pragma once

#include "ui/controls/TreeCellRenderer.hpp"
#include "ui/tree/Tree.hpp"

namespace korivan {

class ExitVo;
class NPCVo;

/// It keeps a leaf's icon inside the teleport zone, and its name outside.
class IconTreeCellRenderer : public TreeCellRenderer {
public:
    /// An NPC with a shop title reads as its name with the title after it, rather than run together.
    void setListData(const ListData& listData) override;

protected:
    double contentX() const override;
};

/// Of several entries with one id it shows the first.
class IconTree : public Tree {
public:
    static constexpr std::string_view flyBoot = "_task_flyShoes";
    /// The ids of the two branches.
    static constexpr std::string_view kExits = "1";
    static constexpr std::string_view kNpcs = "2";

    IconTree();
    ~IconTree() override;

    void addExit(const Ref<ExitVo>& exit);
    void addNpc(const Ref<NPCVo>& npc);
    void removeExit(int index);
    void removeNpc(int id);
    void setExits(std::vector<Ref<ExitVo>> exits);
    void setNpcs(std::vector<Ref<NPCVo>> npcs);
    void clear();

protected:
    /// A leaf's event also has its `typeId`, and `flyBoot` for a tap in the teleport zone.
    void nodeClick(const ListEvent& event) override;
    std::string getIcon(const TNode& node) const override;

private:
    void rebuild();
    void listExits(TreeDataProvider& rows) const;
    void listNpcs(TreeDataProvider& rows) const;

    /// In the order of their arrival.
    std::vector<Ref<ExitVo>> exits_;
    std::vector<Ref<NPCVo>> npcs_;
};

} // namespace korivan
