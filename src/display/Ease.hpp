/// Easing curves: each maps the elapsed part of a tween (0 to 1) to the part of the way covered.
#pragma once

namespace korivan {

using Easing = double (*)(double);

namespace Ease {

double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

} // namespace Ease
} // namespace korivan
