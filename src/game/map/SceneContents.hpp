/// The half of the scene manager that knows who and what is in the scene, and announces every change.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/geometry.hpp"
#include "game/map/SceneVos.hpp"
#include "game/map/TilePoint.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

class DungenoLord;
class MonsterVo;
class PlayerBaseVo;
class TableVo;

template <class Vo>
using SceneDictionary = std::map<int, Ref<Vo>>;

using StatueList = std::vector<Ref<DungenoLord>>;

/// A teammate's tile, in whatever scene.
struct TeamMateWalk {
    int id = 0;
    int sceneId = 0;
    int x = 0;
    int y = 0;
};

/// The cart behind player `pid` becomes the NPC kind `fid`; 0 takes it away.
struct CartFollowerChange {
    int pid = 0;
    int fid = 0;
    std::string name{};
};

/// Look-ups give an empty reference for what is not there. Removing an NPC, a portal or another
/// player is announced even when there was none; removing anything else is not.
class SceneContents : public EventDispatcher {
public:
    // An `int` payload is the element's id, or a portal's index.
    static constexpr Event<Ref<NPCVo>> ADDNPC{"addNPC"};
    static constexpr Event<int> REMOVENPC{"removeNPC"};
    static constexpr Event<Ref<PlayerBaseVo>> ADDPLAYER{"addPlayer"};
    static constexpr Event<int> REMOVEPLAYER{"removePlayer"};
    static constexpr Event<Ref<MonsterVo>> ADDMONSTER{"addMonster"};
    static constexpr Event<int> REMOVEMONSTER{"removeMonster"};
    static constexpr Event<Ref<ExitVo>> ADDEXIT{"addExit"};
    static constexpr Event<int> REMOVEEXIT{"removeExit"};
    static constexpr Event<int> ADDOREBODY{"addorebody"};
    static constexpr Event<int> REMOVEOREBODY{"removeorebody"};
    static constexpr Event<int> ADD_JEWEL_ELEMENT{"add_jewel_element"};
    static constexpr Event<int> REMOVE_JEWEL_ELEMENT{"remove_jewel_element"};
    static constexpr Event<Ref<TableVo>> ADD_MARRY_TABLE{"add_marry_table"};
    static constexpr Event<TeamMateWalk> TEAM_MATE_WALK{"team_mate_walk"};
    static constexpr Event<StatueList> ADDLORD{"addDungenoLord"};
    static constexpr Event<StatueList> REMOVELORD{"removeDungenoLord"};
    static constexpr Event<CartFollowerChange> REMOVEFLOWER{"removeFlower"};
    static constexpr Event<BattlegroundFlagVo> ADDBATTLEGROUND_FLAG{"addBattlegroundFlag"};
    static constexpr Event<BattlegroundFlagVo> REMOVEBATTLEGROUND_FLAG{"removeBattlegroundFlag"};
    static constexpr Event<BattlegroundFlagVo> ADDBATTLEGROUND_FLAG_RECEIVER{"addBattlegroundFlagReceiver"};
    static constexpr Event<BattlegroundFlagVo> REMOVEBATTLEGROUND_FLAG_RECEIVER{
        "removeBattlegroundFlagReceiver"};
    static constexpr Event<BattlegroundFlagVo> ADDBATTLEGROUND_DROP{"addBattlegroundDrop"};
    static constexpr Event<BattlegroundFlagVo> REMOVEBATTLEGROUND_DROP{"removeBattlegroundDrop"};
    static constexpr Event<std::vector<TilePoint>> ADDHOTSPRINGLOTUS{"addHotSpingLotus"};
    static constexpr Event<TilePoint> HOTSPRINGLOTUSDISAPPEAR{"hotSpingLotusDisappear"};

    const SceneDictionary<NPCVo>& npcDic() const { return npcDic_; }
    /// The mysterious shopkeeper is stored but held back until `showMysteriousShopNPC`.
    void addNPC(const Ref<NPCVo>& npc);
    void removeNPC(int id);
    Ref<NPCVo> getNPC(int id) const;
    Ref<NPCVo> getNPCVoByTypeId(int typeId) const;
    const Ref<NPCVo>& tempHideNPCVO() const { return tempHideNPCVO_; }

    const SceneDictionary<MonsterVo>& monsterDic() const { return monsterDic_; }
    void addMonster(const Ref<MonsterVo>& monster);
    void removeMonster(int id);
    Ref<MonsterVo> getMonster(int id) const;
    Ref<MonsterVo> getMonsterVoByTypeid(int typeId) const;

    const SceneDictionary<ExitVo>& exitDic() const { return exitDic_; }
    void addExit(const Ref<ExitVo>& exit);
    void removeExit(int index);
    void removeAllExit();
    Ref<ExitVo> getExit(int index) const;

    const SceneDictionary<PlayerBaseVo>& playerDic() const { return playerDic_; }
    void addPlayer(const Ref<PlayerBaseVo>& player);
    /// The own role never leaves: its health becomes 0 instead.
    void removePlayer(int id);
    Ref<PlayerBaseVo> getPlayer(int id) const;

    const SceneDictionary<OreVo>& oreDic() const { return oreDic_; }
    void addOreBody(const Ref<OreVo>& ore);
    void removeOreBody(int id);
    Ref<OreVo> getOreBodyVo(int id) const;

    const SceneDictionary<JewelVo>& jewelElementDic() const { return jewelElementDic_; }
    void addJewelElement(const Ref<JewelVo>& jewel);
    void removeJewelElement(int id);
    Ref<JewelVo> getJewelElement(int id) const;

    const SceneDictionary<TableVo>& tableDic() const { return tableDic_; }
    void addMarryTable(const Ref<TableVo>& table);

    // These store nothing: they only raise their event.
    void addDungenoLord(const StatueList& statues);
    void removeDungenoLord(const StatueList& statues);
    void removeFlower(int pid, int fid, const std::string& name);
    /// Says nothing for the own role.
    void teamMateMove(int id, int sceneId, int x, int y);
    void addBattlegroundFlag(int color, int x, int y);
    void removeBattlegroundFlag(int color, int x, int y);
    void addBattlegroundFlagDrop(int color, int x, int y);
    void removeBattlegroundFlagDrop(int color, int x, int y);
    void addBattlegroundFlagReceiver(int color, const std::string& guildName, int x, int y);
    void removeBattlegroundFlagReceiver(int color, int x, int y);
    void addHotspringLotus(const std::vector<TilePoint>& tiles);
    void HotSpringLotusDisappear(TilePoint tile);

protected:
    /// Empties the scene without announcing each element.
    void forgetContents();

private:
    SceneDictionary<NPCVo> npcDic_;
    SceneDictionary<MonsterVo> monsterDic_;
    SceneDictionary<ExitVo> exitDic_;
    SceneDictionary<PlayerBaseVo> playerDic_;
    SceneDictionary<OreVo> oreDic_;
    SceneDictionary<JewelVo> jewelElementDic_;
    SceneDictionary<TableVo> tableDic_;
    Ref<NPCVo> tempHideNPCVO_;
};

} // namespace korivan
