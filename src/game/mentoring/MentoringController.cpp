/*
 * Links the event bus, the server and the mentoring windows. init wires every listener, and the
 * rest of the class runs from those callbacks and from calls by other code. Handlers of result
 * codes look the text up in the tables below or branch on the code, and some then request fresh
 * data; list replies go to the model, which announces them. mentoringType_ keeps a notice from its
 * arrival until openMentoring shows and clears it. The ring appears with an application notice, if
 * need be after a load through the shared cache, and openMentoring takes it down.
 */
#include "game/mentoring/MentoringController.hpp"

#include "base/SingleGuard.hpp"
#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "core/ConfigManager.hpp"
#include "core/StringTool.hpp"
#include "display/art/format.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/mentoring/MentoringModel.hpp"
#include "game/mentoring/events.hpp"
#include "game/mentoring/records.hpp"
#include "game/mentoring/view/MasterContainer.hpp"
#include "game/mentoring/view/MentoringView.hpp"
#include "game/mentoring/view/PotentialView.hpp"
#include "game/mentoring/view/PrenticeContainer.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/messages/toastResult.hpp"

#include <limits>
#include <span>

namespace korivan {
namespace {

// Joined straight onto the configured root, which therefore has to bring its own separator.
constexpr char kRingPath[] = "assets/mapAssets/effect/quanquan";
constexpr int kRingDelay = 80;
constexpr double kRingFromRight = 29;
constexpr double kRingY = 141;

// Answers any result code that no table row or branch covers.
constexpr char kIllegal[] = "非法操作！";
constexpr int kDone = 1;

/// A text and whether it goes to the toast directly rather than by the bus.
struct Answer {
    int code;
    std::string_view text;
    bool direct = false;
};

// Every message of this file ends here, whether it comes from a table or is put together by a
// handler.
void tell(std::string_view text, bool direct) {
    if (direct) {
        toast(text);
    } else {
        raiseSystemMessage(std::string(text));
    }
}

// Rows are matched by code, not by position, and the first match wins, so a second row with the
// same code would never be reached. A code without a row gets the fallback by the bus:
// kRegisterResults starts at 1, so a result of 0 shows kIllegal.
void tell(std::span<const Answer> table, int code) {
    for (const Answer& answer : table) {
        if (answer.code == code) {
            tell(answer.text, answer.direct);
            return;
        }
    }
    tell(kIllegal, false);
}

constexpr Answer kApplyResults[] = {
    {0, "拜师申请失败，请重新尝试！"},
    {1, "拜师申请成功，等待对方的同意！"},
    {2, "对方不在线，不能申请拜师！"},
    {3, "等级小于35级，不能申请拜师！"},
    {4, "等级大于54级，不能申请拜师！"},
    {5, "已有师傅，不能申请拜师！"},
    {6, "对方未出师的徒弟已有5人，不能申请拜师！"},
    {7, "不属于同一阵营，不能申请拜师！"},
    {8, "已出师，不能申请拜师！"},
    {9, "已是学徒，不能申请拜师！"},
    {10, "已发出拜师申请，请静候佳音或取消申请！"},
    {11, "对方申请中的徒弟已超过10个，不能接受申请！", true},
    {12, "对方等级没有达到55级，不能收徒！", true},
};

// Codes 1 and 3 also steer onAccepted, so a change of numbering here has to be matched there.
constexpr Answer kAcceptResults[] = {
    {0, "收徒失败，请重新尝试！"},
    {1, "收徒成功，恭喜您又有了一个新的徒弟！"},
    {2, "对方不在线，不能接受拜师！"},
    {3, "您等级小于55级，不能接受拜师！"},
    {4, "您未出师的徒弟已有5人，不能接受拜师！"},
};

// The codes may have gaps, as from 8 to 29, because the lookup compares them and does not index.
constexpr Answer kInviteResults[] = {
    {0, "收徒邀请失败！"},
    {1, "收徒邀请发送成功，等待对方回应！"},
    {2, "对方不在线，不能收他为徒！"},
    {3, "您等级小于55级，不能收徒！"},
    {4, "对方等级小于35级或大于54级，不能接受收徒邀请！"},
    {5, "对方已有师傅，不能收其为徒！"},
    {6, "您未出师的徒弟已有5人，不能再收徒了！"},
    {7, "不属于同一阵营，不能收其为徒！"},
    {8, "对方等级小于35级，不能收他为徒！"},
    {29, "对方等级大于54级，不能收他为徒！"},
};

constexpr Answer kLeaveResults[] = {
    {0, "师父未在线时间未超过3天，不能退出师门！您可以在商城购买脱离师门书来退出师门！"},
    {1, "成功退出师门！"},
    {2, "没有师徒决裂书，请到商城购买！"},
    {3, "没有师父，不能退出师门！"},
};

// Code 3 belongs to turning an application away, which shares request 27022 with expelling.
constexpr Answer kExpelResults[] = {
    {0, "徒弟未在线时间未超过3天，不能逐出师门！您可以在商城购买脱离师门书来逐出师门！"},
    {1, "成功将徒弟逐出师门！"},
    {2, "没有师徒决裂书，请到商城购买！"},
    {3, "您拒绝了对方的拜师申请！", true},
};

constexpr Answer kRegisterResults[] = {
    {1, "恭喜您金榜题名！"}, {2, "您已经榜上有名！"}, {3, "等级小于55级，不能收徒登记！"}};

constexpr Answer kUnregisterResults[] = {{1, "您默默地从榜单上消失了！"}, {2, "您并未上榜，加油吧！"}};

} // namespace

// The ring's address is worked out once, so the configured root has to be in place before this
// controller is constructed.
MentoringController::MentoringController()
    : model_(MentoringModel::getInstance()),
      quanUrl_(artPackageUrl(ConfigManager::getInstance().root + kRingPath)) {
    guardSingle(typeid(MentoringController));
}

// Defined here, where the view and clip types that the header only forward-declares are complete,
// so that the Ref members can be destroyed.
MentoringController::~MentoringController() = default;

// A request and its reply share one number: 27000 goes out for an application and comes back to
// onApplied. 27012 and 27023 have no request here; the server sends them as notices.
void MentoringController::init() {
    dispatcher.addEventListener(EventName::SHOW_UI_MENTORING, this, &MentoringController::openMentoring);
    dispatcher.addEventListener(EventName::SHOW_UI_POTENTIAL_VIEW, this,
                                &MentoringController::togglePotentialView);
    dispatcher.addEventListener(EventName::MENTORING_ADD_MASTER, this, [](int roleId) {
        // While shielded() holds, the application is dropped without a message. Inviting has the
        // same gate; accepting an application and answering an invitation do not.
        if (!ServerGymkManager::getInstance().shielded()) {
            send(27000, CCMD27000{roleId});
        }
    });
    dispatcher.addEventListener(EventName::MENTORING_ACCEPT_ADD_MASTER, this,
                                [](int roleId) { send(27001, CCMD27001{roleId}); });
    dispatcher.addEventListener(EventName::MENTORING_ADD_PRENTICE, this, [](int roleId) {
        if (!ServerGymkManager::getInstance().shielded()) {
            send(27002, CCMD27002{roleId});
        }
    });
    dispatcher.addEventListener(
        EventName::MENTORING_AGREE_ADD_PRENTICE, this, [](const ApprenticeAnswer& answer) {
            send(27003, CCMD27003{.a_id = answer.id, .b_result = static_cast<Int8>(answer.result)});
        });
    dispatcher.addEventListener(EventName::MENTORING_ASK_MY_MASTER_INFO, this, [] { send(27010); });
    dispatcher.addEventListener(EventName::MENTORING_LOAD_MASTER_LIST, this, [] { send(27011); });
    dispatcher.addEventListener(EventName::MENTORING_REPROT_GRADE, this, [] { send(27013); });
    dispatcher.addEventListener(EventName::MENTORING_QUIT_MASTER, this,
                                [](int book) { send(27014, CCMD27014{static_cast<Int8>(book)}); });
    dispatcher.addEventListener(EventName::MENTORING_ASK_MYSELF_INFO, this, [] { send(27020); });
    dispatcher.addEventListener(EventName::MENTORING_LOAD_PRENTICE_LIST, this, [] { send(27021); });
    dispatcher.addEventListener(EventName::MENTORING_EVICT_MASTER, this, [](const ApprenticeEviction& evict) {
        send(27022, CCMD27022{.a_id = evict.id, .b_book = static_cast<Int8>(evict.book)});
    });
    dispatcher.addEventListener(EventName::MENTORING_LOAD_POTENTIAL_LIST, this, [](int page) {
        // The page travels in 16 bits: one that does not fit would ask for another page.
        if (page >= 1 && page <= std::numeric_limits<std::int16_t>::max()) {
            // Pages 1 to 32767 are sent; 0 and 32768 are dropped without a message.
            send(27030, CCMD27030{static_cast<Int16>(page)});
        }
    });
    dispatcher.addEventListener(EventName::MENTORING_REGISTER_TOP, this, [] { send(27031); });
    dispatcher.addEventListener(EventName::MENTORING_CANCEL_TOP, this, [] { send(27032); });
    dispatcher.addEventListener(EventName::MENTORING_SEARCH_MASTER, this,
                                [](const std::string& name) { send(27033, CCMD27033{name}); });
    dispatcher.addEventListener(EventName::MENTORING_GRADUATE, this, [] { send(27040); });
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &MentoringController::placeRing);

