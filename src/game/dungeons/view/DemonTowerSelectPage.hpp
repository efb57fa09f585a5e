/// Starts the solo demon tower from a chosen wave, and shows the tower's daily solo ranking and its rewards.
#pragma once

#include "game/dungeons/records.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>
#include <optional>

namespace korivan {

class CustomList;
class CustomTextfield;
class MovieClip;
class Timer;

class DemonTowerSelectPage : public PopContainer {
public:
    DemonTowerSelectPage();
    ~DemonTowerSelectPage() override;

    void setIsPop(bool shown) override;
    /// Fills the page, built or not, from a ranking reply.
    void resetData(const SCMD22018& record);
    /// The alert after a claim that the server granted.
    void congratulate() const;
    bool built() const { return built_; }
    const Ref<DisplayObject>& claimIcon() const { return claimIcon_; }

private:
    void build();
    void tearDown();
    void fillTiers(int rank);
    void showClaimBlock(bool claim);
    void tick();
    void claim();
    void claimFromIcon();
    void start(int wave);

    std::optional<SCMD22018> last_;
    double deadline_ = 0;
    bool built_ = false;
    Ref<Sprite> content_;
    Ref<CustomList> list_;
    Ref<CustomTextfield> rank_;
    Ref<DisplayObject> noRank_;
    Ref<CustomTextfield> countdown_;
    Ref<MovieClip> box_;
    Ref<Sprite> claimBlock_;
    Ref<MovieClip> claimBox_;
    Ref<CustomTextfield> claimText_;
    Ref<CustomTextfield> explanation_;
    Ref<Sprite> tiers_;
    Ref<DisplayObject> claimIcon_;
    Ref<Timer> timer_;
};

} // namespace korivan
