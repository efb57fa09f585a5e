/// The guild's entry point: the own role's membership, which window a player gets, and every guild request
/// and reply that the guild windows need.
#pragma once

#include "base/geometry.hpp"
#include "core/Controller.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korivan {

struct AssignmentData;
class DonateView;
class GuildOwnerCallingIcon;
class INotification;
class InviteListView;
class InviteView;
class NotificationView;
class GuildDutyPages;
struct GuildHelpCall;
struct GuildInvitation;
struct SCMD40000;
struct SCMD40017;
struct SCMD40019;
struct SCMD40020;
struct SCMD40025;
struct SCMD40026;
struct SCMD40027;
struct SCMD40031;
struct SCMD40032;
struct SCMD40057;
struct SCMD40058;
struct SCMD40059;
struct SCMD40060;
struct SCMD40062;
struct SCMD40063;
struct SCMD40064;
struct SCMD40065;
struct SCMD40083;
struct SCMD40084;
struct SCMD40085;
struct SCMD40086;
struct SCMD40088;
struct SCMD40089;
struct SCMD40090;
struct SCMD40091;
struct SCMD40092;
struct SCMD40094;
struct SCMDSkillInfo;
struct CreateGuildData;
struct MemberMenuCall;
struct ModifyDepartmentData;
struct SCMD40001;
struct SCMD40002;
struct SCMD40004;
struct SCMD40005;
struct SCMD40006;
struct SCMD40007;
struct SCMD40008;
struct SCMD40009;
struct SCMD40010;
struct SCMD40011;
struct SCMD40082;
struct SCMD40012;
struct SCMD40014;
struct SCMD40016;
struct SCMD40018;
struct SCMD40022;
struct SCMD40028;
struct SCMD40029;
struct SCMD40033;
struct SCMDGuildInfo;
struct SCMDMemberInfo;
struct SCMDRequesitionInfo;
struct SearchGuildData;

class CheckView;
class CreateView;
class GuildMemberMenu;
class GuildView;
class InfoView;
class ModifyDepartmentView;
class ModifyMemberView;
class NonGuildView;
class PopContainer;

class GuildController : public Controller, public Single<GuildController> {
public:
    /// Which switch of windows closes a window as well.
    enum class ClosedBy { ToGuildView, ToNonGuildView, Both };

    /// Another file's share of the controller's work, joined when the controller starts:
    /// `const GuildController::Part kNotices{&GuildController::listenToNotices};`
    class Part {
    public:
        using Join = void (GuildController::*)();
        explicit Part(Join join);
    };

    /// The guild window of a member, made on first use.
    const Ref<GuildView>& guildView();
    /// The guild window if it has been made.
    GuildView* guildRewardsView() const { return guildView_.get(); }
    /// The list window of a player without a guild, made on first use.
    const Ref<NonGuildView>& nonGuildView();
    /// The departments of the own guild, none before the first guild record.
    const std::optional<DepartmentData>& departmentDate() const;
    /// Turns the guild window to its skills page.
    void selectSkillsPage();
    /// A window of another file that a switch between the two guild windows closes too.
    void closeWhenSwitching(const Ref<PopContainer>& window, ClosedBy by);

    /// One page of the guild list without filters; type 1 for the list window and searches, 2 for other
    /// guilds.
    void Send40010(int page, int type, int realm) const;

    // Membership
    void createGuild(const std::string& name, int coin);
    void disband(int guildId) const;
    void requesition(int guildId) const;
    void processRequesition(const std::vector<SCMDRequesitionInfo>& applications, bool approve) const;
    void invite(const std::string& name) const;
    void processInvite(int guildId, bool accept) const;
    void removeMember(int playerId) const;
    void quit() const;
    void loadGuildList(const SearchGuildData& search) const;
    void loadMemberList(int guildId) const;
    void loadRequisitionList(int guildId) const;
    void loadInviteList() const;
    void loadGuildInfo(int guildId) const;
    void modifyNotice(int guildId, const std::string& text) const;
    void loadFriendList() const;

    // Posts and departments
    void modifyDuty(const AssignmentData& assignment) const;
    void modifyDepartment(int guildId, int place, const std::string& name, const std::string& all) const;
    void assignToChief(int playerId) const;
    void resignDuty(int guildId) const;