    // Handlers that take a pointer have to test it for null before reading the reply, and they
    // differ in what null means: the lists pass it on to the model, the others return.
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(27000, this, &MentoringController::onApplied);
    socket.addCmdListener(27001, this, &MentoringController::onAccepted);
    socket.addCmdListener(27002, this, &MentoringController::onInvitation);
    socket.addCmdListener(27003, this, &MentoringController::onInvitationAnswered);
    socket.addCmdListener(27010, this, &MentoringController::onMyMaster);
    socket.addCmdListener(27011, this, &MentoringController::onMasterList);
    socket.addCmdListener(27012, this, &MentoringController::onReportNotice);
    socket.addCmdListener(27013, this, &MentoringController::onReported);
    socket.addCmdListener(27014, this, &MentoringController::onLeft);
    socket.addCmdListener(27020, this, &MentoringController::onMyself);
    socket.addCmdListener(27021, this, &MentoringController::onPrenticeList);
    socket.addCmdListener(27022, this, &MentoringController::onExpelled);
    socket.addCmdListener(27023, this, &MentoringController::onApplicationNotice);
    socket.addCmdListener(27030, this, &MentoringController::onPotentialPage);
    socket.addCmdListener(27031, this, &MentoringController::onRegistered);
    socket.addCmdListener(27032, this, &MentoringController::onUnregistered);
    socket.addCmdListener(27033, this, &MentoringController::onSearched);
    socket.addCmdListener(27040, this, &MentoringController::onGraduated);
}

