/*
 * Builds the chapter window and keeps it in step with the server. Opening the window or choosing a
 * chapter sends 35011 with the chapter's key, and updateCopy fills the page, locks and rewards
 * from the answer. Claiming a reward sends 35014, while updateSingleScore marks it as taken and
 * plays what belongs to that grade. currentCopy_ ties these together: answers for another chapter
 * are dropped. copyList_ holds all the chapter buttons, but only a few are children of
 * copyContainer_, whose child order is itself the scroll position.
 */
#include "game/dungeons/view/SingleCopyView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/Tween.hpp"
#include "game/dungeons/SingleCopyModel.hpp"
#include "game/dungeons/records.hpp"
#include "game/dungeons/view/CopyButton.hpp"
#include "game/dungeons/view/ScoreButton.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/ownRole.hpp"
#include "game/sealing/events.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/sync/records.hpp"
#include "game/workshop/events.hpp"
#include "net/send.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <string>

namespace korivan {
namespace {

constexpr double kWidth = 788;
/// 15 less than the design's 465, so that the frame fits under its title on a 480-high screen.
constexpr double kHeight = 450;
constexpr double kCloseShift = 20;
constexpr double kColumnX = 25;
constexpr double kColumnY = 40;
constexpr double kColumnWidth = 120;
constexpr double kColumnHeight = 390;
constexpr double kScrollSeconds = 0.5;
constexpr double kRewardX = 165;
constexpr double kRewardY = 292;
constexpr double kRewardGap = 5;
constexpr double kMedalSize = 30;
constexpr double kShortcutX = 190;
constexpr double kShortcutY = 414;
constexpr double kShortcutGap = 15;
constexpr int kShortcutStyle = 9;
/// Chapters above this key are not open yet, whatever the server says.
constexpr int kLastOpenable = 80;
// setMaxCopy locks and unlocks only this many buttons from the front; the four after them keep the
// state they were built with.
constexpr int kOpenableButtons = 11;
constexpr int kLevelToEnter = 25;
constexpr int kMedalItem = 22;
constexpr int kStateNotAttained = 0;
constexpr int kStateClaimable = 1;
constexpr int kStateClaimed = 2;

constexpr const char* kTitle =
    "<font color='#CC00FF'>Korivan传说 ● </font><font color='#FFF000'>{0}   {1}</font>";
// updateCopy fills {0} to {12} strictly in order, so a change here needs the same change in its
// argument list. Each recommended value comes just before the player's own.
constexpr const char* kPage =
    "<font color='#fcef96'>剧情介绍：</font>{0}\n<font color='#ff5104'>胜利条件：</font>{1}\n<font "
    "color='#ff5104'>通关时限：</font>{2}分\n<font color='#09ff2c'>推荐人物战斗力：</font>{3}  "
    "(您当前人物战斗力{4})\n<font color='#09ff2c'>推荐女神战斗力：</font>{5}  (您当前女神战斗力{6})\n<font "
    "color='#09ff2c'>推荐坐骑战斗力：</font>{7}  (您当前坐骑战斗力{8})\n<font "
    "color='#ffe931'>您最高战斗评价：</font><font color='#CC00FF'>{9}</font>  ({10})\n<font "
    "color='#ffe931'>最高记录保持者：</font>{11}  ({12})";
// Stands in until the first answer arrives, with the same headings as the filled page.
constexpr const char* kEmptyPage =
    "<font color='#fcef96'>剧情介绍：</font>\n<font color='#ff5104'>胜利条件：</font>\n<font "
    "color='#ff5104'>通关时限：</font>\n<font color='#09ff2c'>推荐人物战斗力：</font>\n<font "
    "color='#09ff2c'>推荐女神战斗力：</font>\n<font color='#09ff2c'>推荐坐骑战斗力：</font>\n<font "
    "color='#ffe931'>您最高战斗评价：</font><font color='#CC00FF'>SSS级</font>\n<font "
    "color='#ffe931'>最高记录保持者：</font>";
constexpr const char* kMedal = "{0}勋章：\n攻击力+{1}\n气   血+{2}\n法   力+{3}\n防   御+{4}\n全   抗+{5}";

// Takes seconds, while the formatter is given milliseconds: 90 becomes 90000.
std::string duration(int seconds) {
    return DateUtil::getBiaoCNString(static_cast<double>(seconds) * 1000.0, true);
}

std::string numberText(int value) {
    return number::toText(static_cast<double>(value));
}

} // namespace

SingleCopyView::SingleCopyView() : PopContainer(1, true, false) {
    setName("singleCopyView");
    setSize(kWidth, kHeight);
    setTextTitle("Korivan传说");
    placeSymbol(*this, "commonBg1", 150, 10, 636, 436);
    placeSymbol(*this, "commonTxtBg1", 155, 15, 626, 245);
    const auto art = placeSymbol<Sprite>(*this, "SingleCopyMainBG", -52, -88);
    art->setMouseEnabled(false);
    onTap(art->child("__sgstart"), {this, &SingleCopyView::start});
    onTap(art->child("__sgup"), {this, &SingleCopyView::scrollUp});
    onTap(art->child("__sgdown"), {this, &SingleCopyView::scrollDown});

    copyContainer_ = place<Sprite>(*this, kColumnX, kColumnY);
    copyContainer_->setName("singleCopyColumn");
    // Clips the column, so that a row entering or leaving during a scroll is hidden beyond its
    // edge. Four rows of 97 take up 388 of the 390.
    copyContainer_->setScrollRect(Rect{0, 0, kColumnWidth, kColumnHeight});
    for (std::size_t i = 0; i < copyList_.size(); ++i) {
        const int key = SingleCopyModel::kFirstChapter + static_cast<int>(i) * SingleCopyModel::kChapterStep;
        const auto button = make<CopyButton>(key);
        // The handler holds a plain pointer; the Ref in copyList_ is what keeps the button alive.
        onTap(button, {this, [this, raw = button.get()] { choose(*raw); }});
        copyList_.at(i) = button;
        // The other buttons wait in copyList_ without a parent until scroll or unlockNext brings
        // them in.
        if (i < kVisibleChapters) {
            button->setY(static_cast<double>(i) * kRowPitch);
            copyContainer_->addChild(button);
        }
    }
    // The first chapter can be used before any answer has come.
    copyList_.front()->setChoose(true);
    copyList_.front()->setLock(false);

    title_ = addLabel(*this, "",
                      {.x = 160,
                       .y = 20,
                       .width = 615,
                       .align = TextAlign::Center,
                       .bold = true,
                       .name = "singleCopyTitle"});
    title_->setHtmlText("<font color='#CC00FF'>Korivan传说 ● </font><font color='#FFF000'>第一章</font>");
    txt_ = addLabel(*this, "",
                    {.x = 160, .y = 41, .width = 615, .wrap = true, .leading = 4, .name = "singleCopyPage"});
    txt_->setHtmlText(kEmptyPage);

    // Centred where a 150-wide label at x 385 would be, wide enough for the whole text.
    addLabel(*this, "通关奖励(点击按钮领取)",
             {.x = 370, .y = 264, .width = 180, .align = TextAlign::Center, .bold = true});
    double x = kRewardX;
    for (std::size_t i = 0; i < scoreList_.size(); ++i) {
        // Buttons are numbered from 1 in the order C, B, A, S, SS, SSS, so grade g is found at
        // index g - 1.
        const auto button = place<ScoreButton>(*this, x, kRewardY, static_cast<int>(i) + 1);
        onTap(button, {this, [this, raw = button.get()] { claim(*raw); }});
        scoreList_.at(i) = button;
        x += button->width() + kRewardGap;
    }
    btn_ = place<Sprite>(*this, kRewardX + 40, kRewardY + 72);
    btn_->setName("singleCopyMedal");
    placeSymbol(*btn_, "SingleCopyMedal", 0, 0, kMedalSize, kMedalSize);
    btnTips_ = ToolTipManager::getInstance().createTipHelper();
    btnTips_->setToolTips(btn_, "Korivan传说");

    addLabel(*this, "快速提升战斗力",
             {.x = 383, .y = 390, .width = 150, .align = TextAlign::Center, .bold = true});
    struct Shortcut {
        const char* label;
        Callback<> go;
    };
    // The handlers run long after this constructor has ended; they refer to the shared dispatcher
    // itself, not to a local copy.
    GameDispatcher& bus = GameDispatcher::getInstance();
    const std::array<Shortcut, 6> shortcuts{{
        {"获取紫装", {this, [&bus] { bus.dispatchEvent(EventName::SHOW_SEAL_VIEW); }}},
        {"强化装备", {this, [&bus] { bus.dispatchEvent(EventName::SHOW_UI_BUILD, {}); }}},
        {"获取宝石", {this, [&bus] { bus.dispatchEvent(EventName::SHOW_SEAL_VIEW); }}},
        {"提升经脉", {this, [] { FigureController::getInstance().openOn(FigurePage::kMeridians); }}},
        {"提升女神", {this, [&bus] { bus.dispatchEvent(EventName::SHOW_UI_PET, true); }}},
        {"提升坐骑", {this, [&bus] { bus.dispatchEvent(EventName::SHOW_UI_HORSE, {}); }}},
    }};
    x = kShortcutX;
    for (const Shortcut& shortcut : shortcuts) {
        const auto button =
            addButton(*this, shortcut.label,
                      {.x = x, .y = kShortcutY, .width = 80, .height = 29, .style = kShortcutStyle});
        onTap(button, shortcut.go);
        // Stepping by the measured width keeps the gaps even: buttons 80 wide start at 190, 285,
        // 380 and so on.
        x += button->width() + kShortcutGap;
    }
    setHasCloseBtn(true);
    if (closeBtn) {
        // Remembered because keepCloseButtonOnStage may pull the button inwards and needs the
        // original place to start from again.
        closeX_ = closeBtn->x() + kCloseShift;
        closeBtn->setX(closeX_);
    }
    setCenter();
}

// Defaulted here because the header only forward-declares the types behind its Ref members.
SingleCopyView::~SingleCopyView() = default;

void SingleCopyView::keepCloseButtonOnStage() {
    if (!closeBtn) {
        return;
    }
    // The button stands out past the frame; on a stage hardly wider than the frame it comes in only as far
    // as the stage's edge, so that all of it shows.
    closeBtn->setX(closeX_);
    setCenter();
    const double overflow = stageBounds().right() - StageProxy::width();
    if (overflow > 0 && scaleX() > 0) {
        // The overflow is measured in stage pixels but x counts in the window's own units: 12
        // pixels at a scale of 0.8 are 15 units.
        closeBtn->setX(closeX_ - overflow / scaleX());
        setCenter();
    }
}

// The page is asked for at every showing, so fight values and rewards changed in the meantime are
// brought up to date. Hiding sends nothing.
void SingleCopyView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        keepCloseButtonOnStage();
        send(35011, CCMD35011{.a_id = ownRole().id, .b_num = static_cast<Int8>(currentCopy_)});
    }
}

