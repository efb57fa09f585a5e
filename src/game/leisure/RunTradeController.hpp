/// Trade runs: the reward bands of `business.xml`, the caravan window opened from the quest NPC's dialog and
/// the tip of the double-reward period.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"

#include <map>
#include <optional>

namespace korivan {

class RunTradeStatusTipView;
class RunTradeView;
class Xml;
struct SCMD30700;
struct SCMD30701;
struct SCMD30702;
struct TradeRunOffer;

/// The rewards of one level band.
struct RuntradeVO {
    int lev = 0;
    int whiteExp = 0;
    int whiteSpt = 0;
    int greenExp = 0;
    int greenSpt = 0;
    int blueExp = 0;
    int blueSpt = 0;
    int purpleExp = 0;
    int purpleSpt = 0;
};

class RunTradeController : public Controller, public Single<RunTradeController> {
public:
    /// Caravan colours.
    static constexpr int kWhite = 4;
    static constexpr int kGreen = 5;
    static constexpr int kBlue = 6;
    static constexpr int kPurple = 7;
    static constexpr int kAutomatic = 18;

    RunTradeController();
    ~RunTradeController() override;
    void init() override;

    void parseXml(const Xml& document);
    /// The band of a level; none below 30, from 100 on, or when the file lacks it.
    std::optional<RuntradeVO> getRuntradeVO(int level) const;
    const Ref<RunTradeView>& runTradeView();
    /// Empty until the first double-reward notice.
    const Ref<RunTradeStatusTipView>& statusTip() const { return _runTradeStatusTipView; }
    int npcID() const { return npcID_; }

private:
    void open(const TradeRunOffer& offer);
    void onRolePositionChanged();
    void SCMD30700Handler(const SCMD30700& reply);
    void SCMD30701Handler(const SCMD30701& reply);
    void SCMD30702Handler(const SCMD30702& reply);

    std::map<int, RuntradeVO> _runTradeType;
    int npcID_ = 0;
    bool isHearingRole_ = false;
    Ref<RunTradeView> _runTradeView;
    Ref<RunTradeStatusTipView> _runTradeStatusTipView;
};

} // namespace korivan