// Replies use this as well as openMentoring, so an incoming invitation or the master's data builds
// the window without opening it. Code that must not build it tests mentoringView_ itself, as
// onApplicationNotice does.
MentoringView& MentoringController::mentoringView() {
    if (!mentoringView_) {
        mentoringView_ = makeScaled<MentoringView>();
    }
    return *mentoringView_;
}

// Opens the window first, then passes it the pending notice with the tab concerned. Clearing the
// mark afterwards makes each notice show once; the next opening is a plain one.
void MentoringController::openMentoring() {
    MentoringView& view = mentoringView();
    view.openWindow();
    if (mentoringType_ == kReportPending) {
        view.onHasReport(MentoringView::kSectTab);
    } else if (mentoringType_ == kApplicationPending) {
        view.onHasAddMaster(MentoringView::kApprenticesTab);
    }
    mentoringType_ = kNothingPending;
    removeRing();
}

// The window is kept after its first opening, so a set potentialView_ does not mean that it is
// showing; onPotentialPage asks isPop for that.
void MentoringController::togglePotentialView() {
    if (!potentialView_) {
        potentialView_ = makeScaled<PotentialView>();
    }
    potentialView_->openWindow();
}

// Replies

void MentoringController::onApplied(const SCMD27000& reply) {
    tell(kApplyResults, reply.a_result);
}

void MentoringController::onAccepted(const SCMD27001& reply) {
    tell(kAcceptResults, reply.a_result);
    // Any code but 1 and 3 reloads the apprentices and applicants: a 2, for an applicant who is
    // offline, shows its text and then sends 27021.
    if (reply.a_result != kDone && reply.a_result != 3) {
        send(27021);
    }
}

