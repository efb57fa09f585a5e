/// The names, colours and tooltips of mounts and of their soul pressures.
#pragma once

#include "game/mounts/records.hpp"

#include <cstdint>
#include <string>

namespace korivan {

std::string getQualityStrById(int quality);
std::uint32_t getHorseNameColor(int quality);
/// Leaves three empty lines under the name, for the picture.
std::string getHorseTip(const SCMD16037& horse);

/// Empty for an unknown kind of soul pressure.
std::string getSkillNameById(int id);
std::string getSoulUseStrByType(int useType);

/// One soul pressure.
struct EnergySoulVO {
    static EnergySoulVO from(const SCMDhorseSkillNode& soul);

    std::uint32_t nameColor() const;
    /// The tooltip; empty for a soul pressure without a name.
    std::string descript() const;

    int keyId = 0;
    /// The kind.
    int id = 0;
    int lv = 0;
    std::string name{};
    int useType = 0;
    int quality = 0;
    int skillExp = 0;
    int skillNextExp = 0;
    int skillValue = 0;
};

} // namespace korivan
