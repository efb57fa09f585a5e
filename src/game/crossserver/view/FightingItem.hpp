/// A row of the league's battle HUD: the match, the player's own part in it, or one ranked player.
#pragma once

#include "display/Sprite.hpp"

#include <string>
#include <vector>

namespace korivan {

class CustomTextfield;
struct SCMDFighting;

/// What the HUD keeps of the last battle data.
struct FightData {
    std::string redPlatform;
    int redServerName = 0;
    int redScore = 0;
    std::string bluePlatform;
    int blueServerName = 0;
    int blueScore = 0;
    int flagState = 0;
    std::string flagName;
    int MVPState = 0;
    std::string MVP;
    int kill = 0;
    int doubleKill = 0;
    int totalScore = 0;
    int upperScore = 0;
    int periodScore = 0;
    int flagNum = 0;
    int maxFlagNum = 0;
    int hitNum = 0;
    int maxHitNum = 0;
    struct Ranked {
        std::string a_playerName;
        int b_career = 0;
        int c_color = 0;
        int d_score = 0;
        int rank = 0;
    };
    std::vector<Ranked> playerList;
};

class FightingItem : public Sprite {
public:
    static constexpr double kWidth = 250;

    void createDataFight();
    void setDataFight(const FightData& data);
    void createDataScore();
    void setDataScore(const FightData& data);
    void setDataRank(const FightData::Ranked& row);

private:
    Ref<CustomTextfield> text_;
};

} // namespace korivan
