/// The forging window: strengthening, enchanting, appraisal, decomposition, fashion re-roll and suit
/// refining, and the tabs that open the cultivation and fusion windows. It also holds the arrow of the
/// strengthen quest's guide.
#pragma once

#include "game/workshop/view/WorkshopWindow.hpp"

namespace korivan {

class BitmapMovieClip;
class EquipmentStrengthen;
struct CacheEvent;

class BuildView : public WorkshopWindow {
public:
    static constexpr int kStrengthen = 0;
    static constexpr int kEnchant = 1;
    static constexpr int kAppraisal = 2;
    static constexpr int kCultivation = 3;
    static constexpr int kFusion = 4;
    static constexpr int kDecompose = 5;
    /// Pages 7 and 8 come after the decompose tab, as tabs 6 and 7.
    static constexpr int kReroll = 7;
    static constexpr int kRefine = 8;

    BuildView();
    ~BuildView() override;

    void changeIndex(int index) override;
    /// Made on first use.
    Ref<EquipmentStrengthen> strengthen();
    /// Points the guide arrow at step 1, 2 or 3.
    void guide(int step);

protected:
    Ref<BaseBuild> makePanel(int index) override;
    void act(int index) override;
    void onBuilt() override;
    void onDismantled() override;
    bool offersOtherPage() const override;

private:
    void onArrowLoaded(const CacheEvent& event);
    void pick(int page);
    /// The cultivation and fusion windows that this window's tabs opened go with it.
    void closeWhatTheTabsOpened();

    Ref<BitmapMovieClip> arrow_;
    bool openedCultivation_ = false;
    bool openedFusion_ = false;
};

} // namespace korivan