    /// Closes the list window and its dialogs, and shows the guild window.
    void changeToGuildView();
    /// Closes the guild window and its dialogs, and shows the list window.
    void changeToNonGuildView();
    /// The role belongs to no guild.
    void makeIsFreedom() const;

    /// Sends the loads of a member's guild window: its data, members, applications, skills, rewards, merges
    /// and the other guilds of the own realm.
    void loadEverything();

    // Their own files add the rest of the guild's work here, each joined by a `Part`.

    // Notices, invitations, donations, skills, welfare, merges, alliances and calls for help.
    void listenToNotices();
    void listenToFunds();
    void listenToSkills();
    void listenToUnite();
    void listenToHelpCalls();

    /// The pages and the welfare box that the guild window shows for these, made on first use.
    GuildDutyPages& dutyPages();
    void loadSkillInfo(int guildId) const;
    void loadAdvSkillInfo(int guildId) const;
    void skillLevelUp(int skillId, int level) const;
    void advSkillLevelUp(int skillId, int level) const;
    void donate(int guildId, int grade) const;
    void levelUp(int guildId) const;
    void getWelfare() const;
    void riseBoss(int grade) const;

    /// What a successful guild call costs the guild.
    static constexpr int GUILD_CALL_MONEY = 10000;

protected:
    void init() override;

private:
    int guildId() const;
    const std::string& guildName() const;
    int duty() const;
    void setGuild(int id, const std::string& name, int post) const;

    void listenToWindows();
    void listenToServer();

    void onRiseGridViewHandler();
    void onBackToGuildClickHandler() const;
    void onCreateGuildHandler(const SCMD40001& reply);
    void onDisbandHandler(const SCMD40002& reply);
    void onRequesitionHandler(const SCMD40004& reply) const;
    void onProcessRequesitionHandler(const SCMD40005& reply) const;
    void onInviteHandler(const SCMD40006& reply) const;
    void onLoadRequesitionListHandler(const SCMD40012& reply);
    void onAssignToChiefEventHandler(int memberId) const;
    void onResignHandler() const;
    void checkOtherGuildInfo(const SCMDGuildInfo& guild);
    void onProcessInviteHandler(const SCMD40007& reply);
    void onRemoveMember(const SCMD40008& reply) const;
    void onQuitHandler(const SCMD40009& reply);
    void onLoadGuildListHandler(const SCMD40010& reply);
    void onLoadMemberListHandler(const SCMD40011& reply);
    /// The chat room's news of a new member: the open guild window takes her in as well.
    void onMemberJoined(const SCMD40082& notice);
    void onLoadGuildInfoHandler(const SCMD40014& reply);
    void onModifyNotice(const SCMD40016& reply) const;
    void onBackToGuildHandler(const SCMD40033& reply);
    void onAssignToChiefHandler(const SCMD40018& reply);
    void onResignDutyHandler(const SCMD40022& reply);
    void onModifyDutyHandler(const SCMD40028& reply);
    void onModifyDepartmentHandler(const SCMD40029& reply);
    void onAssignmentHandler(const AssignmentData& assignment) const;
    void onModifyDepartment(const ModifyDepartmentData& renaming);
    void onRiseModifyMemberViewHandler(const SCMDMemberInfo& member);
    void onRiseModifyDepartmentViewHandler();
    void showGuildInfo(const SCMDGuildInfo& guild);
    void onRiseMemberMenu(const MemberMenuCall& call);
    void onMemberMenuButton(const std::string& buttonName);

    const Ref<CreateView>& createView();
    const Ref<CheckView>& checkView();
    const Ref<ModifyMemberView>& modifyMemberView();
    const Ref<ModifyDepartmentView>& modifyDepartmentView();
    const Ref<InfoView>& infoView();
    void closeOthers(ClosedBy by) const;

    Ref<GuildView> guildView_;
    Ref<NonGuildView> nonGuildView_;
    Ref<CreateView> createView_;
    Ref<CheckView> checkView_;
    Ref<ModifyMemberView> modifyMemberView_;
    Ref<ModifyDepartmentView> modifyDepartmentView_;
    Ref<InfoView> infoView_;
    Ref<GuildMemberMenu> memberMenu_;
    std::vector<std::pair<Ref<PopContainer>, ClosedBy>> switchedWindows_;
    /// The name of the guild being founded.
    std::string createdName_;
    /// The name a rename in flight replaces, and the rename.
    std::string oldName;
    std::optional<ModifyDepartmentData> newData;

