/// A client in the world beside an NPC, and short ways to write what that NPC says.
#pragma once

#include "game/dialog/DialogueTypeConst.hpp"
#include "game/dialog/records.hpp"
#include "game/quests/questFixtures.hpp"
#include "harness/sceneActors.hpp"

namespace korivan::test {

// Takes a plain int so that tests can also pass codes written as numbers, such as 13 or 96. The
// third field stays empty unless the answer carries data, as "1" in node(13, "烈阳", "1").
inline SCMDDiolagNode node(int type, std::string text = "答话", std::string other = {}) {
    return {static_cast<unsigned>(type), std::move(text), std::move(other)};
}

inline SCMDDiolagNode line(std::string text) {
    return node(DialogueTypeConst::NPC, std::move(text));
}

class BesideNpc : public WithQuestLists {
protected:
    static constexpr int kNpc = 77;
    static constexpr int kNpcType = 20117;

    BesideNpc() { addNpc(kNpc, kNpcType); }

    // Every NPC added here stands on tile {13, 22}, whose centre the distance test works out as 13
    // * 60 + 30 = 810 by 22 * 30 + 15 = 675; change both together.
    void addNpc(int id, int type) {
        NPCNode npc = npcAt(id, {13, 22});
        npc.b_typeId = type;
        contents.d_npcList.push_back(npc);
    }

    // The reply is pushed unasked, so no request from the client precedes it.
    void talk(const std::vector<SCMDDiolag>& pages, const std::vector<SCMDTask>& quests = {},
              int npc = kNpc) {
        server.push(32000, SCMD32000{npc, quests, pages});
    }

    void questPages(int questId, const std::vector<SCMDDiolag>& pages) {
        server.push(32001, SCMD32001{kNpc, questId, pages});
    }

    /// Opens a talk with one answer, and taps it.
    void answer(int type, const std::string& field = {}, int npc = kNpc) {
        // One page with one node, so the first page is also the last and its answer can be tapped
        // at once.
        talk({{{node(type, "答话", field)}}}, {}, npc);
        player.tap("answerStrip");
    }

    bool isOpen() const { return screen.has("dialogView"); }
    Screen window() const { return screen.within("dialogView"); }
};

} // namespace korivan::test
