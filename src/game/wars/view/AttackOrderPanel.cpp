/*
 * Slides the ranking rows out to the right, rebuilds them from the stored record and slides the
 * new ones in. SetData starts the outward timer; once the last row has passed the edge, initText
 * replaces the rows and starts the inward timer. Both slides count with currentStep, so only one
 * of them may run at a time. Separately, hovering grows or shrinks the background step by step and
 * adds or removes the rows kept in hideData.
 */
#include "game/wars/view/AttackOrderPanel.hpp"

#include "base/number.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "display/events.hpp"
#include "game/festivals/coverPresentsCounter.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/quests/TaskFollowController.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/SceneController.hpp"
#include "ui/LayerManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace korivan {
namespace {

constexpr int kStepMs = 20;
constexpr int kShownRows = 6;
// Room for four more rows of 20: rank 10 sits at y 210, inside the 240.
constexpr int kExpandedHeight = AttackOrderPanel::HEIGHT + 80;
constexpr double kRowTop = 30;
constexpr double kRowGap = 20;
constexpr double kSlide = 20;
constexpr double kResizeStep = 4;
// With currentStep starting at 1, the first row sets off at step 5, the second at step 10, and so
// on.
constexpr int kTicksPerRow = 5;
constexpr std::array<std::uint32_t, 4> kTopColours{0x8800FF, 0xe8ef38, 0x00FFFF, 0x00ff33};
constexpr std::uint32_t kOtherColour = 0xffffff;

// Ranks count from 1, so rank 1 takes index 0; rank 5 and below share the plain colour.
std::uint32_t colourOfRank(int rank) {
    return rank >= 1 && rank <= static_cast<int>(kTopColours.size()) ? kTopColours.at(rank - 1)
                                                                     : kOtherColour;
}

/// The hidden row that a background of this height reaches.
std::size_t hiddenRowAt(double height) {
    // Heights 160 to 179 give row 0, 180 gives row 1 and 236 row 3. The clamp comes before the
    // cast because converting a negative double to an unsigned type is undefined.
    return static_cast<std::size_t>(std::max(0.0, std::floor((height - AttackOrderPanel::HEIGHT) / kRowGap)));
}

// Opaque at x 0, half faded at 115 and fully transparent at the panel's right edge, 230.
double alphaAt(double x) {
    return (AttackOrderPanel::WIDTH - x) / AttackOrderPanel::WIDTH;
}

} // namespace

// The timer callbacks are members so that the same object given to add can later be given to
// remove.
AttackOrderPanel::AttackOrderPanel()
    : out_(this, &AttackOrderPanel::hidingOldMessages),
      in_(this, &AttackOrderPanel::showingNewMessages),
      expand_(this, &AttackOrderPanel::expand),
      collapse_(this, &AttackOrderPanel::collapse) {
    setName("attackOrderPanel");
    // Show and Hide use visibility as their state, so the panel must start hidden for the first
    // Show to take effect.
    setVisible(false);
    addEventListener(MouseEvent::ROLL_OVER, this, &AttackOrderPanel::onOver);
    addEventListener(MouseEvent::ROLL_OUT, this, &AttackOrderPanel::onOut);
    addEventListener(MouseEvent::CLICK, this, &AttackOrderPanel::pressOnMap);
}

AttackOrderPanel::~AttackOrderPanel() = default;

// An attack of 250 on a base of 1000 gives "25.00%". The cast comes before the multiplication,
// which would otherwise be able to overflow an int.
std::string AttackOrderPanel::shareText(int attack, int base) {
    // A base of 0 or less would make every share infinite or undefined.
    const double share = base > 0 ? static_cast<double>(attack) * 100.0 / base : 0.0;
    return fmt::format("{:.2f}%", share);
}

// The rows on screen still belong to the previous list here; the new record is read only when
// initText runs. Stopping both slides first lets a list that arrives in mid-slide restart the
// count cleanly.
void AttackOrderPanel::SetData(const SCMD39105& record) {
    _data = record;
    currentStep = 1;
    stopRows();
    TimerManager::getInstance().add(kStepMs, out_);
    Show();
}