void MentoringController::onInvitation(const SCMD27002& reply) {
    if (reply.a_type == 1) {
        tell(kInviteResults, reply.b_result);
    } else if (reply.a_type == 2) {
        mentoringView().showAddPrenticeIcon(reply);
    }
}

// Each side reads its own fields: the invited player b_acceptResult and the master's name, the
// master e_sendResult and the player's name. A refusal comes back as 2, although request 27003
// sends it as 0. Names are escaped before they replace {0}, so that markup characters in a name
// show as plain text.
void MentoringController::onInvitationAnswered(const SCMD27003& reply) {
    if (reply.a_type == 1) {
        const int result = reply.b_acceptResult;
        tell(result == 1 ? StringTool::changeTxt("您成功拜{0}为师！", text::escapeMarkup(reply.d_acceptName))
             : result == 2
                 ? StringTool::changeTxt("您拒绝拜{0}为师！", text::escapeMarkup(reply.d_acceptName))
                 : std::string(kIllegal),
             false);
    } else if (reply.a_type == 2) {
        const int result = reply.e_sendResult;
        tell(result == 1   ? StringTool::changeTxt("您成功收{0}为徒！", text::escapeMarkup(reply.g_sendName))
             : result == 2 ? StringTool::changeTxt("您收{0}为徒失败！", text::escapeMarkup(reply.g_sendName))
                           : std::string(kIllegal),
             false);
    }
}

void MentoringController::onMyMaster(const SCMD27010* reply) {
    if (reply != nullptr) {
        mentoringView().masterContainer->updateMasterInfo(*reply);
    }
}

void MentoringController::onMasterList(const SCMD27011* reply) {
    // The model converts the records during this call, so the pointer into the reply need not
    // outlive it.
    model_.setMasterList(reply != nullptr ? &reply->a_array : nullptr);
}

void MentoringController::onReportNotice(const SCMD27012& reply) {
    if (reply.a_report == 1) {
        tell("您可以汇报成绩了！", false);
        // Unlike an application, this notice shows no ring; the mark only takes effect at the next
        // opening.
        mentoringType_ = kReportPending;
    }
}

// A successful report reaches both players, and each reloads its own side: role 1, the master, the
// own figures and apprentices; role 2, the apprentice, the master and the sect. Result 0 and
// unknown codes reload the sect list, while 2 and 3 only show a text.
void MentoringController::onReported(const SCMD27013& reply) {
    switch (reply.a_result) {
    case 0:
        tell("师傅不在线，不能汇报成绩！", false);
        send(27011);
        break;
    case 1:
        if (reply.b_roleType == 1) {
            tell("您的徒弟向您汇报成绩了，恭喜他吧！", false);
            send(27020);
            send(27021);
        } else if (reply.b_roleType == 2) {
            tell("汇报成绩成功！", false);
            send(27010);
            send(27011);
        }
        break;
    case 2: tell("您不能汇报成绩！", false); break;
    case 3: tell("没有可汇报等级，不需要汇报！", true); break;
    default:
        tell(kIllegal, false);
        send(27011);
        break;
    }
}

void MentoringController::onLeft(const SCMD27014& reply) {
    tell(kLeaveResults, reply.a_result);
}

void MentoringController::onMyself(const SCMD27020* reply) {
    if (reply != nullptr) {
        mentoringView().prenticeContainer->updateMyselfInfo(*reply);
    }
}

void MentoringController::onPrenticeList(const SCMD27021* reply) {
    model_.setPrenticeList(reply != nullptr ? &reply->a_array : nullptr);
}

void MentoringController::onExpelled(const SCMD27022& reply) {
    tell(kExpelResults, reply.a_result);
    // Follows every result, failures and unknown codes included, since each of them ends the
    // request.
    mentoringView().prenticeContainer->evictEnable();
}

void MentoringController::onApplicationNotice(const SCMD27023& reply) {
    if (reply.a_result == 1) {
        tell("您有新的拜师申请！", false);
        mentoringType_ = kApplicationPending;
        showRing();
        // An open list of apprentices takes the applicant in at once, as its tab would on opening.
        if (mentoringView_ && mentoringView_->isPop() &&
            mentoringView_->selectedTab() == MentoringView::kApprenticesTab) {
            send(27021);
        }
    }
}

