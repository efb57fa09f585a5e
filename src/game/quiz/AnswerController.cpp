/*
 * Routes the quiz between the server, the icon and the window: socket replies are handed to
 * AnswerLogo or AnswerView, and bus events go back out as requests. Both views are made on first
 * need and held here until ANSWER_DISPOSE tells that one has disposed itself, so that the next use
 * makes a fresh one. The question's number and id go into AnswerModel before the window hears of
 * the question, because the window builds its answers from them.
 */
#include "game/quiz/AnswerController.hpp"

#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "game/quiz/AnswerModel.hpp"
#include "game/quiz/events.hpp"
#include "game/quiz/records.hpp"
#include "game/quiz/view/AnswerLogo.hpp"
#include "game/quiz/view/AnswerView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr int kSignedUp = 1;
// Code 1 is absent because onSignUp treats it as success before it looks here.
constexpr CodeText kSignUpRefusals[] = {
    {2, "等级未到30级"},
    {3, "报名时间未到"},
    {4, "答题活动已经开始"},
    {5, "答题活动已经结束"},
    {6, "处于任意副本、密境、辟地阵、帮派领地等场景中，不能报名"},
    {7, "组队状态、战斗状态（灰名状态）、凝神状态、挂机状态等状态中，不能报名"},
    {8, "您已经报名"},
};

/// The server's codes of the answers that it does not take, with the stand-in's numbering.
constexpr int kAccepted = 1;
constexpr CodeText kAnswerResults[] = {
    {2, "您已经答题，请等待下一题！"},
    {3, "答题时间已过！"},
    {4, "现在是阅题时间！"},
    {5, "现在是等待出题时间！"},
    {6, "第一题不能使用道具,请自行答题！"},
    {7, "双倍卡只能使用三次！"},
    {8, "八卦阵只能使用三次！"},
    {9, "大众石只能使用三次！"},
    {10, "已使用八卦阵功能，答题时间结束后，系统会为您答题！"},
    {11, "已使用大众石功能，答题时间结束后，系统会为您选择人数答题最多的选项！"},
    {12, "没有此种道具！"},
};

constexpr int kOpen = 1;
constexpr int kClose = 2;
constexpr int kLeft = 1;
constexpr int kLogoGone = 1;
constexpr int kWindowGone = 2;

// Decides who hears of a phase in onPhase. 1, 2 and 8 change the icon alone, and any other number,
// such as 5, goes to the window alone.
bool isLogoPhase(int phase) {
    return phase == AnswerLogo::kPreparing || phase == AnswerLogo::kSigningUp ||
           phase == AnswerLogo::kRunning;
}

} // namespace

void AnswerController::init() {
    AnswerModel::getInstance();
    // Asking for the window is a request, not a local act: it opens once the server answers 37001
    // with kSignedUp, or sends 37005 with kOpen.
    dispatcher.addEventListener(EventName::SHOW_UI_ANSWER, this, [] { send(37001); });
    dispatcher.addEventListener(EventName::ANSWER_SEND, this, &AnswerController::onSend);
    dispatcher.addEventListener(EventName::ANSWER_QUIT, this, [] { send(37006); });
    dispatcher.addEventListener(EventName::ANSWER_DISPOSE, this, &AnswerController::onDispose);

    auto& socket = CustomSocket::getInstance();
    socket.addCmdListener(37001, this, &AnswerController::onSignUp);
    socket.addCmdListener(37002, this, &AnswerController::onPhase);
    socket.addCmdListener(37003, this, &AnswerController::onQuestion);
    socket.addCmdListener(37004, this, &AnswerController::onAnswered);
    socket.addCmdListener(37005, this, &AnswerController::onWindow);
    socket.addCmdListener(37006, this, &AnswerController::onLeft);
    socket.addCmdListener(37007, this, &AnswerController::onCounts);
    socket.addCmdListener(37009, this, &AnswerController::onSummary);
}

// A reply that needs a window goes through here, so it makes a hidden one if there is none. The
// result refers to the member itself and reads empty once onDispose has cleared it, so ask again
// rather than keep the reference. Code that must not make a window, as onSummary, tests
// _answerView instead.
const Ref<AnswerView>& AnswerController::answerView() {
    if (!_answerView) {
        _answerView = makeScaled<AnswerView>();
    }
    return _answerView;
}

bool AnswerController::isAnswerViewPop() {
    return answerView()->isPop();
}

void AnswerController::withdrawInvitation() {
    if (_ansLogo) {
        _ansLogo->withdrawInvitation();
    }
}

