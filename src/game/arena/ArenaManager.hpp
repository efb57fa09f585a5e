/// What the arena knows between replies: the own standing, the opponents, the ranking, the reports, where
/// the player is in the arena and the ranking gift; and the rules that its windows share.
#pragma once

#include "base/Instances.hpp"
#include "base/Object.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

struct SCMD49001;
struct SCMD49003;
struct SCMD49005;

/// Where the player is in the arena.
namespace ArenaGameState {
inline constexpr int EXIT_ARENA = 0;
/// The lobby was opened from outside the arena.
inline constexpr int ENTRANCE_ARENA_XMB = 1;
inline constexpr int ENTRANCE_FIGHTING = 2;
/// Back in the lobby after a duel, on the way out of the arena scene.
inline constexpr int EXIT_FROM_BATTLE = 3;
} // namespace ArenaGameState

struct PlayerArenaInfoVO {
    int id = 0;
    int ranking = 0;
    int winningStreakNum = 0;
    /// Seconds of the challenge cool-down.
    int CDTime = 0;
    /// Challenges left.
    int remainderTime = 0;
    /// Extra challenges bought.
    int hasClickNum = 0;
    /// Seconds until the next ranking gift.
    int getGiftTime = 0;
    bool isAutoFight = false;
};

struct ChallengerIArenaInfoVO {
    int id = 0;
    std::string name;
    int level = 0;
    int career = 0;
    /// The realm.
    int tribe = 0;
    int sex = 0;
    int fighting = 0;
    int ranking = 0;
};

struct ArenaRankingVO {
    int ranking = 0;
    int playerId = 0;
    std::string playerName;
    int playerLevel = 0;
    int playerFighting = 0;
    /// 0 unchanged; 1 and 2 the two ways a rank moves.
    int playerTrend = 0;
};

struct ArenaGiftVO {
    int culture = 0;
    int bindingCopper = 0;
    int lingli = 0;
};

/// A challenge that waits for a purchase before it goes out.
struct WaitingChallenge {
    static constexpr int kCoolDown = 1;
    static constexpr int kChallenge = 2;

    int stage = kCoolDown;
    ChallengerIArenaInfoVO challengerData;
};

class ArenaManager : public Object, public Single<ArenaManager> {
public:
    /// Only through `getInstance()`.
    ArenaManager();

    void setGameInfo(const SCMD49001& record);
    /// Ranks follow the positions.
    void setRankingData(const SCMD49003& record);
    void setBattleFieldReport(const SCMD49005& record);

    PlayerArenaInfoVO myGameInfo;
    std::vector<ChallengerIArenaInfoVO> challengerList;
    std::vector<ArenaRankingVO> rankingInfoList;
    /// Ready-made markup, a line a report.
    std::vector<std::string> battlefieldReportList;
    /// One of `ArenaGameState`.
    int state = ArenaGameState::EXIT_ARENA;
    /// Who challenges this player; only the id and the name are known.
    ChallengerIArenaInfoVO currChallenger;
    int currChallengerMPMax = 0;
    bool isGetGiftTime = false;
    int rankingOfGetGift = 0;
    std::optional<WaitingChallenge> choseChallenger;

    /// The frame of a player's head picture: two frames a career, 1 to 10, the odd one for sex 1; 0 for a
    /// career outside 1 to 5.
    static int getPlayerImageType(int career, int sex);
    /// The coloured name of the gift bag of a rank, or of a gift bag's item; empty for none.
    static std::string getArenaGiftBagInfoWithColor(int rank);
    static std::string getArenaGiftBagInfoWithColorByGoodID(int itemId);
    /// One report as the lobby shows it.
    static std::string reportText(int opponentId, const std::string& opponentName, int relation, int result,
                                  int rank);
};

namespace ArenaRankingGiftRule {
/// At the own level of the moment.
ArenaGiftVO getArenaRankingGift(int rank);
ArenaGiftVO getArenaRankingGift(int rank, int level);
} // namespace ArenaRankingGiftRule

} // namespace korivan
