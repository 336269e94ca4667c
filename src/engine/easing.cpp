#include "engine/easing.h"

#include <algorithm>

namespace malasuerte {

double linear(double t) {
    return t;
}

double outInBack(double t) {
    constexpr double overshoot = 1.70158;
    const auto inBack = [](double u) { return u * u * ((overshoot + 1) * u - overshoot); };
    return t < 0.5 ? (1 - inBack(1 - 2 * t)) / 2 : (1 + inBack(2 * t - 1)) / 2;
}

double inBounce(double t) {
    // Four parabolic hops of one curvature, each a quarter as high as the next.
    const auto hop = [t](double peakAt, double height) {
        const double distance = 2.75 * t - peakAt;
        return height - distance * distance;
    };
    return std::max({hop(0.125, 1.0 / 64), hop(0.5, 1.0 / 16), hop(1.25, 0.25), hop(2.75, 1)});
}

}  // namespace malasuerte
