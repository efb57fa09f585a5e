/*
 * Shows a role's meridians and sends the player's training commands to the model. requestList asks
 * for the list of ownerId; the answer reaches onList, which stores it with its arrival time, and
 * refresh redraws rows, points, details and buttons from that copy. Commands do not alter the
 * copy: their replies show a message and request a new list. While a step runs, tick redraws the
 * countdown each second and requests the list once it reaches 0. The page must be disposed of to
 * detach it from the model and the timer.
 */
#include "game/meridians/view/MeridianPage.hpp"

#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "core/DateUtil.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "game/meridians/MeridianController.hpp"
#include "game/meridians/MeridianManager.hpp"
#include "game/meridians/events.hpp"
#include "game/meridians/meridianRules.hpp"
#include "game/meridians/records.hpp"
#include "game/meridians/view/MeridianRole.hpp"
#include "game/meridians/view/MeridianView.hpp"
#include "game/meridians/view/PhysiqueRDitem.hpp"
#include "game/role/OtherPlayer.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr Point kContentOrigin{38, 50};
constexpr int kSecondMs = 1000;
/// The one kind of speed-up that the page offers.
constexpr int kSpeedUpWithGold = 1;
constexpr int kLevelTooLow = 5;

constexpr CodeText kTrainTexts[] = {
    {0, "开始修炼"},          {1, "基本经脉未完全激活"}, {2, "本经脉已经完全能激活"},
    {3, "本经脉开脉丹不足 "}, {4, "有经脉正在修炼"},     {5, "等级不足，无法开启"},
    {6, "灵力不足"},
};
constexpr CodeText kCancelTexts[] = {{0, "已取消修炼"}, {1, "该经脉没有在修炼"}};
constexpr CodeText kSpeedUpTexts[] = {{0, "加速成功"}, {1, "该经脉没有在修炼"}, {2, "元宝不足"}};

MeridianManager& model() {
    return MeridianManager::getInstance();
}

void setHtml(const Sprite& skin, std::string_view name, std::string_view html) {
    skin.child<TextField>(name)->setHtmlText(html);
}

std::string green(std::string_view text) {
    return fmt::format("<font color='#7dff7d'>{}</font>", text);
}

std::string need(std::string_view text, bool isMet) {
    return isMet ? green(text) : fmt::format("<font color='#ff5a4a'>{}</font>", text);
}

bool isAtTop(const Meridian25030& meridian) {
    return meridian.meridianLev >= meridian.meridianMaxLev;
}

std::string effectLine(const Meridian25030& meridian) {
    const std::string now =
        fmt::format("{}+{}", MeridianManager::effectType(meridian.meridianId), meridian.currEffect);
    return isAtTop(meridian) ? now : now + "　下一级 " + green(fmt::format("+{}", meridian.nextEffect));
}

} // namespace

MeridianPage::MeridianPage(bool selfShow) : selfShow_(selfShow) {
    setName("meridianPage");
    skin_ = placeSymbol<Sprite>(*this, "_jingmaiPanel", kContentOrigin.x, kContentOrigin.y);
    figure_ = place<MeridianRole>(*skin_, 0, 8);
    for (int id = 1; id <= kMeridianCount; ++id) {
        // One callback serves both the row and the figure's point of the same meridian. After the
        // push, rows_.size() equals id, so the point is taken at id - 1.
        const Callback<> pick{this, [this, id] { select(id); }};
        rows_.push_back(skin_->child<MovieClip>(fmt::format("meridian{}", id)));
        rows_.back()->setMouseChildren(false);
        onTap(rows_.back(), pick);
        onTap(figure_->rdBtns().at(rows_.size() - 1), pick);
    }
    addButtons();
    listenToModel();
    addEventListener(MouseEvent::MOUSE_DOWN, this, [] { ToolTipManager::getInstance().cancelTip(); });
    // Off the stage nobody sees the countdown, so it stops; onList starts it again only when the
    // page is on the stage.
    addEventListener(REMOVED_FROM_STAGE, this,
                     [this] { TimerManager::getInstance().remove({this, &MeridianPage::tick}); });
    // No list has come yet, so this draws empty rows and details and hides the buttons.
    refresh();
}

MeridianPage::~MeridianPage() = default;

