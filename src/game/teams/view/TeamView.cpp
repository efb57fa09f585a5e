/*
 * Turns a team notice into a tray icon, a row in the request list and a sound, and turns the
 * player's answer into an event on this object. showFlyIcon is the way in; the row's callbacks
 * lead to answer, which picks the command by the kind of notice. Clicking the tray icon opens the
 * same list that holds the rows.
 */
#include "game/teams/view/TeamView.hpp"

#include "base/text.hpp"
#include "core/CustomSoundManager.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/teams/TeamModel.hpp"
#include "ui/AssetManagement.hpp"

#include <fmt/format.h>

namespace korivan {

TeamView::TeamView() = default;
TeamView::~TeamView() = default;

// The other methods reach the list through here rather than through requestList_, which is null
// until the first call.
const Ref<NotificationView>& TeamView::requestList() {
    if (!requestList_) {
        requestList_ = makeScaled<NotificationView>("组队请求", "", "全部忽略");
    }
    return requestList_;
}

// The name is escaped because the row is markup. The inviter's id goes into the link, so id 7
// gives "event:1,7"; any type but an invitation gets the application's text.
std::string TeamView::rowText(const TeamNotice& notice) {
    if (notice.type == TeamNotice::kInvitation) {
        return fmt::format(
            "队长<a href='event:1,{0}'><font color='#FFFF00'><u>【{1}】</u></font></a>{2}级邀请您加入"
            "TA的队伍，是否加入？",
            notice.id, text::escapeMarkup(notice.name), notice.level);
    }
    return fmt::format("{0}请求加入队伍，是否允许？", text::escapeMarkup(notice.name));
}

// An invitation is answered with CCMD_24008, anything else with CCMD_24004, both carrying the
// notice's id.
void TeamView::answer(const TeamNotice& notice, int type) {
    const TeamAnswer answer{.id = notice.id, .type = type};
    if (notice.type == TeamNotice::kInvitation) {
        dispatchEvent(TeamModel::CCMD_24008, answer);
    } else {
        dispatchEvent(TeamModel::CCMD_24004, answer);
    }
}

void TeamView::showFlyIcon(const TeamNotice& notice) {
    const auto icon =
        make<TeamNotification>(notice, NotificationCallback(this, &TeamView::onfMsgClickHandler));
    NotificationsManager::getInstance().addTeamNotify(icon);
    // A notice of another type gets the icon and the sound but no row, since there is nothing to
    // answer.
    if (notice.type == TeamNotice::kInvitation || notice.type == TeamNotice::kApplication) {
        // The callbacks run long after this call returns, so they hold their own copy of the
        // notice; a reference would dangle.
        requestList()->addItem(rowText(notice), icon, "是",
                               NotificationCallback(this,
                                                    [this, notice](const Ref<INotification>&) {
                                                        // The acceptance goes out before the list is closed,
                                                        // so it precedes the refusals that closing brings.
                                                        answer(notice, TeamResults::kAccept);
                                                        // Every other request is refused.
                                                        requestList()->setIsPop(false);
                                                    }),
                               {}, NotificationCallback(this, [this, notice](const Ref<INotification>&) {
                                   answer(notice, TeamResults::kRefuse);
                               }));
    }
    CustomSoundManager::getInstance().play(CustomSoundName::TEAM);
}

void TeamView::onfMsgClickHandler() {
    requestList()->setIsPop(true);
}

} // namespace korivan
