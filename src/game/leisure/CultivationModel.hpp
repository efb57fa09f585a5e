/// The players offered for double cultivation, and the channel by which answers to invitations travel.
#pragma once

#include "base/Event.hpp"
#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>
#include <vector>

namespace korivan {

struct CultivationPlayerNode;

struct CultivationPlayerVo {
    int playerId = 0;
    std::string playerName;
    int playerLevel = 0;
    int playerProfession = 0;
};

/// An answer to an invitation: the sponsor and 1 to accept or 2 to refuse.
struct CultivationAnswer {
    int id = 0;
    int type = 0;
};

class CultivationModel : public EventDispatcher, public Single<CultivationModel> {
public:
    static constexpr Event<CultivationAnswer> CCMD_13045{"ccmd_13045"};

    const std::vector<CultivationPlayerVo>& cultivationArr() const { return cultivationArr_; }
    void setCultivationArr(const std::vector<CultivationPlayerNode>& rows);

    /// The career's name of a profession code; empty for an unknown one.
    static std::string getProfession(int code);

private:
    std::vector<CultivationPlayerVo> cultivationArr_;
};

} // namespace korivan
