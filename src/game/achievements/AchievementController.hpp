/// Opens the achievement window, asks for the lists it shows, claims rewards, puts pearls and titles on and
/// takes them off, and turns the server's achievement notices into tray notices.
#pragma once

#include "core/Controller.hpp"

#include <string>

namespace korivan {

class AchievementFrame;
class AchievementView;
class PopNotification;
struct SCMD38003;
struct SCMD38006;
struct SCMD38007;
struct SCMD38015;
struct SCMD38016;

class AchievementController : public Controller, public Single<AchievementController> {
public:
    AchievementController();
    ~AchievementController() override;

    /// Null until the window is first needed.
    const Ref<AchievementView>& existingView() const { return view_; }

protected:
    void init() override;

private:
    const Ref<AchievementView>& view();
    void onShowUI(const std::string& action);
    void openPearls();
    void onClaimed(const SCMD38003& reply);
    void onPearlChanged(const SCMD38006& reply);
    void onCompleted(const SCMD38007& notice);
    /// Shows the completion strip for the achievement just completed, and refreshes a shown window.
    void refreshAfterCompletion();
    void onTitleTaken(const SCMD38015& notice);
    void onRewardsReady(const SCMD38016& notice);
    void onNoticeClosed(const Ref<PopNotification>& notice);

    Ref<AchievementView> view_;
    bool completionArtLoaded_ = false;
    /// The completion strip, made on the first completion.
    Ref<AchievementFrame> frame_;
    Ref<PopNotification> titleNotice_;
    bool ignoresTitleNotices_ = false;
};

} // namespace korivan
