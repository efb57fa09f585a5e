/// The lines of the monsters of the story dungeon.
#pragma once

#include "base/Instances.hpp"

#include <map>
#include <string>
#include <vector>

namespace korivan {

class GenmaFBManager : public Object, public Single<GenmaFBManager> {
public:
    /// By monster type: what it may say when the own role hits it.
    const std::map<int, std::vector<std::string>> hitTalkDic{
        {41100, {kSilence}}, {41101, {kSilence}},
        {41102, {kSilence}}, {41103, {kSilence}},
        {41104, {kSilence}}, {41105, {kSilence}},
        {41106, {kSilence}}, {41107, {std::string(kSilence), kSilence}},
        {41108, {kSilence}}, {41109, {std::string(kSilence), kSilence}},
    };

private:
    static constexpr const char* kSilence = "…………";
};

} // namespace korivan
