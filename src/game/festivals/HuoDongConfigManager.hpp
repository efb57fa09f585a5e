/// The activities of the running festival, from `activityConfig.xml`.
#pragma once

#include "base/Instances.hpp"
#include "game/festivals/HuoDongItemVO.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class Xml;

/// The file holds one festival's items at a time, numbered from 1; each festival panel reads its pages' items
/// by id. Every `parseXML` appends, and nothing clears the store.
class HuoDongConfigManager : public Object, public Single<HuoDongConfigManager> {
public:
    HuoDongConfigManager();

    void parseXML(const Xml& root);
    static std::vector<std::string> parseStrToList(std::string_view text);

    int getHuoDongLen() const { return static_cast<int>(huodongDataList_.size()); }
    /// The first item with that id, or null.
    HuoDongItemVO* getHuoDongDataById(int id);
    std::vector<HuoDongItemVO>& huodongDataList() { return huodongDataList_; }

private:
    std::vector<HuoDongItemVO> huodongDataList_;
};

} // namespace korivan
