/// The mentoring window: the social side bar, the tabs "师门" and "我的徒弟" with their pages, and the list
/// of masters' invitations that waits in the tray.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTabBar;
class INotification;
class MasterContainer;
class NotificationView;
class PrenticeContainer;
class SocialTabs;
struct SCMD27002;

class MentoringView : public PopContainer {
public:
    static constexpr int kSectTab = 0;
    static constexpr int kApprenticesTab = 1;

    MentoringView();
    ~MentoringView() override;

    /// Shows a hidden window, at the top left, or hides a shown one.
    void openWindow();
    /// Each selects the tab and asks for its data, shown or hidden.
    void onHasReport(int tab);
    void onHasAddMaster(int tab);
    /// An invitation of a master: a tray icon and a row of the invitation list.
    void showAddPrenticeIcon(const SCMD27002& invitation);

    int selectedTab() const { return selectedTab_; }
    /// Made on the first invitation.
    const Ref<NotificationView>& notiView();

    Ref<MasterContainer> masterContainer;
    Ref<PrenticeContainer> prenticeContainer;

private:
    void onOpen();
    void onTab(int tab);
    void setTab(int tab);
    void showTab(int tab);
    void answer(const Ref<INotification>& notification, int result);

    Ref<SocialTabs> side_;
    Ref<CustomTabBar> tabBar_;
    Ref<Sprite> tabContainer_;
    Ref<NotificationView> notiView_;
    int selectedTab_ = kSectTab;
    bool settingTab_ = false;
};

} // namespace korivan
