/// One activity of the festival configuration, and one reward item of a festival.
#pragma once

#include <string>
#include <vector>

namespace korivan {

/// A reward: an item template and its count, with the price where it is bought.
struct HuoDongGoodVO {
    int id = 0;
    int num = 0;
    int prince = 0;
};

using HuoDongGifts = std::vector<HuoDongGoodVO>;

/// One `item` of the activity configuration. Some panels rewrite `timeStr` or `introList` on the shared item
/// for the rest of the run.
class HuoDongItemVO {
public:
    HuoDongItemVO(int id, std::string name, std::string timeStr, std::vector<std::string> introList,
                  int requestType = 0);

    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& timeStr() const { return timeStr_; }
    void setTimeStr(std::string timeStr) { timeStr_ = std::move(timeStr); }
    const std::vector<std::string>& introList() const { return introList_; }
    void setIntroList(std::vector<std::string> introList) { introList_ = std::move(introList); }
    /// No panel reads it.
    int requestType() const { return requestType_; }
    void setRequestType(int requestType) { requestType_ = requestType; }
    /// One label per state; an item without labels has one empty one.
    const std::vector<std::string>& stateList() const { return stateList_; }
    void setStateList(std::vector<std::string> stateList) { stateList_ = std::move(stateList); }
    /// One gift group per `gift`, in file order; where an item has labels too, group i belongs to label i.
    const std::vector<HuoDongGifts>& goodList() const { return goodList_; }
    void setGoodList(std::vector<HuoDongGifts> goodList) { goodList_ = std::move(goodList); }

private:
    int id_;
    std::string name_;
    std::string timeStr_;
    std::vector<std::string> introList_;
    int requestType_;
    std::vector<std::string> stateList_{std::string{}};
    std::vector<HuoDongGifts> goodList_;
};

} // namespace korivan
