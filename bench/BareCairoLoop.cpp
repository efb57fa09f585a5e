/*
 * Draws the same scrolling crowd as a finished picture per item, so that another way of painting
 * it can be measured against plain Cairo copies. The constructor prepares everything costly once:
 * the map, the figures' looks and the lettered names. Each painted frame then only works out
 * positions from the frame number and copies pictures. Positions depend on nothing but that
 * number, so two painters given the same frame show the same scene, which is what the comparison
 * rests on.
 */
#include "BareCairoLoop.hpp"

#include "display/render/Painter.hpp"
#include "display/render/Renderer.hpp"
#include "display/text/TextField.hpp"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <numbers>

namespace korivan::bench {
namespace {

constexpr int kMapWidth = 3600;
constexpr int kMapHeight = 2400;
constexpr int kFigureWidth = 48;
constexpr int kFigureHeight = 80;

/// Goes back and forth between 0 and `range`.
double bounced(int distance, int range) {
    // A triangle wave. With a range of 2800, a distance of 3500 gives 2800 - |3500 - 2800| = 2100,
    // already on the way back. The range must not be zero, as it is a divisor.
    return range - std::abs(distance % (2 * range) - range);
}

double secondsTaken(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

Surface Crowd::backgroundPicture() {
    Surface picture(kMapWidth, kMapHeight, Surface::Kind::Opaque);
    std::uint32_t index = 0;
    for (std::uint32_t& pixel : picture.pixels()) {
        // The low six bits of x XOR y brighten all three channels alike. The most they add is
        // 0x3F, giving 0x6F8F5F, so no channel carries into the next.
        pixel = 0xFF305020 + (((index % kMapWidth) ^ (index / kMapWidth)) & 0x3F) * 0x010101;
        ++index;
    }
    // Cairo has to be told when pixels were written without it.
    picture.markDirty();
    return picture;
}

Surface Crowd::figurePicture(int look) {
    Surface picture(kFigureWidth, kFigureHeight);
    const CairoContext cairo = picture.context();
    // Stretches the unit circle drawn next into an ellipse that fills the 48 x 80 picture.
    cairo_scale(cairo.get(), kFigureWidth / 2.0, kFigureHeight / 2.0);
    cairo_arc(cairo.get(), 1, 1, 1, 0, 2 * std::numbers::pi);
    // Look 7 gives 0xC0CCD4: the steps stay within their channels up to the last look.
    setCairoColor(cairo.get(), 0xC04010 + look * 0x00141C);
    cairo_fill(cairo.get());
    return picture;
}

// The camera turns round after 400 frames across and 480 down, so the view never leaves the map.
Point Crowd::cameraAt(int frame) {
    return {bounced(frame * 7, kMapWidth - kWidth), bounced(frame * 4, kMapHeight - kHeight)};
}

Point Crowd::figureAt(int figure, int frame) {
    constexpr int kTop = 20;
    return {bounced(figure * 137 + frame * (1 + figure % 5), kWidth - kFigureWidth),
            kTop + bounced(figure * 71 + frame * (1 + figure % 3), kHeight - kFigureHeight - kTop)};
}

Ref<TextField> Crowd::nameLabel(int index) {
    auto label = make<TextField>();
    label->setAutoSize(TextFieldAutoSize::LEFT);
    label->setTextColor(0xFFF0C0);
    label->setText(fmt::format("云游剑客{}", index));
    label->setFilters({GlowFilter{.color = 0x000000, .blurX = 2.5, .blurY = 2.5, .strength = 5}});
    label->move(kLabelOffset);
    return label;
}

BareCairoLoop::BareCairoLoop()
    : screen_(Crowd::kWidth, Crowd::kHeight, Surface::Kind::Opaque), background_(Crowd::backgroundPicture()) {
    for (int index = 0; index < Crowd::kFigures; ++index) {
        const Ref<TextField> label = Crowd::nameLabel(index);
        // The name is rendered here once; paint() afterwards copies its pixels and never lays out
        // text.
        Painter painter(labels_.emplace_back(toPixel(label->width()), toPixel(label->height())), {1, 1}, {});
        Renderer::paintBranch(*label, painter);
    }
    for (int look = 0; look < Crowd::kLooks; ++look) {
        looks_.push_back(Crowd::figurePicture(look));
    }
}

void BareCairoLoop::paint(int frame) const {
    const CairoContext cairo = screen_.context();
    const auto put = [&cairo](const Surface& picture, Point at) {
        cairo_set_source_surface(cairo.get(), picture.handle(), at.x, at.y);
        cairo_paint(cairo.get());
    };
    // Moving the map by the negated camera position brings the camera's corner to the screen's
    // origin. The background goes first because it covers the whole previous frame.
    put(background_, Crowd::cameraAt(frame) * -1);
    for (int figure = 0; figure < Crowd::kFigures; ++figure) {
        const Point at = Crowd::figureAt(figure, frame);
        put(looks_[figure % Crowd::kLooks], at);
        put(labels_.at(figure), at + Crowd::kLabelOffset);
    }
}

void BareCairoLoop::compare(benchmark::State& state, const std::function<void(int)>& paintFrame) const {
    double ours = 0;
    double bare = 0;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Counted before painting, so after the loop it equals the number of frames and serves as
        // the divisor below.
        ++frame;
        ours += secondsTaken([&] { paintFrame(frame); });
        // The bare frame runs with the benchmark's clock stopped, so the reported time is that of
        // paintFrame alone.
        state.PauseTiming();
        bare += secondsTaken([&] { paint(frame); });
        state.ResumeTiming();
    }
    state.counters["bare_ms"] = bare * 1000 / frame;
    state.counters["times_bare"] = ours / bare;
}

} // namespace korivan::bench
