/// The guild window of a member: the overview with the guild's data, notice and applications, the management
/// page with the members and the log, and the pages of skills, rewards, merges and other guilds that their
/// own files fill. Each control raises a guild event; the controller turns it into a request.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <array>
#include <vector>

namespace korivan {

class CustomButton;
class SocialTabs;
class CustomList;
class CustomTabBar;
class CustomTextfield;
class TextArea;
class Timer;
struct SCMD40014;
struct SCMDMemberInfo;
struct SCMDRequesitionInfo;

class GuildView : public PopContainer {
public:
    static constexpr double DEFAULT_WIDTH = 800;
    static constexpr double DEFAULT_HEIGHT = 430;

    static constexpr int kOverview = 0;
    static constexpr int kManagement = 1;
    static constexpr int kSkills = 2;
    static constexpr int kRewards = 3;
    static constexpr int kMerge = 4;
    static constexpr int kOtherGuilds = 5;
    static constexpr int kPages = 6;
    /// Where a page's content goes, and how large it may be.
    static constexpr double kPageX = 84;
    static constexpr double kPageY = 48;
    static constexpr double kPageWidth = 708;
    static constexpr double kPageHeight = 376;

    GuildView();
    ~GuildView() override;

    /// Shows the side menu's guild entry and applies the duty rules first.
    void setIsPop(bool shown) override;

    /// The page of an index, for the files that fill it; its origin is the page's top left corner.
    const Ref<Sprite>& page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    /// Where the welfare box goes on the overview, 400 x 110.
    const Ref<Sprite>& welfareBox() const { return welfareBox_; }

    /// Enables and disables the controls by the own post.
    void validPermission();
    void updateInfo(const SCMD40014& info);
    void updateMemberList(const std::vector<SCMDMemberInfo>& members);
    void updateRequesitionList(const std::vector<SCMDRequesitionInfo>& applications);
    /// After a level-up: enables "升级" for the chief shown.
    void unlockUpdateButtong();
    void unlockTransferButton();
    /// The warehouse button shows once the first basic skill has a level.
    void setWarehouseShown(bool shown);
    /// The funds shown.
    int Money() const;
    void setMoney(int money);
    /// While the rewards page is selected, asks for the reward lists.
    void loadRewards();
    void clearUp() {}

    /// The pages' tabs; pages 4 and 5 have none.
    const Ref<CustomTabBar> _tab;

private:
    void buildOverview(Sprite& page);
    void buildManagement(Sprite& page);
    void showPage(int index);
    void showExperience(const SCMD40014& info);
    void tickLevelUp();
    void selectAll();
    void answerApplications(bool approve);
    void actOnMember(void (*act)(const SCMDMemberInfo&));
    void confirmLeaving();
    void confirmDisbanding();

    /// The side menu of the social windows.
    Ref<SocialTabs> _menu;
    std::array<Ref<Sprite>, kPages> pages_;
    Ref<Sprite> welfareBox_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> level_;
    Ref<CustomTextfield> experience_;
    Ref<CustomTextfield> members_;
    Ref<CustomTextfield> chief_;
    Ref<CustomTextfield> money_;
    Ref<TextArea> notice_;
    Ref<CustomList> applications_;
    Ref<CustomList> memberList_;
    Ref<CustomList> log_;
    Ref<CustomButton> mergePage_;
    Ref<CustomButton> otherGuildsPage_;
    Ref<CustomButton> upgrade_;
    Ref<CustomButton> donate_;
    Ref<CustomButton> backHome_;
    Ref<CustomButton> saveNotice_;
    Ref<CustomButton> selectAll_;
    Ref<CustomButton> approve_;
    Ref<CustomButton> reject_;
    Ref<CustomButton> handOver_;
    Ref<CustomButton> resign_;
    Ref<CustomButton> invite_;
    Ref<CustomButton> expel_;
    Ref<CustomButton> appoint_;
    Ref<CustomButton> departments_;
    Ref<CustomButton> disband_;
    Ref<CustomButton> quit_;
    Ref<DisplayObject> warehouse_;
    Ref<Timer> _timer;
    int _lastTime = 0;
    bool _isSelectedAll = false;
};

} // namespace korivan
