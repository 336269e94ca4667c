// The two filters that are too slow in numpy. filters.py compiles this file when it is first needed.
// Pictures are rows of interleaved floats.
#include <algorithm>
#include <cmath>

namespace {

float square(float x) {
    return x * x;
}

// Close enough to exp(-x) for a weight, and much cheaper.
float falloff(float x) {
    return square(square(std::max(0.f, 1 - x / 4)));
}

struct Light {
    float r, g, b, variance;
    float brightness() const { return r + g + b; }
};

// Nearness is one over depth, which changes evenly across a flat surface; the slopes are its change per pixel.
struct Guide {
    float nx, ny, nz, nearness, slopeX, slopeY, weight;
};

struct Colour {
    float r, g, b;
};

// The direction in which the picture runs, how much longer than wide the brush is, and its radius.
struct Brush {
    float x, y, stretch, radius;
};

}  // namespace

// One level of an edge-avoiding a-trous filter: averages light over one surface, as far as noise explains differences.
extern "C" void smooth(const Light* in, const Guide* guides, Light* out, int width, int height, int step,
                       float tolerance, float creases) {
    constexpr float kernel[] = {.25f, .7f, 1, .7f, .25f};
#pragma omp parallel for schedule(dynamic, 8)
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Light& own = out[y * width + x] = in[y * width + x];
            const Guide& here = guides[y * width + x];
            if (here.weight == 0) continue;
            const float perDepth = 1 / (here.nearness * (.008f + .002f * step));
            Light sum{};
            float total = 0;
            for (int j = -2; j <= 2; ++j) {
                for (int i = -2; i <= 2; ++i) {
                    const int u = x + i * step, v = y + j * step;
                    if (u < 0 || v < 0 || u >= width || v >= height) continue;
                    const Light& other = in[v * width + u];
                    const Guide& there = guides[v * width + u];
                    const float bend =
                        square(here.nx - there.nx) + square(here.ny - there.ny) + square(here.nz - there.nz);
                    const float gap = there.nearness - here.nearness - (here.slopeX * i + here.slopeY * j) * step;
                    const float unlike = square(own.brightness() - other.brightness()) /
                                         (tolerance * (own.variance + other.variance) + 1e-7f);
                    const float weight = kernel[i + 2] * kernel[j + 2] * there.weight *
                                         falloff(bend * creases + std::min(std::abs(gap) * perDepth, 3.f) + unlike);
                    sum.r += other.r * weight, sum.g += other.g * weight, sum.b += other.b * weight;
                    sum.variance += other.variance * weight * weight;
                    total += weight;
                }
            }
            out[y * width + x] = {sum.r / total, sum.g / total, sum.b / total, sum.variance / square(total)};
        }
    }
}

// An anisotropic Kuwahara filter: each pixel takes the colour of the calmest sectors of an oval brush laid along the
// picture's grain, which flattens detail into strokes and keeps edges.
extern "C" void strokes(const Colour* in, const Brush* brushes, Colour* out, int width, int height) {
    constexpr int sectors = 8;
    constexpr float d = .7071f, towardsX[] = {1, d, 0, -d, -1, -d, 0, d}, towardsY[] = {0, d, 1, d, 0, -d, -1, -d};
#pragma omp parallel for schedule(dynamic, 8)
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Brush& brush = brushes[y * width + x];
            out[y * width + x] = in[y * width + x];
            if (brush.radius < .8f) continue;
            const float along = brush.radius * brush.stretch, across = brush.radius / brush.stretch;
            const int reachX = std::hypot(along * brush.x, across * brush.y);
            const int reachY = std::hypot(along * brush.y, across * brush.x);
            float r[sectors]{}, g[sectors]{}, b[sectors]{}, squares[sectors]{}, weights[sectors]{};
            for (int j = std::max(-reachY, -y); j <= std::min(reachY, height - 1 - y); ++j) {
                for (int i = std::max(-reachX, -x); i <= std::min(reachX, width - 1 - x); ++i) {
                    const float u = (i * brush.x + j * brush.y) / along, v = (j * brush.x - i * brush.y) / across;
                    const float away = u * u + v * v;
                    if (away > 1) continue;
                    const Colour c = in[(y + j) * width + x + i];
                    for (int k = 0; k < sectors; ++k) {
                        const float ahead = u * towardsX[k] + v * towardsY[k];
                        const float aside = v * towardsX[k] - u * towardsY[k];
                        const float w = square(std::max(0.f, ahead + .4f - 3.2f * aside * aside)) * (1.1f - away);
                        r[k] += c.r * w, g[k] += c.g * w, b[k] += c.b * w, weights[k] += w;
                        squares[k] += (c.r * c.r + c.g * c.g + c.b * c.b) * w;
                    }
                }
            }
            Colour sum{};
            float total = 0;
            for (int k = 0; k < sectors; ++k) {
                const Colour mean{r[k] / weights[k], g[k] / weights[k], b[k] / weights[k]};
                const float spread = squares[k] / weights[k] - square(mean.r) - square(mean.g) - square(mean.b);
                const float w = 1 / square(std::abs(spread) + 1e-4f);
                sum.r += mean.r * w, sum.g += mean.g * w, sum.b += mean.b * w, total += w;
            }
            out[y * width + x] = {sum.r / total, sum.g / total, sum.b / total};
        }
    }
}
