/*
 * Prompts for the player's identity according to the account's state and carries the result
 * between the identity page, the game server and the window. showEnthrallment waits out the
 * configured delays, then riseAlert asks, and the answer leads to a registration form or to a
 * declaration as a minor. A submitted form goes to the identity page, whose verdict is posted as
 * message 29000, and only the server's reply to that makes the account an adult or a registered
 * minor. The prompts depend on state_, which must be set through setEnthrallmentFlag before
 * showEnthrallment is called.
 */
#include "game/session/EnthrallmentController.hpp"

#include "base/SingleGuard.hpp"
#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "core/ConfigManager.hpp"
#include "core/GlobalUtil.hpp"
#include "core/events.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/session/events.hpp"
#include "game/session/records.hpp"
#include "game/session/view/EnthrallmentView.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Http.hpp"
#include "platform/Loop.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// The results of the identity page, which reply 29000 shares.
constexpr int kCheckFailed = 0;
constexpr int kCheckedAdult = 1;
constexpr int kCheckedMinor = 2;
constexpr int kCheckInvalid = 3;

// Texts for the page's own refusals; codes not listed here get the general text in
// onIdentityChecked.
constexpr CodeText kPageRefusals[] = {{-3, "身份证号码无效"}, {-4, "不允许同一身份证号码重复验证"}};

/// The system browser takes only an address, so the form's fields travel in its query.
void openRegistrationPage() {
    const ConfigManager& config = ConfigManager::getInstance();
    // The login name comes from the page parameters when no username is configured.
    const FormFields fields{{"accname", config.username.value_or(config.parameters["accname"].toString())},
                            {"sn", std::to_string(config.sn)}};
    GlobalUtil::getURL(fmt::format("http://{}/admin/fcm.php?{}", config.phpUrl, url::encodeForm(fields)),
                       "_blank");
}

} // namespace

EnthrallmentController::EnthrallmentController() {
    guardSingle(typeid(EnthrallmentController));
}

void EnthrallmentController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(29000, this, &EnthrallmentController::onPostHandler);
    socket.addCmdListener(29001, this, &EnthrallmentController::onDeadlineHandler);
    socket.addCmdListener(29002, this, &EnthrallmentController::onTotalResponseHandler);
    dispatcher.addEventListener(EventName::INTOSCENE, this, &EnthrallmentController::onIntoScene);
    dispatcher.addEventListener(EventName::ENTHRALLMENT_POST_TO_7305, this,
                                &EnthrallmentController::onPostTo7305Handler);
}

void EnthrallmentController::setEnthrallmentFlag(int state, bool isNeedWait) {
    // Only stores the values; the prompt starts when showEnthrallment is called.
    state_ = state;
    isNeedWait_ = isNeedWait;
}

Ref<EnthrallmentView> EnthrallmentController::view() {
    return madeOnce(view_);
}

void EnthrallmentController::showEnthrallment() {
    if (state_ == kRestNotOver) {
        Alert::show(kRestNotOverText);
        // Comes after show, so the switch is still untouched when this alert is requested.
        Alert::ENABLE() = false;
    } else if (state_ >= kUnregistered && state_ <= kDeclaredMinor) {
        Loop::getInstance().delay(ConfigManager::getInstance().enthrallmentFirst,
                                  {this, &EnthrallmentController::afterFirstDelay});
    }
}

void EnthrallmentController::afterFirstDelay() {
    // Players located in this city are asked after the first delay alone, all others after both
    // delays in turn.
    if (RoleManager::getInstance().locationCityName == "北京") {
        riseAlert();
    } else {
        Loop::getInstance().delay(ConfigManager::getInstance().enthrallmentSecond,
                                  {this, &EnthrallmentController::riseAlert});
    }
}

