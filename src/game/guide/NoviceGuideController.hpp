/// Leads the new player: the scripted steps, the pop-ups of the first quests, the level gifts and the offers.
#pragma once

#include "base/Instances.hpp"
#include "core/Controller.hpp"

#include <vector>

namespace korivan {

class GuideOffers;
class HelpPanel;
class NewerGifts;
class OperationGuider;
class PowerEquipView;
class StepGuide;
class TaskGuider;
class UnlockPreviews;

/// It starts after the quest controller and the tracker, so that the step it presents for a quest list is
/// not wiped by their reaction to the same list. `init` lists the collaborators that do the work.
class NoviceGuideController : public Controller, public Single<NoviceGuideController> {
public:
    NoviceGuideController();
    ~NoviceGuideController() override;

    /// Offers the strengthening stone of the divine-weapon quest, beside the mall.
    void openPowerEquipView();
    /// The become-stronger panel.
    Ref<HelpPanel> helpPanel();
    /// The panel of ways to grow stronger.
    void openHelpPanel();

    /// The icon of the VIP trial flies from that point of the stage to its place.
    void addVipIcon(int typeId, double x, double y);
    void removeVipIcon();

    NewerGifts& gifts() const;

protected:
    void init() override;

private:
    void onGameStart();
    void showGotItem(int questId);
    void showOperationHint(int kind);

    Ref<StepGuide> steps_;
    Ref<NewerGifts> gifts_;
    Ref<GuideOffers> offers_;
    /// The collaborators that only listen.
    std::vector<Ref<Object>> services_;

    Ref<TaskGuider> taskGuider_;
    Ref<OperationGuider> operationGuider_;
    Ref<PowerEquipView> powerEquipView_;
    Ref<HelpPanel> helpPanel_;
};

} // namespace korivan
