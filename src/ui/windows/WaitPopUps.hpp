/// Lends the wait pop-up to the network and to the art loader, which lie below the kit.
#pragma once

#include "net/IWaitPopUp.hpp"
#include "resources/ILoadingPopUp.hpp"

namespace korivan {

class WaitPopUps : public Object, public IWaitPopUp, public ILoadingPopUp {
public:
    /// Supplies both interfaces.
    static void provide();

    void openWaitPopUp(bool withShield, std::string_view text) override;
    void closeWaitPopUp() override;

    Ref<DisplayObject> openLoadingPopUp(bool modal, std::string_view text) override;
    void setLoadingProgress(double loaded, double total) override;
    void closeLoadingPopUp() override;
    void showLoadingFailure(std::string_view text) override;
};

} // namespace korivan
