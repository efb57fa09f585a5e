/// The yardstick for drawing: a crowd painted with nothing but Cairo calls on finished pictures.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"
#include "display/render/Surface.hpp"

#include <functional>
#include <vector>

namespace benchmark {
class State;
}

namespace korivan {
class TextField;
}

namespace korivan::bench {

/// A scrolling background under moving figures, each with an outlined name, at 800 x 480.
struct Crowd {
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;
    static constexpr int kFigures = 200;
    static constexpr int kLooks = 8;
    static constexpr Point kLabelOffset{-8, -18};

    static Surface backgroundPicture();
    static Surface figurePicture(int look);
    static Ref<TextField> nameLabel(int index);
    static Point cameraAt(int frame);
    /// On the screen, where every figure stays in view.
    static Point figureAt(int figure, int frame);
};

class BareCairoLoop {
public:
    /// Needs a registry, to letter the names.
    BareCairoLoop();

    void paint(int frame) const;

    /// Runs `paintFrame` as the benchmark, with this loop between its frames so that both meet the same
    /// machine. Adds the counters `bare_ms` and `times_bare`.
    void compare(benchmark::State& state, const std::function<void(int frame)>& paintFrame) const;

private:
    Surface screen_;
    Surface background_;
    std::vector<Surface> looks_;
    std::vector<Surface> labels_;
};

} // namespace korivan::bench
