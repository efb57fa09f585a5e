/// The guild's entry point: the own role's membership, which window a player gets, and every guild request
/// and reply that the guild windows need.
#pragma once

#include "core/Controller.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korivan {

struct AssignmentData;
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
};

} // namespace korivan
