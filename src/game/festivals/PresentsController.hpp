/// Carries the timed system presents and the gift-card codes between their windows and the server.
#pragma once

#include "core/Controller.hpp"

namespace korivan {

class GiftCardView;
class INotification;
class PresentsNotification;
class PresentsView;
struct SCMD15090;
struct SCMD30070;
struct SCMD30071;

class PresentsController : public Controller, public Single<PresentsController> {
public:
    /// The presents of a day.
    static constexpr int totalOnlineGift = 6;

    PresentsController();
    ~PresentsController() override;

    /// Asks for the current present.
    void query();
    void draw();
    /// Sends a gift-card code as it was typed.
    void submit(const std::string& code);

    /// Made by the first present state; disposed, and kept, once the day's series is over.
    const Ref<PresentsNotification>& notify() const { return notify_; }
    const Ref<PresentsView>& systemPresentView();
    const Ref<GiftCardView>& giftCardView();

protected:
    void init() override;

private:
    void onPresentState(const SCMD30070& reply);
    void onDrawn(const SCMD30071& reply);
    void onCountdownOver();
    void openPresents(const Ref<INotification>& notification);
    void openGiftCard(const std::string& type);
    void onGiftCardResult(const SCMD15090& reply);

    Ref<PresentsNotification> notify_;
    bool isSeriesOver_ = false;
    Ref<PresentsView> systemPresentView_;
    Ref<GiftCardView> giftCardView_;
};

} // namespace korivan
