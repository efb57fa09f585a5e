/// Mentoring: turns the mentoring windows' and other features' requests into requests of module 27, shows the
/// server's answers, keeps the model's lists filled and points the player to new applications with a ring.
#pragma once

#include "core/Controller.hpp"

#include <string>

namespace korivan {

class BitmapMovieClip;
class MentoringModel;
class MentoringView;
class PotentialView;
struct CacheEvent;
struct SCMD27000;
struct SCMD27001;
struct SCMD27002;
struct SCMD27003;
struct SCMD27010;
struct SCMD27011;
struct SCMD27012;
struct SCMD27013;
struct SCMD27014;
struct SCMD27020;
struct SCMD27021;
struct SCMD27022;
struct SCMD27023;
struct SCMD27030;
struct SCMD27031;
struct SCMD27032;
struct SCMD27033;
struct SCMD27040;

class MentoringController : public Controller, public Single<MentoringController> {
public:
    /// What the next opening of the mentoring window shows.
    static constexpr int kNothingPending = 0;
    static constexpr int kReportPending = 1;
    static constexpr int kApplicationPending = 2;

    MentoringController();
    ~MentoringController() override;

    /// The mentoring window, made on the first read.
    MentoringView& mentoringView();
    /// Empty until the board has first been opened.
    const Ref<PotentialView>& potentialView() const { return potentialView_; }
    int mentoringType() const { return mentoringType_; }
    /// Empty until the first notice of an application.
    const Ref<BitmapMovieClip>& ring() const { return quanMC_; }

protected:
    void init() override;

private:
    void openMentoring();
    void togglePotentialView();

    void onApplied(const SCMD27000& reply);
    void onAccepted(const SCMD27001& reply);
    void onInvitation(const SCMD27002& reply);
    void onInvitationAnswered(const SCMD27003& reply);
    void onMyMaster(const SCMD27010* reply);
    void onMasterList(const SCMD27011* reply);
    void onReportNotice(const SCMD27012& reply);
    void onReported(const SCMD27013& reply);
    void onLeft(const SCMD27014& reply);
    void onMyself(const SCMD27020* reply);
    void onPrenticeList(const SCMD27021* reply);
    void onExpelled(const SCMD27022& reply);
    void onApplicationNotice(const SCMD27023& reply);
    void onPotentialPage(const SCMD27030* reply);
    void onRegistered(const SCMD27031& reply);
    void onUnregistered(const SCMD27032& reply);
    void onSearched(const SCMD27033* reply);
    void onGraduated(const SCMD27040& reply);

    void showRing();
    void onRingLoaded(const CacheEvent& event);
    void startRing();
    void removeRing();
    void placeRing();

    MentoringModel& model_;
    Ref<MentoringView> mentoringView_;
    Ref<PotentialView> potentialView_;
    int mentoringType_ = kNothingPending;
    Ref<BitmapMovieClip> quanMC_;
    std::string quanUrl_;
    bool waitingForRing_ = false;
};

} // namespace korivan