    // Notices and invitations
    void onNotifyHandler(const SCMD40000& record);
    void trayInvitation(const GuildInvitation& invitation);
    void onNotifyClickHandler(const Ref<INotification>& notification);
    void acceptGuildInvite(const Ref<INotification>& notification);
    void onRiseInviteView();
    /// Into the guild window, once it is made.
    void placeDutyPages();
    /// The post and department dialogs belong to the guild window and go with it.
    void closeGuildDialogs();
    /// A role that has just joined sees the others of its realm, not the list it had before.
    void loadOtherGuildsOnJoining() const;
    /// The post dialog of a member who is no longer in the guild has nobody to appoint.
    void closePostDialogOfAFormerMember();
    /// The reward sharing, in the rewards page.
    void placeRewardsPage();
    void onRiseInviteListView();
    InviteView& inviteView();
    InviteListView& inviteListView();
    NotificationView& guildInvitesWindow();
    Ref<InviteView> inviteView_;
    Ref<InviteListView> inviteListView_;
    Ref<NotificationView> guildInvitesWindow_;

    // Funds
    DonateView& donateView();
    void onRiseDonateViewHandler();
    void onDonateEventHandler(int grade);
    void onDonateHandler(const SCMD40019& reply);
    void onLevelUpEventHandler();
    void onLevelUpHandler(const SCMD40020& reply);
    void onGetWelfare();
    void onGetWelfareHandler(const SCMD40025& reply) const;
    void onBossRiseHandler(int grade);
    void onRiseBossHandler(const SCMD40017& reply) const;
    Ref<DonateView> donateView_;

    // Skills
    void onLoadSkillInfoHandler(const SCMD40031& reply);
    void onLoadAdvSkillInfoHandler(const SCMD40026& reply);
    void onSkillLevelUpEventHandler(const SCMDSkillInfo& skill);
    void onSkillLevelUpHandler(const SCMD40032& reply) const;
    void onAdvSkillLevelUpHandler(const SCMD40027& reply) const;
    void afterSkillLevelUp(int result) const;

    // Merges and alliances
    void uniteGuildEvent() const;
    void guildUniteRequestResult(const SCMD40057& reply) const;
    void guildUniteCencleResult(const SCMD40058& reply) const;
    void guildUniteRejectResult(const SCMD40059& reply) const;
    void guildUniteAcceptResult(const SCMD40060& reply) const;
    void guildUniteListResult(const SCMD40062& reply);
    void guildUniteMemberListResult(const SCMD40063& reply);
    void guildUniteMemberListRequest(const SCMD40064& reply);
    void reloadAfterMerge();
    void guildUniteBroadcast(const SCMD40065& reply);
    void unionRequestResult(const SCMD40088& reply);
    void unionCancelRequestResult(const SCMD40089& reply) const;
    void unionAcceptRequestResult(const SCMD40090& reply) const;
    void unionRejectRequestResult(const SCMD40091& reply) const;
    void cutDownRelationship(const SCMD40092& reply) const;
    void updateUnionGuild(const SCMD40094& reply);
    void updateOtherGuilds(const SCMD40010& reply);
    /// The other-guilds page pages through the own realm again once its first page is asked for.
    void followOwnRealm(int page, int type, int realm) const;

    // Calls for help
    void OtherMemberPK(const SCMD40083& reply);
    void HelpOtherMemberPK(const GuildHelpCall& call);
    void HelpMemberPKResult(const SCMD40084& reply);
    void GuildOwnerCall(const SCMD40085& reply);
    void GuildOwnerCallBroadCast();
    void guildCallHandler(const Ref<INotification>& icon);
    void MemberResponseGuildOwnerCall(const SCMD40086& reply);
    void forgetCallingIcon();
    Ref<GuildOwnerCallingIcon> _guildCallingIcon;
    /// The place of the last help link tapped, kept for a paid retry.
    int _guildMemberPKSceneID = 0;
    Point _guildMemberPKPosition{};

    Ref<GuildDutyPages> dutyPages_;
};

} // namespace korivan