void AttackOrderPanel::Show() {
    // Repeated lists call this each time, but the changes to the other HUD parts are made once per
    // showing and undone once by Hide.
    if (visible()) {
        return;
    }
    setVisible(true);
    TaskFollowController::getInstance().hideViews();
    LayerManager::uiLayer()->addChild(Ref<AttackOrderPanel>(this));
    // The online presents' counter stands where the list does, and waits while the list shows; the strip's
    // lines keep out of its place.
    coverPresentsCounter(true);
    ActivityController::keepClearOf(this, true);
}

void AttackOrderPanel::Hide() {
    if (!visible()) {
        return;
    }
    setVisible(false);
    removeFromParent();
    coverPresentsCounter(false);
    ActivityController::keepClearOf(this, false);
    TaskFollowController::getInstance().showViews();
}

void AttackOrderPanel::dispose() {
    // The timers call back into this panel, so all four must be gone before it is torn down.
    stopRows();
    stopResize();
    Sprite::dispose();
}

void AttackOrderPanel::stopRows() {
    TimerManager::getInstance().remove(out_);
    TimerManager::getInstance().remove(in_);
}

void AttackOrderPanel::stopResize() {
    TimerManager::getInstance().remove(expand_);
    TimerManager::getInstance().remove(collapse_);
}

void AttackOrderPanel::initText() {
    removeChildren();
    allSprite.clear();
    hideData.clear();
    background_ = placeSymbol(*this, "TaskFollowBg", 0, 0, WIDTH, HEIGHT);
    background_->setAlpha(0.7);
    const Ref<CustomTextfield> title =
        addHtmlLabel(*this, "<font color='#e8ef38'><b>=== 伤害列表 ===</b></font>",
                     {.y = 5, .width = WIDTH, .size = 12, .align = TextAlign::Center, .name = "title"});
    title->setMouseEnabled(false);
    const int count = static_cast<int>(_data.b_list.size());
    for (int rank = 1; rank <= count; ++rank) {
        // The record lists the first rank last: of 10 entries, rank 1 reads index 9 and rank 10
        // index 0.
        const GodEvilFightingAttack& entry = _data.b_list.at(count - rank);
        const Ref<Sprite> row = make<Sprite>();
        row->setName(fmt::format("rank{}", rank));
        row->setMouseEnabled(false);
        row->setMouseChildren(false);
        // The two-digit rank 10 gets two spaces fewer, to keep its name in line with the others.
        const std::string spaces(rank == 10 ? 7 : 9, ' ');
        const std::uint32_t colour = colourOfRank(rank);
        addLabel(*row, StringTool::changeTxt("第{0}名", rank) + spaces + entry.b_name,
                 {.x = 25, .size = 12, .color = colour, .name = "name"});
        addLabel(*row, shareText(entry.a_attack, _data.a_base),
                 {.x = 180, .size = 12, .color = colour, .name = "share"});
        // Rows start at the right edge, fully transparent, which matches alphaAt(WIDTH).
        row->move(WIDTH, kRowTop + kRowGap * (rank - 1));
        row->setAlpha(0);
        if (rank <= kShownRows) {
            addChild(row);
        } else {
            hideData.push_back(row);
            if (_showAll) {
                addChild(row);
            }
        }
        // Rows past the sixth slide too, even while they are not children, so they are already in
        // place when hovering adds them.
        allSprite.push_back(row);
    }
    currentStep = 1;
    TimerManager::getInstance().add(kStepMs, in_);
}

