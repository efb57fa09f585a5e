/// Dating: sends every request of a date, hears every reply, raises the notices and drives the windows,
/// the flower countdown and the flower rain.
#pragma once

#include "core/Controller.hpp"

#include <string>
#include <vector>

namespace korivan {

class AcceptView;
class BeEvaluatedView;
class EvaluateView;
class FindFavorView;
class HaveDateView;
class InvitedView;
class LoveAnswerView;
class LoveIcon;
class LoveModel;
class LoveShopView;
class LoveTime;
class Loading;
class ValentineDayView;
struct DateAcceptance;
struct DateEvaluation;
struct DateGift;
struct DateInvitation;
struct LoadProgress;
struct LocalCacheEvent;
struct SCMD13026;
struct SCMD15056;
struct SCMD15120;
struct SCMD30800;
struct SCMD30801;
struct SCMD30803;
struct SCMD30804;
struct SCMD30805;
struct SCMD30806;
struct SCMD30807;
struct SCMD30808;
struct SCMD30809;
struct SCMD30810;
struct SCMD30811;
struct SCMD30812;
struct SCMD30813;

// Inherits its bus dispatcher and the init() hook from Controller, and single access from Single.
// The windows it holds are forward-declared above, so code that uses one must include that
// window's header.
class LoveController : public Controller, public Single<LoveController> {
public:
    LoveController();
    ~LoveController() override;

    /// Asks for the charm value, which comes back as `POINTS_UPDATED` of type 5.
    void getCharmPoint();
    /// The one dialog for giving roses, made on first use.
    ValentineDayView& roseGivingDialog();
    /// A new dialog for each arrival, kept until it has been shown and closed.
    void showRosesReceived(const SCMD15056& roses);

    // Turns true once the art package has arrived and is not reset afterwards.
    bool loaded() const { return loaded_; }
    // The page asked for last; it keeps its value after the page has run.
    const std::string& action() const { return action_; }

protected:
    void init() override;

private:
    // Entry point for pages. Runs the action at once when the package is there, otherwise after
    // loading; a failed load leaves it unrun.
    void loadAndRun(const std::string& action);
    void onPackageLoaded(const LocalCacheEvent& event);
    void onPackageFailed(const LocalCacheEvent& event);
    void onPackageProgress(const LoadProgress& progress);
    void stopListening();
    void runAction();
    // Takes the member by reference so that it can create the window in place.
    void toggleFriendWindow(Ref<FindFavorView>& window, const char* mode);
    void runQuizStep();
    // Hides windows for reuse, whereas disposePre also releases them.
    void clearView();
    void disposePre();
    void onNotice(const char* action);

    // Makes the window on first use without showing it.
    HaveDateView& haveDateView();

    void onSendInvite(const DateInvitation& invitation);
    void onAcceptInvite(const DateAcceptance& answer);
    void onGiveUp(int partnerId);
    void onSendGift(const DateGift& gift);
    void onSendEvaluate(const DateEvaluation& evaluation);
    void onShowShop();
    void onDisposeEvaluate();
    void onDisposeBeEvaluated();

    void onCandidates(const SCMD30800& reply);
    void onRefreshed(const SCMD30801& reply);
    void onInviteSent(const SCMD30803& reply);
    void onInvited(const SCMD30804& reply);
    void onAnswered(const SCMD30805& reply);
    void onGiftGiven(const SCMD30806& reply);
    void onFlowerCountdown(const SCMD30807& reply);
    void onGivenUp(const SCMD30808& reply);
    void onFlowersBloom(const SCMD30809& reply);
    void onEvaluated(const SCMD30810& reply);
    void onBeEvaluated(const SCMD30811& reply);
    void onEvaluateAsked(const SCMD30812& reply);
    void onQuizStep(const SCMD30813& reply);
    void onTitleBought(const SCMD15120& reply);
    void onCharm(const SCMD13026& reply);

    LoveModel& model_;
    // Identifies this controller's load among the cache's events.
    std::string packageUrl_;
    // Present only while the package is loading.
    Ref<Loading> loading_;
    bool listening_ = false;
    bool loaded_ = false;
    // A single slot, not a queue: a newer request replaces a waiting one.
    std::string action_;

    Ref<HaveDateView> haveDateView_;
    // Two windows of one class, told apart by the mode given on creation, so each keeps its own
    // state.
    Ref<FindFavorView> findFavorView_;
    Ref<FindFavorView> givenLoverView_;
    Ref<InvitedView> invitedView_;
    Ref<AcceptView> acceptView_;
    // This window and the next are dropped through their dispose events, so hold a local Ref while
    // closing them.
    Ref<EvaluateView> evaluateView_;
    Ref<BeEvaluatedView> beEvaluatedView_;
    Ref<LoveAnswerView> answerView_;
    Ref<LoveShopView> shopView_;
    Ref<LoveTime> loveTime_;
    Ref<ValentineDayView> roseGiving_;
    // Closed dialogs stay here until the next arrival clears them out.
    std::vector<Ref<ValentineDayView>> rosesReceived_;
};

} // namespace korivan
