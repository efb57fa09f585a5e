/*
 * Shows one tick box for each PK mode and asks before a switch. A tap runs through `onBoxToggled`,
 * which puts the tick back, to `aleatShow`, whose confirmation hands the mode to
 * `ButtomController`. The ticks themselves move from one box to another in `setSelected`.
 */
#include "game/autofight/view/BattleModeView.hpp"

#include "game/autofight/view/hangControls.hpp"
#include "game/hud/ButtomController.hpp"
#include "game/hud/records.hpp"
#include "ui/windows/confirm.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

struct ModeRow {
    int mode;
    const char* label;
    const char* title;
    const char* consequence;
};

/// From the top.
constexpr ModeRow kRows[] = {
    {PkMode::kPeace, "和平", "和平模式", "切换为和平模式后您不可以攻击其它玩家也不可以被其它玩家攻击。"},
    {PkMode::kRealm, "阵营", "阵营模式", "切换为阵营模式后您不可以攻击同阵营的玩家，可能会被其它玩家攻击。"},
    {PkMode::kGuild, "帮派", "帮派模式",
     "切换为帮派模式后您不可以攻击同一个帮派的玩家，可能会被其它玩家攻击。"},
    {PkMode::kAlliance, "联盟", "联盟模式",
     "切换为联盟模式后您不可以攻击本帮派和联盟帮派的玩家，可能会被其它玩家攻击。"},
    {PkMode::kTeam, "组队", "组队模式", "切换为组队模式后您不可以攻击自己的队友，可能会被其它玩家攻击。"},
    {PkMode::kAll, "全体", "全体模式",
     "切换为全体模式后您可以攻击29级以上非和平模式下的任何玩家，可能会被其它玩家攻击。"},
};

constexpr double kFirstRowY = 10;
constexpr double kRowPitch = 40;

} // namespace

BattleModeView::BattleModeView() {
    double y = kFirstRowY;
    for (const ModeRow& row : kRows) {
        const auto box = addHangCheckBox(*this, {0, y}, row.label);
        box->setTextFormat({.size = 16, .color = 0xFFFFFF});
        box->addEventListener(Control::CHANGE, this, [this, mode = row.mode] { onBoxToggled(mode); });
        boxes_[row.mode] = box;
        y += kRowPitch;
    }
}

void BattleModeView::setSelected(int mode) {
    if (mode < PkMode::kPeace) {
        return;
    }
    selected_ = mode;
    for (const auto& [boxMode, box] : boxes_) {
        box->setSelected(boxMode == mode);
    }
}

void BattleModeView::onBoxToggled(int mode) {
    CustomCheckBox& box = *boxes_.at(mode);
    // The box has already flipped when the event arrives, so its state before the tap is the
    // opposite of what it shows now. A tap on an unticked box reads true here, is set back to
    // false and leads to the question; a tap on the ticked box only restores its tick.
    const bool wasTicked = !box.selected();
    box.setSelected(wasTicked);
    if (!wasTicked) {
        selected_ = mode;
        aleatShow(mode);
    }
}

void BattleModeView::aleatShow(int mode) {
    // A mode without a row has no text to ask with, so no question appears.
    const ModeRow* const row = std::ranges::find(kRows, mode, &ModeRow::mode);
    if (row == std::end(kRows)) {
        return;
    }
    const std::string question =
        fmt::format("<font color='#ffffff'>您确定要切换为<font color='#ff0000'>{}</font>吗？{}</font>",
                    row->title, row->consequence);
    // The callback carries only the mode, which it copies, because `changePKmode` is static and
    // needs nothing from the view.
    askToConfirm(question, {this, [mode] { changePKmode(mode); }}, row->title);
}

void BattleModeView::changePKmode(int mode) {
    ButtomController::getInstance().changePKmode(mode);
}

} // namespace korivan
