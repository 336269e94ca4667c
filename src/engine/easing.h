#pragma once

namespace malasuerte {

/// Maps the elapsed fraction of a transition to the fraction of the way covered.
using Easing = double (*)(double);

double linear(double t);
/// Overshoots the middle, falls back below it, then goes on to the end.
double outInBack(double t);
/// Bounces at the start and speeds into the end.
double inBounce(double t);

}  // namespace malasuerte