void MeridianPage::addButtons() {
    constexpr double kPitch = 79;
    buttons_ = place<Sprite>(*skin_, 0, 352);
    const auto addAt = [this](int column, int span, std::string label, void (MeridianPage::*action)()) {
        return addButton(*buttons_, std::move(label), {.x = column * kPitch, .width = span * kPitch - 3},
                         {this, action});
    };
    // The train button covers columns 0 and 1, where speed-up and cancel also stand; showButtons
    // shows either it or that pair. Spans of 2 and 1 give widths of 155 and 76, which leaves a gap
    // of 3 before the next column.
    trainButton_ = addAt(0, 2, "修炼", &MeridianPage::train);
    speedUpButton_ = addAt(0, 1, "加速", &MeridianPage::askToSpeedUp);
    cancelButton_ = addAt(1, 1, "取消", &MeridianPage::askToCancel);
    acupointButton_ = addAt(2, 1, "奇穴", &MeridianPage::openAcupointWindow);
    addAt(3, 1, "突破", &MeridianPage::askToBreakThrough);
}

void MeridianPage::listenToModel() {
    model().addEventListener(MeridianManager::BACKSHOWDETAILINFO, this, &MeridianPage::onList);
    model().addEventListener(MeridianManager::STEP_MERIDIAN_END, this, &MeridianPage::onTrainResult);
    model().addEventListener(MeridianManager::CANCEL_STEP_MERIDIAN_END, this,
                             [this](const SCMD25050& reply) { onResult(kCancelTexts, reply.b_errorCode); });
    model().addEventListener(MeridianManager::SPEED_STEP_MERIDIAN_END, this,
                             [this](const SCMD25060& reply) { onResult(kSpeedUpTexts, reply.b_errorCode); });
    model().addEventListener(MeridianManager::MERIDIAN_BREACH_COMPLETE, this, [this] {
        if (selfShow_) {
            requestList();
        }
    });
    const RoleManager& role = RoleManager::getInstance();
    // The requirement line is coloured by the role's spirit and level, so a change of either
    // redraws the details.
    role.roleInfo->addEventListener(PlayerInfoVo::CHANGE_LINGLI, this, &MeridianPage::showDetails);
    role.roleBaseInfo->addEventListener(LiveThingVo::CHANGELEV, this, &MeridianPage::showDetails);
}

void MeridianPage::setSelfShow(bool selfShow) {
    selfShow_ = selfShow;
    // An empty list also makes the next one count as the first, so onList chooses a selection for
    // the new owner.
    meridians_.clear();
    refresh();
}

int MeridianPage::ownerId() const {
    return selfShow_ ? ownRole().id : OtherPlayer::getInstance().id;
}

void MeridianPage::onList(const Meridian25020& list) {
    // Both character windows may be open, and each hears the other's list.
    if (list.arr.empty() || list.arr.front().playerId != ownerId()) {
        return;
    }
    // Must be read before the new list is stored. Only a first list may move the selection; later
    // ones keep what the player has picked.
    const bool isFirst = meridians_.empty();
    meridians_ = list.arr;
    listTime_ = DateUtil::getLocalSecTime();
    // Has to run before useArr is read, both for the selection below and for the states and glows
    // that refresh draws.
    figure_->useMDArr();

    const Meridian25030* const training = meridianInTraining();
    // A running step takes precedence. Otherwise the own page selects the lowest id that is next
    // in order, as the set is sorted.
    if (isFirst && training != nullptr) {
        selectedId_ = training->meridianId;
    } else if (isFirst && selfShow_ && !figure_->useArr().empty()) {
        selectedId_ = *figure_->useArr().begin();
    }
    if (training != nullptr && isOnStage()) {
        TimerManager::getInstance().add(kSecondMs, {this, &MeridianPage::tick});
    }
    refresh();
}

void MeridianPage::select(int meridianId) {
    selectedId_ = meridianId;
    refresh();
}

// The pointer leads into meridians_ and is valid only until the list is replaced or cleared. Null
// before the first list, or when the list lacks the selected id.
const Meridian25030* MeridianPage::selectedMeridian() const {
    const auto found = std::ranges::find(meridians_, selectedId_, &Meridian25030::meridianId);
    return found == meridians_.end() ? nullptr : &*found;
}

const Meridian25030* MeridianPage::meridianInTraining() const {
    const auto found =
        std::ranges::find_if(meridians_, [](const Meridian25030& each) { return each.upStepTime > 0; });
    return found == meridians_.end() ? nullptr : &*found;
}