// Turns a chapter key into its index in copyList_: the first chapter gives 0 and the key two steps
// later gives 2. A key below the first chapter can give a negative index, so callers must not use
// the result unchecked.
int SingleCopyView::listPosition(int key) const {
    return key / SingleCopyModel::kChapterStep -
           SingleCopyModel::kFirstChapter / SingleCopyModel::kChapterStep;
}

// Finds the scroll position by looking up the column's top child in copyList_; no separate counter
// has to be kept in step. The column must have at least one child.
int SingleCopyView::firstVisible() const {
    const Ref<DisplayObject> first = copyContainer_->getChildAt(0);
    for (std::size_t i = 0; i < copyList_.size(); ++i) {
        if (copyList_.at(i) == first) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// A locked chapter only explains itself and leaves the current choice alone. Choosing the current
// chapter again simply asks for its page once more.
void SingleCopyView::choose(CopyButton& button) {
    if (button.lock()) {
        Message::show(button.index > kLastOpenable ? "该关卡还未开放"
                                                   : "该关卡未达到开启条件！需要上一关达到B评价以上");
        return;
    }
    // Set before the request, since updateCopy accepts only an answer whose key matches it.
    currentCopy_ = button.index;
    send(35011, CCMD35011{.a_id = ownRole().id, .b_num = static_cast<Int8>(currentCopy_)});
    for (const Ref<CopyButton>& other : copyList_) {
        other->setChoose(other.get() == &button);
    }
}

// Needs no lock test of its own: currentCopy_ changes only in choose, after the lock has been
// checked there.
void SingleCopyView::start() {
    const PlayerBaseVo& role = ownRole();
    if (role.lev() < kLevelToEnter) {
        Message::show("您的等级不足25级，无法进入！");
        return;
    }
    if (role.team > 0) {
        Message::show("您不能组队进入Korivan传说！");
        return;
    }
    send(12005, CCMD12005{SingleCopyModel::sceneOfChapter(currentCopy_)});
    setIsPop(false);
    NoviceGuideModel& guide = NoviceGuideModel::getInstance();
    // The guide's arrow has done its work once the player has started a chapter.
    if (guide.singleCopyHelper) {
        TaskArrowStatic::getInstance().removeArrow();
        guide.singleCopyHelper = false;
    }
}

void SingleCopyView::scrollUp() {
    const int first = firstVisible();
    // More than four children means a scroll is still running, with the leaving row not yet
    // removed. A second scroll now would work from the wrong rows.
    if (first == 0 || copyContainer_->numChildren() > kVisibleChapters) {
        return;
    }
    const int entering = first - 1;
    scroll(copyList_.at(static_cast<std::size_t>(entering)), true);
}

void SingleCopyView::scrollDown() {
    const int last = firstVisible() + kVisibleChapters - 1;
    // With fifteen buttons the lowest position has index 11 at the top and 14 at the bottom.
    if (last >= static_cast<int>(copyList_.size()) - 1 || copyContainer_->numChildren() > kVisibleChapters) {
        return;
    }
    const int entering = last + 1;
    scroll(copyList_.at(static_cast<std::size_t>(entering)), false);
}

// Puts a fifth row just beyond the edge, slides all five by one pitch and then drops the row that
// has moved out. The child order must stay the list order, so the new row goes in at the front or
// the end.
void SingleCopyView::scroll(const Ref<CopyButton>& entering, bool upwards) {
    if (upwards) {
        entering->setY(-kRowPitch);
        copyContainer_->addChildAt(entering, 0);
    } else {
        entering->setY(kVisibleChapters * kRowPitch);
        copyContainer_->addChild(entering);
    }
    const int count = copyContainer_->numChildren();
    for (int i = 0; i < count; ++i) {
        const Ref<DisplayObject> button = copyContainer_->getChildAt(i);
        // Going up, the rows end at 0, 97, 194, 291 and 388, and the last one leaves. Going down
        // they end at -97, 0, 97, 194 and 291, and the first one leaves.
        const double goal = (upwards ? i : i - 1) * kRowPitch;
        Callback<> done;
        // All the slides last equally long, so one callback on the last of them is enough; one on
        // each would remove five rows.
        if (i == count - 1) {
            done = {this, [this, upwards] {
                        const int leaving = upwards ? copyContainer_->numChildren() - 1 : 0;
                        copyContainer_->removeChildAt(leaving);
                    }};
        }
        Tween::to(button, kScrollSeconds, {.y = goal, .onComplete = done});
    }
}

// An answer can arrive after the player has moved on to another chapter, and it must not overwrite
// that chapter's page.
void SingleCopyView::updateCopy(const SCMD35011& page) {
    if (page.b_num != currentCopy_) {
        return;
    }
    setMaxCopy(page.c_maxNum);
    const SingleCopyVo* chapter = SingleCopyModel::getInstance().chapterOf(currentCopy_);
    if (chapter == nullptr) {
        return;
    }
    title_->setHtmlText(StringTool::changeTxt(kTitle, chapter->chapter, chapter->title));
    txt_->setHtmlText(StringTool::changeTxt(
        kPage, chapter->story, chapter->victory, number::toText(page.g_time / 60.0),
        numberText(page.h_recommendRole), numberText(page.d_currentRole), numberText(page.i_recommendPet),
        numberText(page.e_currentPet), numberText(page.j_recommendHorse), numberText(page.f_currentHorse),
        SingleCopyModel::changeGrade(page.k_maxGrade), duration(page.l_selfTime),
        text::escapeMarkup(page.m_maxGradeName), duration(page.n_maxGradeTime)));

    // The order has to match scoreList_, since state and button are paired by index.
    const std::array<int, 6> states{page.o_grade_c, page.p_grade_b,  page.q_grade_a,
                                    page.r_grade_s, page.s_grade_ss, page.t_grade_sss};
    for (std::size_t i = 0; i < scoreList_.size(); ++i) {
        ScoreButton& button = *scoreList_.at(i);
        // The same six buttons serve every chapter, so what the previous one left on them is
        // cleared first.
        button.allClear();
        switch (states.at(i)) {
        case kStateNotAttained:
            button.setSkin(ScoreButton::kNotAttained);
            // Stays enabled so that a tap still reaches claim, which tells the player why there is
            // no reward yet.
            button.setEnabled(true);
            break;
        case kStateClaimable:
            button.setSkin(ScoreButton::kAttained);
            button.setEnabled(true);
            break;
        case kStateClaimed:
            button.setSkin(ScoreButton::kAttained);
            button.setEnabled(false);
            button.addHad();
            break;
        default: break;
        }
    }
    // The list may be shorter or longer than the row of buttons. With four entries only the first
    // four buttons get new texts.
    const std::size_t rewards = std::min(page.u_array.size(), scoreList_.size());
    for (std::size_t i = 0; i < rewards; ++i) {
        const SCMD35011Node& node = page.u_array.at(i);
        scoreList_.at(i)->updateTxt(node.a_grade, node.b_exp, node.c_spirit, node.d_xiuwei, node.e_lockCopper,
                                    node.f_goodsId, node.g_goodsNum);
    }
    btnTips_->setTips(StringTool::changeTxt(kMedal, chapter->title, numberText(page.v_attack),
                                            numberText(page.w_hp), numberText(page.x_mp),
                                            numberText(page.y_defence), numberText(page.z_resistance)));
}

// Opens every chapter up to the given key. maxCopy_ starts at 0, so an answer of 0 changes nothing
// and the first chapter stays open as the constructor left it.
void SingleCopyView::setMaxCopy(int key) {
    if (key == maxCopy_) {
        return;
    }
    maxCopy_ = key;
    const int open = listPosition(key);
    for (int i = 0; i < kOpenableButtons; ++i) {
        copyList_.at(static_cast<std::size_t>(i))->setLock(i > open);
    }
}

// A disabled button has already been claimed and stays silent. Nothing is marked here; the button
// changes only when updateSingleScore or a new page arrives.
void SingleCopyView::claim(ScoreButton& button) {
    if (!button.enabled()) {
        return;
    }
    if (button.skin() == ScoreButton::kNotAttained) {
        Message::show("您未达到相应战斗评价，不能领取");
        return;
    }
    send(35014,
         CCMD35014{.a_num = static_cast<Int8>(currentCopy_), .b_grade = static_cast<Int8>(button.index)});
}

// Marks the reward as taken and plays one effect by grade: C sends the medal flying, B points to
// the next chapter, and the higher grades show their item if they have one.
void SingleCopyView::updateSingleScore(int key, int grade) {
    if (key != currentCopy_ || grade < 1 || grade > static_cast<int>(scoreList_.size())) {
        return;
    }
    ScoreButton& button = *scoreList_.at(static_cast<std::size_t>(grade - 1));
    button.setEnabled(false);
    button.addHad();
    constexpr int kGradeC = 1;
    constexpr int kGradeB = 2;
    if (grade == kGradeC) {
        // The medal is a child of this window, so its position is converted from the window's
        // coordinates to the stage's.
        const Point from = localToGlobal({btn_->x(), btn_->y()});
        LootItemEffectHelper::addItem({kMedalItem}, from.x, from.y, false,
                                      LootItemEffectHelper::HEAD_MOVE_TYPE);
        send(35010, CCMD35010{ownRole().id});
    } else if (grade == kGradeB) {
        unlockNext(key);
    } else if (button.goodsID() > 0) {
        const Point from = localToGlobal({button.x(), button.y()});
        LootItemEffectHelper::addItem({button.goodsID()}, from.x, from.y);
    }
}

// Draws attention to the chapter after the given one, first bringing it into the column if it is
// scrolled out of view.
void SingleCopyView::unlockNext(int key) {
    if (key >= kLastOpenable) {
        return;
    }
    const int next = listPosition(key) + 1;
    const Ref<CopyButton>& button = copyList_.at(static_cast<std::size_t>(next));
    if (copyContainer_->contains(button)) {
        button->playMc();
        return;
    }
    if (next > kVisibleChapters - 1) {
        copyContainer_->removeChildren();
        for (int i = 0; i < kVisibleChapters; ++i) {
            // Rebuilds the column with the next chapter in the bottom row. For index 5 it shows 2,
            // 3, 4 and 5; the test above keeps the first of these from falling below 0.
            const int position = next - (kVisibleChapters - 1) + i;
            const Ref<CopyButton>& shown = copyList_.at(static_cast<std::size_t>(position));
            shown->setY(i * kRowPitch);
            copyContainer_->addChild(shown);
        }
        button->playMc();
    }
}

} // namespace korivan
