/*
 * Holds the logical screen size and a link to the stage in one shared state. The size comes from
 * the device in `setScreen` or from the live stage in `refit`, and both go through
 * `setLogicalSize`, which puts the design size in its place on a large screen.
 */
#include "ui/StageProxy.hpp"

#include "display/Stage.hpp"
#include "ui/AssetManagement.hpp"

#include <algorithm>

namespace korivan {
namespace {

struct LogicalStage : Object, Single<LogicalStage> {
    // Weak, so `stage` also gives an empty reference once the stage is gone.
    Weak<Stage> stage;
    double startWidth = 0;
    double startHeight = 0;
    double width = 1000;
    double height = 580;
};

LogicalStage& state() {
    return LogicalStage::getInstance();
}

// The device width decides, not the arguments, so `AssetManagement` must know the device first. On
// a large screen the arguments are ignored and the logical size is 800 x 480.
void setLogicalSize(double width, double height) {
    const bool stretched = AssetManagement::isLargeScreen();
    state().width = stretched ? AssetManagement::pw : width;
    state().height = stretched ? AssetManagement::pH : height;
}

} // namespace

// The longer side becomes the width: 720 x 1280 is recorded as 1280 x 720. Both sides are stored
// before the logical size is derived, since that step asks whether the screen is large.
void StageProxy::setScreen(int fullScreenWidth, int fullScreenHeight) {
    AssetManagement::setStageWidth(std::max(fullScreenWidth, fullScreenHeight));
    AssetManagement::setStageHeight(std::min(fullScreenWidth, fullScreenHeight));
    setLogicalSize(AssetManagement::stageWidth(), AssetManagement::stageHeight());
}

void StageProxy::useDevicePixels() {
    if (!AssetManagement::isLargeScreen()) {
        Stage::getInstance().setStageSize(AssetManagement::stageWidth(), AssetManagement::stageHeight());
    }
}

void StageProxy::refit() {
    setLogicalSize(stageWidth(), stageHeight());
}

void StageProxy::registed(const Ref<Stage>& stage) {
    state().stage = stage;
    state().startWidth = stage->stageWidth();
    state().startHeight = stage->stageHeight();
}

Ref<Stage> StageProxy::stage() {
    return state().stage.lock();
}

double StageProxy::startWidth() {
    return state().startWidth;
}

double StageProxy::startHeight() {
    return state().startHeight;
}

double StageProxy::width() {
    return state().width;
}

double StageProxy::height() {
    return state().height;
}

void StageProxy::setWidth(double width) {
    state().width = width;
}

void StageProxy::setHeight(double height) {
    state().height = height;
}

double StageProxy::stageWidth() {
    return Stage::getInstance().stageWidth();
}

double StageProxy::stageHeight() {
    return Stage::getInstance().stageHeight();
}

} // namespace korivan