void EnthrallmentController::riseAlert() {
    // The state is read when the delay ends, so a change made meanwhile counts. A declared minor
    // is asked again, while a registered one only has the remaining time queried.
    if (state_ == kUnregistered || state_ == kDeclaredMinor) {
        Alert::show("帐号已纳入防沉迷系统，是否需要进行身份证信息填写？", "防沉迷系统警告", Alert::kQuestion,
                    {this, &EnthrallmentController::registerIdentity},
                    {this, &EnthrallmentController::declareMinor}, "填写", "我未成年");
    } else if (state_ == kRegisteredMinor) {
        queryTimer();
    }
}

void EnthrallmentController::registerIdentity() {
    if (ConfigManager::getInstance().platform == ConfigManager::TELMARK) {
        openRegistrationPage();
        // The form opens in the browser and reports nothing back here, so the question is put up
        // again for the player's return.
        riseAlert();
    } else {
        view()->setIsPop(true);
    }
}

void EnthrallmentController::declareMinor() {
    CustomSocket::getInstance().sendMessage(29003);
    // Set at once, without waiting for a reply.
    state_ = kDeclaredMinor;
}

void EnthrallmentController::queryTimer() {
    CustomSocket::getInstance().sendMessage(29002);
}

void EnthrallmentController::post(int result, const std::string& id) {
    CustomSocket::getInstance().sendMessage(29000, CCMD29000{.a_result = result, .b_id = id});
}

void EnthrallmentController::onPostTo7305Handler(const IdentityForm& form) {
    const ConfigManager& config = ConfigManager::getInstance();
    const std::optional<std::string> page = config.website("enthrallment");
    // Without a configured page the form goes nowhere and no message is sent.
    if (!page) {
        return;
    }
    const FormFields fields{
        {"account", config.parameters["accname"].toString()}, {"card", form.id}, {"truename", form.name}};
    // An answer is read as a number and judged in onIdentityChecked; a failed request is reported
    // to the game server as kCheckFailed along with the entered id.
    Instances::require<Http>().send({.url = *page, .fields = fields, .headers = {{"pragma", "no-cache"}}},
                                    {.onComplete = {this,
                                                    [this](const HttpResponse& answer) {
                                                        onIdentityChecked(number::parseInt(answer.text()));
                                                    }},
                                     .onError = {this, [this, id = form.id] { post(kCheckFailed, id); }}});
}

void EnthrallmentController::onIdentityChecked(int code) {
    // Only these two verdicts reach the game server, with "0" in place of the id. Any other code
    // just shows a text: -3 finds its entry in the table, while -5 falls back to the general one.
    if (code == kCheckedAdult || code == kCheckedMinor) {
        post(code, "0");
    } else {
        Message::show(textOfCode(kPageRefusals, code, "认证失败，请重新尝试"));
    }
}

// Result codes and account states are numbered differently: result 2, a checked minor, becomes
// state 3, kRegisteredMinor.
void EnthrallmentController::onPostHandler(const SCMD29000& reply) {
    switch (reply.a_result) {
    case kCheckFailed: Message::show("操作失败"); break;
    case kCheckedAdult: acceptIdentity(kAdult); break;
    case kCheckedMinor: acceptIdentity(kRegisteredMinor); break;
    case kCheckInvalid: Message::show("您填写的信息无效"); break;
    default: break;
    }
}

void EnthrallmentController::acceptIdentity(int state) {
    Message::show("您的信息已经填写完毕");
    // Marked before the window closes, so the view already has the flag when setIsPop runs.
    view()->finished = true;
    view()->setIsPop(false);
    state_ = state;
}

void EnthrallmentController::onDeadlineHandler() {
    Alert::show("您的帐户防沉迷剩余时间将在5分钟后进入沉迷状态，系统将自动将您离线休息一段时间。");
}

void EnthrallmentController::onTotalResponseHandler(const SCMD29002& reply) {
    // The same window serves to show the time: it is marked finished and filled before it opens.
    view()->finished = true;
    view()->updateState(reply.a_type, reply.b_total);
    view()->setIsPop(true);
}

void EnthrallmentController::onIntoScene() {
    // Checked at each scene entry, so an identity accepted during play takes effect here at the
    // next one.
    if (state_ == kAdult) {
        ButtomController::hideAntiAddictionButton();
    }
}

} // namespace korivan
