#include "ui/messages/BigMessage.hpp"

#include "core/TimerManager.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kBaseY = 150;
constexpr double kRise = 30;
constexpr int kFadeSteps = 10;
constexpr int kFadeDelay = 40;
constexpr int kSecond = 1000;
/// Kept between the message and the stage's sides.
constexpr double kSideMargin = 20;
/// Past the words' width, which the field's own padding needs to keep them on one row.
constexpr double kRowSlack = 8;

} // namespace

BigMessage::BigMessage() : field_(make<CustomTextfield>()) {
    field_->setWordWrap(true);
    field_->setAutoSize(TextFieldAutoSize::LEFT);
}

std::uint32_t BigMessage::GetColor(int code) {
    switch (code) {
    case PURPLE: return 0x8800FF;
    case YELLOW: return 0xE8EF38;
    case BLUE: return 0x00FFFF;
    case GREEN: return 0x00FF33;
    case WHITE: return 0xFFFFFF;
    default: return static_cast<std::uint32_t>(code) & 0xFFFFFFU;
    }
}

void BigMessage::Show(std::string_view text, int seconds, int colorCode) {
    LayerManager::msgLayer()->addChild(field_);
    field_->setHtmlText(text);
    field_->applyFormat({.size = 25, .color = GetColor(colorCode), .bold = true, .align = TextAlign::Center});
    // Half the stage wide, or as wide as the line needs up to the stage's width less a margin, so that a line
    // that fits is not broken with its last word alone on a row.
    field_->setWordWrap(false);
    const double oneRow = field_->textWidth() + kRowSlack;
    field_->setWordWrap(true);
    const double stage = StageProxy::stageWidth();
    field_->setWidth(std::max(stage / 2, std::min(oneRow, stage - 2 * kSideMargin)));
    field_->setX((stage - field_->width()) / 2);
    stopTimers();
    fadeStep_ = 0;
    secondsLeft_ = seconds;
    pose(1);
    TimerManager::getInstance().add(kFadeDelay, {this, &BigMessage::fadeIn});
}

Rect BigMessage::drawnArea() const {
    if (!field_->isOnStage() || field_->alpha() <= 0 || field_->text().empty()) {
        return {};
    }
    // The lines are centred in the field, so their words take its middle.
    const Rect box = field_->stageBounds();
    if (field_->width() <= 0) {
        return box;
    }
    const double words = std::min(box.width, field_->textWidth() * box.width / field_->width());
    return {box.x + (box.width - words) / 2, box.y, words, box.height};
}

Rect BigMessage::heldArea() const {
    Rect area = drawnArea();
    if (!area.isEmpty()) {
        const Point there = field_->localToGlobal();
        const Point held = field_->parent()->localToGlobal({field_->x(), kBaseY});
        area.y += held.y - there.y;
    }
    return area;
}

Rect BigMessage::heldRow() {
    const Ref<Sprite> layer = LayerManager::msgLayer();
    if (!layer || !layer->isOnStage()) {
        return {};
    }
    const auto probe = make<CustomTextfield>();
    probe->setWordWrap(true);
    probe->setAutoSize(TextFieldAutoSize::LEFT);
    probe->setHtmlText("月老");
    probe->applyFormat({.size = 25, .bold = true, .align = TextAlign::Center});
    const Point top = layer->localToGlobal({0, kBaseY});
    const Point bottom = layer->localToGlobal({0, kBaseY + probe->height()});
    const Point right = layer->localToGlobal({StageProxy::stageWidth(), kBaseY});
    return {top.x, top.y, right.x - top.x, bottom.y - top.y};
}

void BigMessage::fadeIn() {
    ++fadeStep_;
    pose(1);
    if (fadeStep_ >= kFadeSteps) {
        stopTimers();
        TimerManager::getInstance().add(kSecond, {this, &BigMessage::hold});
    }
}

void BigMessage::hold() {
    if (secondsLeft_ > 0) {
        --secondsLeft_;
        return;
    }
    stopTimers();
    TimerManager::getInstance().add(kFadeDelay, {this, &BigMessage::fadeOut});
}

void BigMessage::fadeOut() {
    --fadeStep_;
    pose(-1);
    if (fadeStep_ <= 0) {
        stopTimers();
        field_->removeFromParent();
    }
}

void BigMessage::stopTimers() {
    for (const auto phase : {&BigMessage::fadeIn, &BigMessage::hold, &BigMessage::fadeOut}) {
        TimerManager::getInstance().remove({this, phase});
    }
}

/// The fainter the text, the further it is below its base (1) or above it (-1).
void BigMessage::pose(double direction) {
    const double opacity = static_cast<double>(fadeStep_) / kFadeSteps;
    field_->setAlpha(opacity);
    field_->setY(kBaseY + direction * (1 - opacity) * kRise);
}

} // namespace korivan