void AttackOrderPanel::hidingOldMessages() {
    // With no rows to move, as before the first list, the new ones are built at once.
    if (allSprite.empty()) {
        TimerManager::getInstance().remove(out_);
        initText();
        return;
    }
    const std::size_t moving = std::min<std::size_t>(currentStep / kTicksPerRow, allSprite.size());
    for (std::size_t i = 0; i < moving; ++i) {
        Sprite& row = *allSprite.at(i);
        row.setX(row.x() + kSlide);
        row.setAlpha(alphaAt(row.x()));
    }
    ++currentStep;
    // The last row sets off last, so when it is past the edge the others are as well. From x 0 it
    // takes twelve moves, to 240.
    if (allSprite.back()->x() > WIDTH) {
        TimerManager::getInstance().remove(out_);
        initText();
    }
}

void AttackOrderPanel::showingNewMessages() {
    if (allSprite.empty()) {
        TimerManager::getInstance().remove(in_);
        return;
    }
    const std::size_t moving = std::min<std::size_t>(currentStep / kTicksPerRow, allSprite.size());
    for (std::size_t i = 0; i < moving; ++i) {
        Sprite& row = *allSprite.at(i);
        // From 230, eleven moves reach 10 and the twelfth is clamped to 0; rows already home stay
        // there while later ones catch up.
        row.setX(std::max(0.0, row.x() - kSlide));
        row.setAlpha(alphaAt(row.x()));
    }
    ++currentStep;
    if (allSprite.back()->x() < 1) {
        TimerManager::getInstance().remove(in_);
    }
}

void AttackOrderPanel::onOver() {
    // Set even for a short list, because initText reads it when a longer one arrives under the
    // pointer.
    _showAll = true;
    if (static_cast<int>(allSprite.size()) > kShownRows) {
        // Only one resize timer may run, or the two would pull the height against each other. The
        // new one carries on from the current height.
        TimerManager::getInstance().remove(collapse_);
        TimerManager::getInstance().add(kStepMs, expand_);
    }
}

void AttackOrderPanel::onOut() {
    _showAll = false;
    if (static_cast<int>(allSprite.size()) > kShownRows) {
        TimerManager::getInstance().remove(expand_);
        TimerManager::getInstance().add(kStepMs, collapse_);
    }
}

void AttackOrderPanel::expand() {
    // There is no background until initText has run for the first time.
    if (!background_) {
        TimerManager::getInstance().remove(expand_);
        return;
    }
    const double height = background_->height();
    if (height < kExpandedHeight) {
        const std::size_t row = hiddenRowAt(height);
        // Five steps of 4 fall within each row's 20, so the same row comes up repeatedly and is
        // added only once.
        if (row < hideData.size() && !contains(hideData.at(row))) {
            addChild(hideData.at(row));
        }
        background_->setHeight(height + kResizeStep);
        return;
    }
    background_->setHeight(kExpandedHeight);
    TimerManager::getInstance().remove(expand_);
    // Adds whatever the steps did not reach, as they only cover the first four hidden rows.
    for (const Ref<Sprite>& row : hideData) {
        if (!contains(row)) {
            addChild(row);
        }
    }
}

void AttackOrderPanel::collapse() {
    if (!background_) {
        TimerManager::getInstance().remove(collapse_);
        return;
    }
    const double height = background_->height();
    if (height > HEIGHT) {
        // Starting from 240 this gives row 4, which a list of ten does not have; from 236 down to
        // 164 it takes rows 3 to 0 away, lowest on screen first.
        const std::size_t row = hiddenRowAt(height);
        if (row < hideData.size() && contains(hideData.at(row))) {
            removeChild(hideData.at(row));
        }
        background_->setHeight(height - kResizeStep);
        return;
    }
    background_->setHeight(HEIGHT);
    TimerManager::getInstance().remove(collapse_);
    for (const Ref<Sprite>& row : hideData) {
        if (contains(row)) {
            removeChild(row);
        }
    }
}

void AttackOrderPanel::pressOnMap(const MouseEvent& event) {
    // The click is passed to the scene as a press, so the panel does not block the map beneath it.
    // The copy is needed because the event received is const.
    MouseEvent press = event;
    SceneController::getInstance().GetScene().dispatchEvent(MouseEvent::MOUSE_DOWN, press);
}

} // namespace korivan
