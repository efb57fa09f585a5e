/*
 * Computes the curves from a few base formulas: reversed() turns an In curve into its Out form or
 * back, and thereAndBack() joins both into an InOut. Back and elastic curves leave the range 0 to
 * 1 on the way.
 */
#include "display/Ease.hpp"

#include <cmath>
#include <numbers>

namespace korivan::Ease {
namespace {

constexpr double kOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

double reversed(Easing curve, double t) {
    return 1 - curve(1 - t);
}

// quadInOut(0.25) is 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
double thereAndBack(Easing in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double linear(double t) {
    return t;
}

double quadIn(double t) {
    return t * t;
}

double quadOut(double t) {
    return reversed(quadIn, t);
}

double quadInOut(double t) {
    return thereAndBack(quadIn, t);
}

double backIn(double t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double backOut(double t) {
    return reversed(backIn, t);
}

double backInOut(double t) {
    return thereAndBack(backIn, t);
}

double elasticIn(double t) {
    return reversed(elasticOut, t);
}

double elasticOut(double t) {
    // Without this the curve would end near 1.0005, as the cosine is -0.5 at t = 1.
    if (t >= 1) {
        return 1;
    }
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / kElasticPeriod);
}

double elasticInOut(double t) {
    return thereAndBack(elasticIn, t);
}

double bounceIn(double t) {
    return reversed(bounceOut, t);
}

double bounceOut(double t) {
    // A fall and three bounces, each half as long and a quarter as high as the one before.
    const double time = t * 2.75;
    // A bounce's height equals its half width squared, so neighbouring arcs meet at 1.
    const auto arc = [time](double top, double height) { return (time - top) * (time - top) + 1 - height; };
    if (time < 1) {
        return arc(0, 1);
    }
    if (time < 2) {
        return arc(1.5, 1.0 / 4);
    }
    return time < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

double bounceInOut(double t) {
    return thereAndBack(bounceIn, t);
}

} // namespace korivan::Ease
