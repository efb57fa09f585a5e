/// The client alone on the village square, with short ways to fill the scene and to tap it.
#pragma once

#include "formats/Zip.hpp"
#include "game/actors/NPC.hpp"
#include "game/scene/events.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/sync/FightVo.hpp"
#include "game/sync/SyncFixture.hpp"

namespace korivan::test {

using PlayerActor = korivan::Player;

class OnTheSquare : public InScene {
public:
    /// Long enough for a few actors to be let onto the display and sorted.
    static constexpr int kShowTime = 2600;

    OnTheSquare() { contents = {}; }

    /// Answers the requests for an art package with an animation of a plain block round the foot point.
    void useBlockArt(const std::string& urlPart) {
        const std::string manifest =
            R"(<art><root><picture x="60" y="60" w="100" h="80"><![CDATA[<svg width="100" height="80">)"
            R"(<rect width="100" height="80" fill="#f00"/></svg>]]></picture><frame/><frame/></root></art>)";
        http.reply(urlPart, ZipArchive::pack({{"manifest.xml", toBytes(manifest)}}));
    }

    Ref<Monster> addMonster(int id, TilePoint tile, int bigType = 1, int typeId = 10101) {
        SCMD12007 record = monsterAt(id, tile);
        record.l_bigType = bigType;
        record.c_typeId = typeId;
        server.push(12007, record);
        return scene().MonsterDic().at(id);
    }

    Ref<PlayerActor> addPlayer(int id, TilePoint tile) {
        server.push(12003, playerAt(id, tile));
        return scene().getPlayerById(id);
    }

    static void addNpc(int id, TilePoint tile) { model().addNPC(npcOf(npcAt(id, tile))); }
    void addPortal(int index, int toScene, TilePoint tile) {
        useBlockArt("mapAssets/exit");
        model().addExit(exitOf({index, toScene, "落霞岭", tile.x, tile.y}));
    }

    /// The pause keeps it from counting as a repeat of the tap before.
    void tap(Point stagePoint) {
        advance(310);
        player.tap(stagePoint);
    }

    void waitForRest() {
        ASSERT_TRUE(advanceUntil([] { return scene().getRolePose() == PoseState::STAND; }));
    }

    static TilePoint roleTile() { return tileUnder(scene().role()); }

    /// The tiles of the move requests so far.
    std::vector<TilePoint> takeMoves() {
        std::vector<TilePoint> tiles;
        while (server.count(12001) > 0) {
            const auto move = server.expect<CCMD12001>();
            tiles.push_back({move.a_x, move.b_y});
        }
        return tiles;
    }

    /// The server's answer to the own role's attack.
    void ownBlowLands(int monsterId, int healthLeft, int hitState = 0) {
        server.push(20001, SCMD20001{.a_attackId = role.d_id,
                                     .b_hp = own().hp(),
                                     .c_mp = own().mp(),
                                     .g_hitList = {{.c_type = 1,
                                                    .d_hitedId = monsterId,
                                                    .e_hp = healthLeft,
                                                    .g_damage = 37,
                                                    .i_state = hitState}}});
    }

    static void learn(int skillId) { SkillManager::getInstance().getSkill(skillId)->setLevel(1); }
};

} // namespace korivan::test