// upStepTime is fixed at the list's arrival, so the time since then is taken off in whole seconds.
// With 90 seconds in the list and 12400 ms gone by, 12 are subtracted and 78 remain. A step that
// is overdue gives 0, not a negative number.
int MeridianPage::secondsLeft(const Meridian25030& meridian) const {
    return std::max(
        meridian.upStepTime - number::floor((DateUtil::getLocalSecTime() - listTime_) / kSecondMs), 0);
}

void MeridianPage::refresh() {
    for (int position = 0; position < std::ssize(figure_->rdBtns()); ++position) {
        showRow(position);
    }
    figure_->setSelectedId(selectedId_);
    showDetails();
    showButtons();
}

void MeridianPage::showRow(int position) {
    const auto index = static_cast<std::size_t>(position);
    const int id = position + 1;
    const auto found = std::ranges::find(meridians_, id, &Meridian25030::meridianId);
    const bool isKnown = found != meridians_.end();
    // A meridian that is not in the list is styled from a default record, so its point is redrawn
    // even after setSelfShow has emptied the list.
    figure_->rdStyle(isKnown ? *found : Meridian25030{}, figure_->rdBtns()[index], selfShow_);

    MovieClip& row = *rows_[index];
    row.child<MovieClip>("ground")->gotoAndStop(id == selectedId_ ? "selected" : "up");
    row.child<TextField>("name")->setText(model().infoOf(id).name);
    setHtml(row, "level", isKnown && found->meridianLev > 0 ? fmt::format("{}级", found->meridianLev) : "");
    setHtml(row, "state", isKnown ? stateOf(*found) : "");
}

std::string MeridianPage::stateOf(const Meridian25030& meridian) const {
    // Tests the time as the list gave it, not secondsLeft: a step whose countdown has ended still
    // reads as running until the next list.
    if (meridian.upStepTime > 0) {
        return "<font color='#ffd75e'>修炼中</font>";
    }
    // Marks a meridian by training order alone, without looking at spirit or level. While another
    // step runs none is marked.
    if (selfShow_ && meridianInTraining() == nullptr && figure_->useArr().contains(meridian.meridianId)) {
        return green("可修炼");
    }
    return meridian.meridianLev == 0 ? "未打通" : fmt::format("+{}", meridian.currEffect);
}

void MeridianPage::showDetails() {
    const Meridian25030* const meridian = selectedMeridian();
    const int spirit = number::toInt(RoleManager::getInstance().roleInfo->lingli());
    // Set ahead of the null check, so the own page shows its spirit even while it waits for a
    // list.
    setHtml(*skin_, "spirit", selfShow_ ? fmt::format("灵力 {}", spirit) : "");
    if (meridian == nullptr) {
        for (const char* name : {"title", "values", "effect", "progress"}) {
            setHtml(*skin_, name, "");
        }
        return;
    }
    setHtml(
        *skin_, "title",
        fmt::format("{} {}/{}级", meridian->meridianName, meridian->meridianLev, meridian->meridianMaxLev));
    setHtml(*skin_, "values", fmt::format("奇穴 {}　突破 {}", meridian->linggen, meridian->breach));
    setHtml(*skin_, "effect", effectLine(*meridian));
    setHtml(*skin_, "progress", progressOf(*meridian));
}

// The order of the cases matters. A running step shows its countdown on either kind of page; only
// then does another player's page fall back to the description, and the own page to the top-level
// note or the needs of the next step.
std::string MeridianPage::progressOf(const Meridian25030& meridian) const {
    if (meridian.upStepTime > 0) {
        return "修炼中，剩余 " + green(DateUtil::getBiaoString(secondsLeft(meridian)));
    }
    if (!selfShow_) {
        return meridian.desc;
    }
    if (isAtTop(meridian)) {
        return "已是最高级";
    }
    const RoleManager& role = RoleManager::getInstance();
    // The two needs are coloured separately, so the player sees which one is short. Having exactly
    // the required amount counts as met.
    return fmt::format(
        "需要 {}　{}",
        need(fmt::format("人物{}级", meridian.stRoleLev), role.roleBaseInfo->lev() >= meridian.stRoleLev),
        need(fmt::format("灵力{}", meridian.stLingli), role.roleInfo->lingli() >= meridian.stLingli));
}