// Makes and scales the icon but does not put it on the strip; onPhase does that with addLogo.
void AnswerController::ensureLogo() {
    if (!_ansLogo) {
        _ansLogo = make<AnswerLogo>();
        AssetManagement::scaleDisPlay(*_ansLogo);
    }
}

void AnswerController::onSignUp(const SCMD37001& reply) {
    if (reply.a_type != kSignedUp) {
        Alert::show(textOfCode(kSignUpRefusals, reply.a_type, "错误"), {}, Alert::kNotice, {}, {},
                    Alert::OKLABEL);
        return;
    }
    answerView()->openWindow();
    if (_ansLogo) {
        _ansLogo->setSignUp(true);
    }
}

void AnswerController::onPhase(const SCMD37002& reply) {
    if (isLogoPhase(reply.a_type)) {
        ensureLogo();
        _ansLogo->addLogo();
        // The time must be set before the phase: for the sign-up phase setShow reads the remaining
        // seconds to tell a count of 0, which has no end, from a running one.
        _ansLogo->setTime(reply.b_time);
        _ansLogo->setShow(reply.a_type);
        _ansLogo->setTips(reply.a_type);
        return;
    }
    answerView()->setType(reply.a_type);
    answerView()->setTime(reply.b_time);
}

void AnswerController::onQuestion(const SCMD37003& reply) {
    auto& model = AnswerModel::getInstance();
    model.questionNum = reply.a_num;
    model.questionId = reply.b_id;
    answerView()->receiveQuestion(reply);
}

void AnswerController::onAnswered(const SCMD37004& reply) {
    if (reply.a_result == kAccepted) {
        answerView()->resetChoose();
    } else {
        toastResult(kAnswerResults, reply.a_result);
    }
}

void AnswerController::onWindow(const SCMD37005& reply) {
    if (reply.a_type == kOpen) {
        ensureLogo();
        // When the server opens the window itself, the role counts as signed up, so the icon takes
        // back its invitation.
        _ansLogo->setSignUp(true);
        answerView()->openWindow();
        answerView()->updateButtonAbleNum(reply);
    } else if (reply.a_type == kClose) {
        answerView()->closeWindow();
    }
}

// ANSWER_QUIT only sends the request; the window closes here, after the server has agreed.
void AnswerController::onLeft(const SCMD37006& reply) {
    if (reply.a_result == kLeft) {
        answerView()->closeWindow();
    } else {
        Message::show("您不在答题状态");
    }
}

void AnswerController::onCounts(const SCMD37007& reply) {
    answerView()->receiveCount({.answerA = reply.b_selectAnum,
                                .answerB = reply.c_selectBnum,
                                .answerC = reply.d_selectCnum,
                                .answerD = reply.e_selectDnum,
                                .roleScore = reply.h_roleScore,
                                .roleRank = reply.i_roleRank,
                                .isRight = reply.j_isRight});
    AnswerModel::getInstance().setAnswerList(reply.g_rank);
}

void AnswerController::onSummary(const SCMD37009& reply) {
    const std::string text = StringTool::changeTxt(
        "答题结束，答对：{0}题；得分：{1}；\n获得经验：{2}；获得灵力：{3}。", reply.a_num.value,
        reply.b_score.value, reply.c_exp.value, reply.d_spirit.value);
    // A window that exists shows the summary and closes when it is confirmed. Without one a plain
    // alert shows the same text, and no window is made for it.
    if (_answerView) {
        _answerView->answerEnd(text);
    } else {
        Alert::show(text, "答题结束", Alert::kNotice, {}, {}, Alert::OKLABEL);
    }
    if (_ansLogo) {
        // The icon dispatches ANSWER_DISPOSE from within this call, through which onDispose
        // empties _ansLogo; the icon holds a reference to itself until the call is over.
        _ansLogo->removeLogo();
    }
}

void AnswerController::onSend(const QuizAnswer& answer) {
    send(37004, CCMD37004{.a_num = answer.num,
                          .b_id = answer.id,
                          .c_tool = answer.tool,
                          .d_otherId = answer.otherId,
                          .e_answer = answer.answer});
}

// The codes come from AnswerLogo::removeLogo and AnswerView::dispose. If the reference stayed,
// answerView() and ensureLogo() would go on handing out a disposed object.
void AnswerController::onDispose(int what) {
    if (what == kLogoGone) {
        _ansLogo = nullptr;
    } else if (what == kWindowGone) {
        _answerView = nullptr;
    }
}

} // namespace korivan
