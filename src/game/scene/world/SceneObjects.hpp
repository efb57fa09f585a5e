/// What stands still in the scene: portals, ores, crystals, flags, lotuses, tables, statues, the quest
/// treasure and the map's decorations.
#pragma once

#include "game/map/SceneContents.hpp"
#include "game/scene/SceneParts.hpp"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace korivan {

class BattlegroundDropableElement;
class BattlegroundFlag;
class BattlegroundFlagReceiver;
class ElementSprite;
class Exit;
class HotSpringLotus;
class JewelElement;
class OreBody;
class SceneInfoVo;
class Table;
class Treasure;

/// Portals, ores and crystals are always on the display, lotuses never; `SceneCulling` shows the rest.
class SceneObjects final : public SceneJob {
public:
    /// Column and row.
    using TileKey = std::tuple<int, int>;
    /// Colour, column and row.
    using FlagKey = std::tuple<int, int, int>;

    using SceneJob::SceneJob;

    /// By portal index.
    const std::map<int, Ref<Exit>>& exits() const { return exits_; }
    const std::map<int, Ref<JewelElement>>& jewels() const { return jewels_; }
    const std::map<FlagKey, Ref<BattlegroundFlag>>& flags() const { return flags_; }
    const std::map<FlagKey, Ref<BattlegroundDropableElement>>& droppedFlags() const { return droppedFlags_; }
    const std::map<TileKey, Ref<BattlegroundFlagReceiver>>& receivers() const { return receivers_; }
    const std::map<int, Ref<Table>>& tables() const { return tables_; }
    /// Statues outlast every scene: the feature that adds one removes it.
    const std::map<std::string, Ref<DungenoLord>>& statues() const { return statues_; }
    const std::vector<Ref<ElementSprite>>& decorations() const { return decorations_; }

    /// The first portal whose picture covers the point.
    Ref<Exit> getExitByPoint(Point point) const;

    /// The treasure belongs to the quests, which also dispose of it.
    const Ref<Treasure>& treasure() const { return treasure_; }
    void setTreasure(const Ref<Treasure>& treasure);

    void setUpMap(const SceneInfoVo& map);
    /// Drops what the server sends again on re-entry.
    void clear();
    /// Drops the decorations and the lotuses as well.
    void leaveMap();

protected:
    void init() override;

private:
    void listenToFlags();
    void addExit(const Ref<ExitVo>& record);
    void addOreBody(int id);
    void addJewel(int id);
    void addTable(const Ref<TableVo>& record);
    void addFlag(const BattlegroundFlagVo& record);
    void addDroppedFlag(const BattlegroundFlagVo& record);
    void addReceiver(const BattlegroundFlagVo& record);
    void addLotuses(const std::vector<TilePoint>& tiles);
    void addStatues(const StatueList& statues);
    void removeStatues(const StatueList& statues);

    /// Holds an object in place of any under the same key.
    template <class Key, class Element>
    void hold(std::map<Key, Ref<Element>>& table, const Key& key, const Ref<Element>& element);
    template <class Key, class Element>
    void drop(std::map<Key, Ref<Element>>& table, const Key& key);
    template <class Key, class Element>
    void dropAll(std::map<Key, Ref<Element>>& table);

    std::map<int, Ref<Exit>> exits_;
    std::map<int, Ref<OreBody>> ores_;
    std::map<int, Ref<JewelElement>> jewels_;
    std::map<int, Ref<Table>> tables_;
    std::map<FlagKey, Ref<BattlegroundFlag>> flags_;
    std::map<FlagKey, Ref<BattlegroundDropableElement>> droppedFlags_;
    std::map<TileKey, Ref<BattlegroundFlagReceiver>> receivers_;
    std::map<TileKey, Ref<HotSpringLotus>> lotuses_;
    std::map<std::string, Ref<DungenoLord>> statues_;
    std::vector<Ref<ElementSprite>> decorations_;
    Ref<Treasure> treasure_;
};

} // namespace korivan
