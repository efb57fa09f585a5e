// What a frame of the display tree costs. The aims: at most twice the bare Cairo loop at 800 x 480, at least
// 24 frames a second at 1920 x 1080, and nothing for a frame in which nothing changed.
#include "BareCairoLoop.hpp"

#include "display/Bitmap.hpp"
#include "display/Sprite.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"

#include <benchmark/benchmark.h>

namespace korivan::bench {
namespace {

/// The crowd as a display tree on a stage of its own.
class CrowdOnStage {
public:
    CrowdOnStage(int windowWidth, int windowHeight) {
        stage_.setWindowSize(windowWidth, windowHeight);
        world_->add<Bitmap>(BitmapData::fromSurface(Crowd::backgroundPicture()));
        std::vector<Ref<BitmapData>> looks;
        // The pictures are made once per look and shared: figure number index takes look index %
        // kLooks, so many sprites show the same BitmapData.
        for (int look = 0; look < Crowd::kLooks; ++look) {
            looks.push_back(BitmapData::fromSurface(Crowd::figurePicture(look)));
        }
        for (int index = 0; index < Crowd::kFigures; ++index) {
            const auto figure = figures_.emplace_back(world_->add<Sprite>());
            figure->add<Bitmap>(looks[index % Crowd::kLooks]);
            figure->addChild(Crowd::nameLabel(index));
        }
        // Frame 0 is drawn here, outside the timing. The moving benchmarks therefore start at
        // frame 1, and the unchanged one can repeat frame 0.
        paint(0);
    }

    Sprite& world() { return *world_; }

    bool paint(int frame) {
        const Point camera = Crowd::cameraAt(frame);
        // The world shifts against the camera and each figure adds the camera back, so only the
        // background scrolls. With the camera at (30, 10) and a figure at (100, 50), the world
        // stands at (-30, -10), the figure at (130, 60) within it, and it shows at (100, 50).
        world_->move(camera * -1);
        for (int index = 0; index < Crowd::kFigures; ++index) {
            figures_[index]->move(camera + Crowd::figureAt(index, frame));
        }
        return stage_.render();
    }

private:
    // Members are built in this order and destroyed in reverse, so the sprites are released before
    // instances_ goes.
    Instances instances_;
    Stage& stage_ = Stage::getInstance();
    Ref<Sprite> world_ = stage_.add<Sprite>();
    std::vector<Ref<Sprite>> figures_;
};

void runFrames(benchmark::State& state, CrowdOnStage& crowd) {
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Counting up first makes the opening frame differ from the one already drawn, and leaves
        // frame equal to the number painted, which the rate below relies on.
        crowd.paint(++frame);
    }
    state.counters["fps"] = benchmark::Counter(frame, benchmark::Counter::kIsRate);
}

void RenderCrowd(benchmark::State& state) {
    CrowdOnStage crowd(Crowd::kWidth, Crowd::kHeight);
    BareCairoLoop().compare(state, [&](int frame) { crowd.paint(frame); });
}

void RenderCrowdFullHd(benchmark::State& state) {
    CrowdOnStage crowd(1920, 1080);
    runFrames(state, crowd);
}

void RenderCrowdFullHdGrey(benchmark::State& state) {
    CrowdOnStage crowd(1920, 1080);
    // Set on the parent of everything, so one filter covers the background, the figures and their
    // labels together.
    crowd.world().setFilters({ColorMatrixFilter::grey()});
    runFrames(state, crowd);
}

void RenderCrowdUnchanged(benchmark::State& state) {
    CrowdOnStage crowd(1920, 1080);
    int drawn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Every move repeats the position already set, so render() should report no drawing and
        // the counter should stay at 0.
        drawn += crowd.paint(0) ? 1 : 0;
    }
    state.counters["frames_drawn"] = drawn;
}

BENCHMARK(RenderCrowd)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderCrowdFullHd)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RenderCrowdFullHdGrey)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RenderCrowdUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korivan::bench
