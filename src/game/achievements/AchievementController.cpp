#include "game/achievements/AchievementController.hpp"

#include "core/CodeText.hpp"
#include "game/achievements/AchievementModel.hpp"
#include "game/achievements/events.hpp"
#include "game/achievements/records.hpp"
#include "game/role/FigureController.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {
namespace {

constexpr int kDone = 1;
constexpr CodeText kUseResults[] = {
    {0, "系统错误"},       {1, "使用称号成功！"},           {2, "称号不存在！"},
    {3, "称号还未领取！"}, {4, "称号已过期，请重新领取！"}, {5, "称号已经在使用中了！"}};
constexpr CodeText kCancelResults[] = {{1, "取消成功！"}, {2, "发生错误！"}, {3, "称号已取消！"}};
constexpr CodeText kClaimResults[] = {{0, "系统错误"}, {1, "获取成功"},       {2, "称号不存在"},
                                      {3, "条件不足"}, {4, "您不属于该阵营"}, {5, "该称号已经领取过了！"}};

/// Tells the player the result, and gives whether it is a success.
bool report(std::span<const CodeText> results, const SCMD38009& reply) {
    if (const std::string words = textOfCode(results, reply.a_result); !words.empty()) {
        Message::show(words);
    }
    return reply.a_result == kDone;
}

} // namespace

void AchievementController::init() {
    dispatcher.addEventListener(EventName::ACHIEVEMENT_ROLE_TITLE, this, [] { send(38008); });
    dispatcher.addEventListener(EventName::ACHIEVEMENT_USE_TITLE, this,
                                [](int id) { send(38009, CCMD38009{id}); });
    dispatcher.addEventListener(EventName::ACHIEVEMENT_CANCEL_TITLE, this,
                                [](int id) { send(38010, CCMD38009{id}); });
    dispatcher.addEventListener(EventName::ACHIEVEMENT_GET_TITLE, this,
                                [](int id) { send(38011, CCMD38011{id}); });

    auto& socket = CustomSocket::getInstance();
    socket.addCmdListener(38008, this, [](const SCMD38008& titles) {
        AchievementModel::getInstance().updateTitleList(titles);
    });
    socket.addCmdListener(38009, this, [](const SCMD38009& reply) {
        if (report(kUseResults, reply)) {
            FigureController::getInstance().useTitle(reply.b_id, true);
        }
    });
    socket.addCmdListener(38010, this, [](const SCMD38009& reply) {
        if (report(kCancelResults, reply)) {
            FigureController::getInstance().useTitle(reply.b_id, false);
        }
    });
    socket.addCmdListener(38011, this, [](const SCMD38009& reply) {
        if (report(kClaimResults, reply)) {
            FigureController::getInstance().getAndUseTitle(reply.b_id);
        }
    });
}

} // namespace korivan
