// The vector pictures of the built-in art: what reading and rasterising them costs with the art's own reader
// and with the general one, and how far apart the two readers' pixels are.
#include "display/render/Surface.hpp"
#include "display/render/VectorPicture.hpp"
#include "display/render/pictureFiles.hpp"
#include "harness/artPictures.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numeric>

namespace korivan::bench {
namespace {

/// The scale nearest the one asked for at which the picture comes out in whole pixels on both axes, so that
/// both readers draw it at just that scale. A picture may be a fraction of a pixel wide or high, which the
/// art gives in tenths.
std::pair<int, int> wholeSize(const VectorPicture& picture, double scale) {
    constexpr double kTenths = 10;
    const auto width = static_cast<int>(std::round(picture.width() * kTenths));
    const auto height = static_cast<int>(std::round(picture.height() * kTenths));
    const int common = std::gcd(width, height);
    const double steps = std::max(1.0, std::round(scale * common / kTenths));
    return {static_cast<int>(steps) * (width / common), static_cast<int>(steps) * (height / common)};
}

/// Microseconds per picture, or nanoseconds per pixel, from the time of all iterations.
double perItem(std::chrono::steady_clock::duration spent, double items, std::int64_t iterations,
               double unit) {
    return std::chrono::duration<double>(spent).count() / unit / (items * static_cast<double>(iterations));
}

void readTheArt(benchmark::State& state) {
    const auto& pictures = test::artPictures();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const auto& picture : pictures) {
            benchmark::DoNotOptimize(VectorPicture::read(asBytes(picture.second)));
        }
    }
    const double items = static_cast<double>(pictures.size());
    state.counters["pictures"] = items;
    state.counters["us_per_picture"] =
        perItem(std::chrono::steady_clock::now() - start, items, state.iterations(), 1e-6);
}
BENCHMARK(readTheArt)->Name("VectorArtRead")->Unit(benchmark::kMillisecond);

/// Rasterises every picture once at about the given scale, in tenths.
void rasteriseTheArt(benchmark::State& state, bool isOwn) {
    const double scale = static_cast<double>(state.range(0)) / 10;
    std::vector<VectorPicture> drawings;
    for (const auto& picture : test::artPictures()) {
        drawings.push_back(VectorPicture::read(asBytes(picture.second)));
    }
    double pixels = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        pixels = 0;
        for (std::size_t i = 0; i < drawings.size(); ++i) {
            const auto [width, height] = wholeSize(drawings[i], scale);
            const Surface drawn =
                isOwn ? drawings[i].draw(width, height)
                      : rasteriseSvgByGeneralReader(asBytes(test::artPictures()[i].second), width, height);
            pixels += static_cast<double>(drawn.width()) * drawn.height();
        }
    }
    state.counters["megapixels"] = pixels * 1e-6;
    state.counters["ns_per_pixel"] =
        perItem(std::chrono::steady_clock::now() - start, pixels, state.iterations(), 1e-9);
}
BENCHMARK_CAPTURE(rasteriseTheArt, own, true)
    ->Name("VectorArtRasterise/own")
    ->Arg(10)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rasteriseTheArt, general, false)
    ->Name("VectorArtRasterise/general")
    ->Arg(10)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond);

/// The largest difference of a channel, over premultiplied pixels.
int difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xFFU) - static_cast<int>((b >> shift) & 0xFFU)));
    }
    return most;
}

/// Both readers over the whole art: the mean difference of a channel over all pictures, the largest mean
/// of one picture, and the largest difference of any one pixel, in levels of 255.
void compareTheReaders(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 10;
    double meanOfMeans = 0;
    double worstMean = 0;
    int worstPixel = 0;
    int overThree = 0;
    for (auto _ : state) {
        meanOfMeans = worstMean = worstPixel = overThree = 0;
        for (const auto& picture : test::artPictures()) {
            const std::string& file = picture.second;
            const VectorPicture drawing = VectorPicture::read(asBytes(file));
            const auto [width, height] = wholeSize(drawing, scale);
            const Surface own = drawing.draw(width, height);
            const Surface general = rasteriseSvgByGeneralReader(asBytes(file), width, height);
            // Its size may come out a pixel short when its two scales differ in the last bit.
            const int commonWidth = std::min(width, general.width());
            const int commonHeight = std::min(height, general.height());
            if (width - commonWidth > 1 || height - commonHeight > 1) {
                state.SkipWithError("the general reader drew another size");
                return;
            }
            std::int64_t total = 0;
            for (int y = 0; y < commonHeight; ++y) {
                for (int x = 0; x < commonWidth; ++x) {
                    const int apart =
                        difference(own.pixels()[(static_cast<std::size_t>(y) * width) + x],
                                   general.pixels()[(static_cast<std::size_t>(y) * general.width()) + x]);
                    total += apart;
                    worstPixel = std::max(worstPixel, apart);
                }
            }
            const double mean =
                static_cast<double>(total) / (static_cast<double>(commonWidth) * commonHeight);
            meanOfMeans += mean / static_cast<double>(test::artPictures().size());
            worstMean = std::max(worstMean, mean);
            overThree += mean > 3 ? 1 : 0;
        }
    }
    state.counters["mean"] = meanOfMeans;
    state.counters["worst_mean"] = worstMean;
    state.counters["worst_pixel"] = worstPixel;
    state.counters["pictures_over_3"] = overThree;
}
BENCHMARK(compareTheReaders)
    ->Name("VectorArtDifference")
    ->Arg(10)
    ->Arg(24)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace korivan::bench
