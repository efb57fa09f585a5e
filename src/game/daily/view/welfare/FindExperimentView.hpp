/// The welfare page of missed experience: the activities the role missed, recovered one at a time or all at
/// once, free at half or for yuanbao in full, and the offline meditation time kept for the role.
#pragma once

#include "display/Sprite.hpp"
#include "game/daily/records.hpp"
#include "game/shell/effects/FlashEffect.hpp"

#include <cstdint>
#include <deque>
#include <optional>

namespace korivan {

class CustomPages;
class FindExperimentItem;

/// Made on first use and kept for the run.
class FindExperimentView : public Sprite {
public:
    static constexpr int kPerPage = 9;

    FindExperimentView();
    ~FindExperimentView() override;

    void getAllData(const SCMD33006& reply);
    void whenLixianReflash(const SCMD13020& reply);
    /// Sends the recovery of one entry.
    void getExperiment(int id, int findType, int shangpaiColor = 0);
    /// The oldest recovery in flight succeeded: its entry leaves the list.
    void whenGetExperimentSuccesful();
    /// The oldest recovery in flight was refused: the list stays as it is.
    void whenGetExperimentRefused();
    void showIcon();
    void hideIcon();

    const std::vector<findExperimentMsg>& entries() const;
    int currentPage() const { return currentPage_; }
    int pageCount() const;
    /// The icon of the activity strip that opens this page.
    const Ref<DisplayObject>& icon() const { return icon_; }

    std::int64_t paoshangTimes = 0;
    std::int64_t allNeedGold = 0;
    std::int64_t allCanFindExperiment = 0;
    std::int64_t allCanFindLingli = 0;

private:
    void countTotals();
    void redraw();
    void showPage(int page);
    void endGlow();
    void dropIconIfEmpty();
    void askToRecoverAll(bool forYuanbao);
    void openHub();

    std::optional<SCMD33006> allExperimentList;
    std::optional<findExperimentMsg> lixianMsg;
    int currentPage_ = 1;
    /// The entries of the recoveries sent and not yet answered, oldest first: each answer is the oldest's.
    std::deque<int> currentGetExperimentID;
    std::vector<Ref<FindExperimentItem>> cells_;
    Ref<CustomPages> pager_;
    Ref<DisplayObject> icon_;
    FlashEffect glow_;
};

} // namespace korivan
