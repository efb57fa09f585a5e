/// The VIP windows: the detail window with its free teleports, the quick-buy of the VIP cards, the window
/// that the end of a VIP status opens, and the countdown of the trial.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class VIPDetailView;
class VIPExpView;
class VIPFastBuyView;
class VIPOverView;
struct SCMD13031;
struct SCMD13032;

class VIPSystemController : public Controller, public Single<VIPSystemController> {
public:
    VIPSystemController();
    ~VIPSystemController() override;

    /// Asks for the free teleports left today.
    void requestFlyTimes();
    const Ref<VIPDetailView>& vipDetailView();
    const Ref<VIPFastBuyView>& vipFastBuyView();
    const Ref<VIPOverView>& vipOverView();
    /// The quick-buy of the seal stones, which the pets offer when a fight skill cannot be sealed.
    void showSealFastBuy();
    /// The trial's window, which the guide's trial icon shows and hides.
    const Ref<VIPExpView>& vipExpView();
    void toggleTrialWindow();
    void hideTrialWindow();

protected:
    void init() override;

private:
    void vipFlyTimeLeft(const SCMD13031& reply);
    void vipOverHandler(const SCMD13032& reply);
    void showVIPDetail();
    void showVIPFastBuy();

    Ref<VIPDetailView> detail_;
    Ref<VIPFastBuyView> fastBuy_;
    Ref<VIPFastBuyView> sealFastBuy_;
    Ref<VIPOverView> over_;
    Ref<VIPExpView> trial_;
};

} // namespace korivan
