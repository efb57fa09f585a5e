/// Stands between the team windows and the server: creating, joining and leaving a team, the leader's rights,
/// the member pushes, the dungeon recruit board and the leader's calls.
#pragma once

#include "core/Controller.hpp"
#include "game/hud/buffs.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class DetailedInfoView;
class FBrequestNotification;
class TeammateFrames;
class TeamRecruit2View;
class TeamRecruitView;
class TeamModel;
class TeamNewView;
class TeamView;
struct DetailedInfo;
struct SCMD24000;
struct SCMD24001;
struct SCMD24002;
struct SCMD24003;
struct SCMD24004;
struct SCMD24005;
struct SCMD24006;
struct SCMD24007;
struct SCMD24008;
struct SCMD24009;
struct SCMD24010;
struct SCMD24011;
struct SCMD24012;
struct SCMD24013;
struct SCMD24014;
struct SCMD24016;
struct SCMD24018;
struct SCMD24020;
struct SCMD24021;
struct SCMD24022;
struct SCMD24023;
struct SCMD24024;
struct SCMD24025;
struct SCMD24026;
struct SCMD24027;
struct SCMD24028;
struct SCMD24029;
struct SCMD24030;
struct SCMD24031;
struct SCMD24050;
struct SCMD24051;
struct SCMD24052;
struct BlackBordCondition;
struct TeamAnswer;
struct TeamCreation;
struct TeamInvitation;

/// It judges nothing: who leads, who may join and who may enter are the server's to say.
class TeamController : public Controller, public Single<TeamController> {
public:
    static constexpr int kBuffId = BuffId::kIntimacy;

    /// Index: recruit type - 1.
    static constexpr std::array<std::string_view, 9> recuitArr{
        "财神试炼", "多人诛魔阵", "辟地阵", "开天阵", "飞神岛", "神龙潭", "蟠天府", "金鳞池", "边界蛮地"};
    /// Empty for a type outside 1 to 9.
    static std::string_view recruitName(int type);

    TeamController();
    ~TeamController() override;

    TeamModel& _model;
    /// Hidden; it tells of requests and raises the answers.
    const Ref<TeamView>& teamView() const { return teamView_; }
    /// The team list window.
    const Ref<TeamNewView>& teamNewView() const { return teamNewView_; }
    /// The other members' frames, made on first use, for the quest tracker panel to show in team scenes.
    const Ref<TeammateFrames>& teammateContainer();
    /// A player's team in brief, shown on the server's word.
    const Ref<DetailedInfoView>& detailedInfoView() const { return detailedInfoView_; }
    /// The player tapped the leader's dungeon call.
    void acceptTeamNotification(int mapId);
    /// The leader's call that waits in the tray, or null.
    const Ref<FBrequestNotification>& tempIcon() const { return tempIcon_; }
    /// The dungeon recruit board.
    const Ref<TeamRecruit2View>& teamRecruit2View() const { return teamRecruit2View_; }

    /// The recruit blackboard, which no control opens.
    const Ref<TeamRecruitView>& teamRecruitView() const { return teamRecruitView_; }

    /// Requests of the team windows, which raise them on themselves.
    void create(const TeamCreation& order);
    void leave();
    void answerApplication(const TeamAnswer& answer);
    void answerInvitation(const TeamAnswer& answer);

protected:
    void init() override;

private:
    void listenToBus();
    void listenToReplies();
    void listenTo(EventDispatcher& window);
    void apply(int id, int recruit);
    void invite(const TeamInvitation& invitation);
    void setTeam(int value);
    void applyBuff(int level);
    void endMembership();
    void dropDungeonCall();

    void onCreate(const SCMD24000& reply);
    void onDissolve(const SCMD24001& reply);
    void onApply(const SCMD24002& reply);
    void onApplication(const SCMD24003& push);
    void onAnswerApplication(const SCMD24004& reply);
    void onLeave(const SCMD24005& reply);
    void onInvite(const SCMD24006& reply);
    void onInvitation(const SCMD24007& push);
    void onAnswerInvitation(const SCMD24008& reply);
    void onKick(const SCMD24009& reply);
    void onTeam(const SCMD24010& push);
    void onMemberLeft(const SCMD24011& push);
    void onLeaderChanged(const SCMD24012& push);
    void onHandOver(const SCMD24013& reply);
    void onRename(const SCMD24014& reply);
    void onDetail(const SCMD24016& reply);
    void onDissolved();
    void onTeamList(const SCMD24018& reply);
    void onRoll(const SCMD24020& push);
    void onMateStatus(const SCMD24021& push);
    void onMatePosition(const SCMD24022& push);
    void onMateOnline(const SCMD24023& push);
    void onIntimacy(const SCMD24024& push);
    void onBoard(const SCMD24025& reply);
    void onSignUp(const SCMD24026& reply);
    void onWithdraw(const SCMD24027& reply);
    void onBroadcast(const SCMD24028& reply);
    void onGather(const SCMD24029& push);
    /// A question of another player's, which comes unasked, with what its "是" does: asked once no talk or
    /// counting prompt is open.
    void askOfAnotherPlayer(std::string question, Callback<> yes);
    void onDungeonMade(const SCMD24030& push);
    void onFollow(const SCMD24031& reply);
    void onAutoJoin(const SCMD24052& reply);
    void postRecruit(const BlackBordCondition& post);
    void onRecruitPosted(const SCMD24050& reply);
    void onRecruitBoard(const SCMD24051& reply);
    void showRecruitView();
    void openBoard(int recruit);
    void enterDungeon(int id);

    Ref<TeamView> teamView_;
    Ref<TeamNewView> teamNewView_;
    Ref<TeammateFrames> teammates_;
    Ref<TeamRecruit2View> teamRecruit2View_;
    Ref<TeamRecruitView> teamRecruitView_;
    Ref<FBrequestNotification> tempIcon_;
    Ref<DetailedInfoView> detailedInfoView_;
    bool _isInvite = false;
    int _invitePlayerId = 0;
    int recruit24002 = 0;
    int recruit24006 = 0;
    /// The questions of other players that wait behind a talk, each once.
    std::vector<std::string> waitingQuestions_;
    /// 1 outside the handling of a board reply.
    int registState = 1;
};

} // namespace korivan
