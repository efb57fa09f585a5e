/// The catalogue of the daily hub, and what the buttons of its rows do.
#pragma once

#include "base/Instances.hpp"
#include "base/Object.hpp"
#include "game/daily/DailyTaskVo.hpp"

#include <map>
#include <string_view>
#include <vector>

namespace korivan {

class Xml;

class DailyModel : public Object, public Single<DailyModel> {
public:
    /// The operate types of a row's buttons.
    enum Operate {
        kWalk = 1,
        kTransfer = 2,
        kNewcomerCardSite = 5,
        kVipDetail = 7,
        kNewcomerCard = 8,
        kMainSite = 9,
        kActivityCard = 10,
        kOfflinePractice = 11,
        kFarm = 12,
        kSealing = 13,
        kMall = 14,
        kArena = 15,
        kCrossServer = 16,
        kBindPhone = 17,
    };
    static constexpr int kTransferStone = 28201;

    /// Appends the kept `item` elements of the daily file, against the configured platform.
    void parseDialyTaskXml(const std::vector<Xml>& items);
    const std::vector<Ref<DailyTaskVo>>& getDailyTaskDic() const { return entries_; }
    /// The dungeon that the NPC leads into, or none.
    Ref<DailyTaskVo> getDailyTaskVo(int npcId) const;
    Ref<DailyTaskVo> getDailyTaskVOByID(int id) const;

    /// Runs a row button's action for the entry. A refusal is a toast.
    void onLink(int type, const Ref<DailyTaskVo>& entry);
    /// Offers to pay for the transfer to the entry in yuanbao or copper.
    void showChoosePanel(const Ref<DailyTaskVo>& entry);

    /// Whether the entry is kept on that platform.
    static bool isOnPlatform(std::string_view platform, std::string_view only, std::string_view banned);

private:
    void walk(const DailyTaskVo& entry);
    void transfer(const Ref<DailyTaskVo>& entry);
    void payFor(const Ref<DailyTaskVo>& entry, int choice);

    std::vector<Ref<DailyTaskVo>> entries_;
    std::map<int, Ref<DailyTaskVo>> dungeonsByNpc_;
};

} // namespace korivan
