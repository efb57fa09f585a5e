// The event controller's side of the lantern riddles.
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "formats/Xml.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/festivals/CDMQuestionManager.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/yuanxiao/CaiDengMiView.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PItemType.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/LocalCacheManager.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/openInTurn.hpp"

#include <array>

namespace korivan {
namespace {

// Runs the lantern riddles as a loop: load the riddle file, parse it, ask for a riddle (30020),
// show it, send the chosen answer (30021) and start again. Each new riddle is asked for through
// the file load, so the parsed questions are at hand before the reply comes. The window is made on
// first need by either reply.
constexpr int kRiddle = 1;
// This code both tells the player that the day's riddles are used up and closes an open window, so
// it is kept out of the refusals.
constexpr int kUsedUp = 3;
constexpr std::string_view kNotRiddleTime = "目前不是猜灯谜时间，请于每天8时至22时准时参与！";

constexpr std::array<CodeText, 3> kRiddleRefusals{{
    {0, "系统错误"},
    {2, kNotRiddleTime},
    {4, "请求太快了，别急"},
}};

// Codes 1, 2, 3 and 7 are missing because the switch over reply 30021 handles them itself.
constexpr std::array<CodeText, 4> kAnswerRefusals{{
    {0, "系统错误"},
    {4, "请求太快了，别急"},
    {5, "丫的，乱发数据！"},
    {6, kNotRiddleTime},
}};

// Codes of reply 30021.
constexpr int kRight = 1;
constexpr int kWrongOnce = 2;
constexpr int kWrongAgain = 3;
constexpr int kNextRiddle = 7;

/// A right answer pays three of the goddess's food and two 汤圆.
constexpr int kDumplings = 28057;

/// The reward is told by the names that the bag shows, which not every catalogue gives the goddess's food
/// alike.
std::string nameOf(int typeId, std::string_view fallback) {
    // The fallback serves both an item that the catalogue lacks and one whose name is empty.
    const Ref<GoodsBasic> item = GoodsListManage::getInstance().getBasicGood(typeId);
    return item && !item->goods_name.empty() ? item->goods_name : std::string(fallback);
}

} // namespace

const Ref<CaiDengMiView>& KaiFuActivityController::caidengmiView() {
    if (!caidengmiView_) {
        caidengmiView_ = make<CaiDengMiView>();
    }
    return caidengmiView_;
}

void KaiFuActivityController::listenToRiddles() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30020, this, &KaiFuActivityController::response30020Handler);
    socket.addCmdListener(30021, this, &KaiFuActivityController::response30021Handler);
    dispatcher.addEventListener(CDMQuestionManager::CHOOSE_THE_ANSWER, this,
                                &KaiFuActivityController::onChooseTheAnswerHandler);
}

void KaiFuActivityController::onClickCaiDengMiHandler() {
    // The shield is asked before the flag is set, so a refused call leaves the flag false and the
    // next riddle sent unasked tries again.
    if (refusedByCrossServerShield()) {
        return;
    }
    isRiddleFileAsked_ = true;
    LocalCacheManager& cache = LocalCacheManager::getInstance();
    // Listening starts before the load, so that a completion announced during the call itself is
    // caught too.
    cache.addEventListener(LocalCacheManager::COMPLETE, this,
                           &KaiFuActivityController::onLoadedCaiDengMiXMLHandler);
    cache.loadFile(CDMQuestionManager::kFile);
}

void KaiFuActivityController::onLoadedCaiDengMiXMLHandler(const LocalCacheEvent& file) {
    // COMPLETE is heard for other files as well. Those are skipped with the listener left in
    // place, so the wait for the riddle file goes on.
    if (file.url != CDMQuestionManager::kFile) {
        return;
    }
    LocalCacheManager::getInstance().removeEventListener(
        LocalCacheManager::COMPLETE, this, &KaiFuActivityController::onLoadedCaiDengMiXMLHandler);
    loadXmlComplete(file);
}

void KaiFuActivityController::loadXmlComplete(const LocalCacheEvent& file) {
    // Parsing has to come before the request, since the riddle in the reply is shown with the text
    // and answers of this file.
    CDMQuestionManager::getInstance().parseXML(file.data.xml);
    send(30020);
}

void KaiFuActivityController::onChooseTheAnswerHandler(int answer) {
    send(30021, CCMD30021{.a_answerType = answer});
}

void KaiFuActivityController::response30020Handler(const SCMD30020& reply) {
    if (reply.a_result == kRiddle) {
        const Ref<CaiDengMiView>& view = caidengmiView();
        view->updataTheQuestion(reply);
        // The riddle comes by itself at entry, among the other windows that do: it takes its turn.
        if (!view->isPop()) {
            openInTurn(view);
        }
        dispatcher.dispatchEvent(CDMQuestionManager::HAVED_GET_ANSWER);
        // Asks again once at most: the call sets the flag before loading, so the second riddle
        // finds it true and the exchange does not loop.
        if (!isRiddleFileAsked_) {
            onClickCaiDengMiHandler();
        }
    } else if (reply.a_result == kUsedUp) {
        toast("您今天猜灯谜的次数已经超过上限了");
        if (caidengmiView_ && caidengmiView_->isPop()) {
            caidengmiView_->setIsPop(false);
        }
    } else {
        toastResult(kRiddleRefusals, reply.a_result);
    }
}

// Codes 1, 2 and 3 mark the answer in the window, and together with 7 they ask for the riddle
// again. Other codes only show a toast and leave the current riddle standing.
void KaiFuActivityController::response30021Handler(const SCMD30021& reply) {
    switch (reply.a_result) {
    case kRight:
        caidengmiView()->checkAnswer(true);
        onClickCaiDengMiHandler();
        toast(StringTool::changeTxt(
            "获得<font color='#00FF00'>{0}</font>*3、<font color='#00FF00'>{1}</font>*2!",
            nameOf(PItemType::PET_FEEDID, "女神丝袜"), nameOf(kDumplings, "汤圆")));
        break;
    case kWrongOnce:
        caidengmiView()->checkAnswer(false);
        // After a first wrong answer the state is asked for as well, so what the window shows next
        // comes from the server and is not worked out here.
        onClickCaiDengMiHandler();
        toast("您答错了，幸好还有一次机会噢！");
        break;
    case kWrongAgain:
        caidengmiView()->checkAnswer(false);
        onClickCaiDengMiHandler();
        toast("该题您又答错了，这一题机会没啦！");
        break;
    // Nothing is marked or told here: the call only fetches the riddle that comes next.
    case kNextRiddle: onClickCaiDengMiHandler(); break;
    default: toastResult(kAnswerRefusals, reply.a_result); break;
    }
}

} // namespace korivan