void MeridianPage::showButtons() {
    const Meridian25030* const meridian = selectedMeridian();
    // Hidden as a whole for another player and while the selected meridian is unknown, so the
    // commands start only from an own meridian in the list.
    buttons_->setVisible(selfShow_ && meridian != nullptr);
    if (meridian == nullptr) {
        return;
    }
    const bool isTraining = meridian->upStepTime > 0;
    trainButton_->setVisible(!isTraining);
    trainButton_->setEnabled(!isAtTop(*meridian));
    speedUpButton_->setVisible(isTraining);
    cancelButton_->setVisible(isTraining);
    // An acupoint can be worked on only once its meridian is opened, that is from level 1.
    acupointButton_->setEnabled(meridian->meridianLev > 0);
}

void MeridianPage::tick() {
    const Meridian25030* const training = meridianInTraining();
    showDetails();
    // Time remains, so the timer goes on. Past this point it is removed first, which keeps the
    // finished step to one request; onList adds it again if the new list still has a step running.
    if (training != nullptr && secondsLeft(*training) > 0) {
        return;
    }
    TimerManager::getInstance().remove({this, &MeridianPage::tick});
    // The server raises the level without a word.
    if (training != nullptr) {
        requestList();
    }
}

void MeridianPage::train() {
    model().dispatchEvent(MeridianManager::STEP_MERIDIAN_SEND, selectedId_);
}

void MeridianPage::askToCancel() {
    Alert::show("确定取消本次修炼吗？", "温馨提示", Alert::kYesNo,
                {this, [id = selectedId_] {
                     model().dispatchEvent(MeridianManager::CANCEL_STEP_MERIDIAN_SEND, id);
                 }});
}

void MeridianPage::askToSpeedUp() {
    const MeridianSpeedUp wish{.mid = selectedId_, .gType = kSpeedUpWithGold};
    Alert::show(StringTool::changeTxt("确定花费{0}元宝加速本次修炼{1}分钟吗？", MeridianRules::kSpeedUpGold,
                                      MeridianRules::kSpeedUpMinutes),
                "温馨提示", Alert::kYesNo,
                {this, [wish] { model().dispatchEvent(MeridianManager::SPEED_STEP_MERIDIAN_SEND, wish); }});
}

void MeridianPage::openAcupointWindow() {
    // The event goes first because handling it may create or open the window. Only a window that
    // is open then receives the page's selection.
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_MERDIAN__VIEW);
    if (const Ref<MeridianView> window = MeridianController::getInstance().meridianView();
        window && window->isPop()) {
        window->select(selectedId_);
    }
}

void MeridianPage::askToBreakThrough() {
    Alert::show("突破需要全部经脉达到11级，并消耗铜币、灵力和突破丹，确定突破吗？", "温馨提示", Alert::kYesNo,
                {this, [id = selectedId_] {
                     GameDispatcher::getInstance().dispatchEvent(EventName::MERIDIAN_BREACH, id);
                 }});
}

/// A refusal for the role's level names the level that the meridian's next step needs.
void MeridianPage::onTrainResult(const SCMD25040& reply) {
    // Looked up by the id in the reply, since the selection may have moved on after the request.
    const auto meridian =
        std::ranges::find(meridians_, static_cast<int>(reply.a_mid), &Meridian25030::meridianId);
    // If the meridian is not in the list, or its required level is 0, there is no level to name
    // and the general text from kTrainTexts is shown instead.
    if (selfShow_ && reply.b_errorCode == kLevelTooLow && meridian != meridians_.end() &&
        meridian->stRoleLev > 0) {
        Message::show(StringTool::changeTxt("等级不足，需要人物{0}级才能修炼{1}", meridian->stRoleLev,
                                            meridian->meridianName));
        requestList();
        return;
    }
    onResult(kTrainTexts, reply.b_errorCode);
}

/// Whatever the code, the list is the truth about what has happened.
void MeridianPage::onResult(std::span<const CodeText> texts, int code) {
    // A page that shows another player hears the same replies. It ignores them, so the message is
    // not repeated there.
    if (selfShow_) {
        Message::show(textOfCode(texts, code, "操作失败"));
        requestList();
    }
}

void MeridianPage::requestList() {
    model().dispatchEvent(MeridianManager::SHOWDETAILINFO, ownerId());
}

void MeridianPage::dispose() {
    // The model and the timer hold callbacks into this page, so they are detached before its parts
    // are taken down.
    model().removeEventListeners(this);
    TimerManager::getInstance().remove({this, &MeridianPage::tick});
    figure_->dispose();
    removeChildren();
}

} // namespace korivan