void MentoringController::onPotentialPage(const SCMD27030* reply) {
    if (reply == nullptr) {
        return;
    }
    // The page numbers reach the window before the model raises UPDATE_POTENTIAL, so whoever
    // redraws on that event finds them current.
    if (potentialView_) {
        if (potentialView_->isPop()) {
            potentialView_->saveCurrentPage(reply->a_currentPage);
        }
        // The order is the reverse of the record's: b_page first, then the current page.
        potentialView_->updatePage(reply->b_page, reply->a_currentPage);
    }
    // Runs without a window too, so the rows are in the model whether or not the board was ever
    // opened.
    model_.setPotentialList(&reply->c_array);
}

void MentoringController::onRegistered(const SCMD27031& reply) {
    tell(kRegisterResults, reply.a_result);
}

void MentoringController::onUnregistered(const SCMD27032& reply) {
    tell(kUnregisterResults, reply.a_result);
}

void MentoringController::onSearched(const SCMD27033* reply) {
    // Search results share the list with the board's pages: they replace the rows shown, and no
    // page number is touched.
    model_.setPotentialList(reply != nullptr ? &reply->a_array : nullptr);
}

// b_result is the outcome and a_type says whose graduation it is. After a success the player
// reloads the sect list and the master reloads the apprentices.
void MentoringController::onGraduated(const SCMD27040& reply) {
    switch (reply.b_result) {
    case 1:
        if (reply.a_type == 1) {
            tell("成功出师！", false);
            send(27011);
        } else if (reply.a_type == 2) {
            tell("您的徒弟已成功出师！", false);
            send(27021);
        }
        break;
    case 2: tell("您等级未达到55级！", false); break;
    case 3: tell("您还没有师傅！", false); break;
    case 4: tell("您已经出师！", true); break;
    default:
        tell(kIllegal, false);
        send(27011);
        break;
    }
}

// The ring

void MentoringController::showRing() {
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(quanUrl_)) {
        startRing();
        return;
    }
    if (!waitingForRing_) {
        waitingForRing_ = true;
        cache.addEventListener(SourceCache::COMPLETE, this, &MentoringController::onRingLoaded);
    }
    if (!cache.isLoading(quanUrl_)) {
        cache.load(quanUrl_);
    }
}

void MentoringController::onRingLoaded(const CacheEvent& event) {
    // The cache is shared and reports other art here too.
    if (event.url != quanUrl_) {
        return;
    }
    // Drops whatever this controller listens to on the cache, so a second kind of cache listener
    // added later would go as well. The flag is reset with it, because it has to mirror the
    // registration.
    SourceCache::getInstance().removeEventListeners(this);
    waitingForRing_ = false;
    startRing();
}

// Needs the art in the cache, which both callers ensure: the clip takes its data only when it is
// first made and is reused from then on.
void MentoringController::startRing() {
    if (!quanMC_) {
        quanMC_ = make<BitmapMovieClip>();
        quanMC_->setName("mentoringRing");
        quanMC_->setMovieClipData(SourceCache::getInstance().getMovieClipData(quanUrl_));
        quanMC_->setDelay(kRingDelay);
        // Without this the ring could catch clicks meant for what lies beneath it.
        quanMC_->setMouseEnabled(false);
    }
    placeRing();
    // A further notice restarts the animation even if the ring is already showing.
    quanMC_->gotoAndPlay(1);
    const Ref<Sprite> layer = LayerManager::uiLayer();
    // A ring already on the layer is not added twice. Without a layer nothing is shown, and the
    // clip stays ready for the next notice.
    if (layer && quanMC_->parent() != layer) {
        layer->addChild(quanMC_);
    }
}

void MentoringController::removeRing() {
    // Every opening of the mentoring window comes through here, so a ring that was never made or
    // is not showing is a normal case. The clip is stopped and detached but kept for the next
    // notice.
    if (quanMC_ && quanMC_->parent() && quanMC_->parent() == LayerManager::uiLayer()) {
        quanMC_->stop();
        quanMC_->parent()->removeChild(quanMC_);
    }
}

void MentoringController::placeRing() {
    // A resize can come before the first ring exists. The distance counts from the right edge: a
    // stage 1000 wide puts the ring at x 971.
    if (quanMC_) {
        quanMC_->move(StageProxy::width() - kRingFromRight, kRingY);
    }
}

} // namespace korivan
