#pragma once

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>

namespace malasuerte {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;
using Action = std::function<void()>;

constexpr double seconds(Ms time) {
    return std::chrono::duration<double>(time).count();
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;

    double length() const { return std::hypot(x, y); }
    /// Degrees clockwise from straight up.
    double heading() const { return std::atan2(x, -y) / radians(1); }
};

/// The unit vector that points so many degrees clockwise from straight up.
inline Point towards(double heading) {
    return {std::sin(radians(heading)), -std::cos(radians(heading))};
}

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Box {
    Point centre;
    Size size;

    constexpr double left() const { return centre.x - size.width / 2; }
    constexpr double top() const { return centre.y - size.height / 2; }
    constexpr double right() const { return centre.x + size.width / 2; }
    constexpr double bottom() const { return centre.y + size.height / 2; }
    constexpr bool contains(Point p) const { return p.x >= left() && p.x < right() && p.y >= top() && p.y < bottom(); }
    bool operator==(const Box&) const = default;
};

constexpr Box centred(double x, double y, double width, double height) {
    return {{x, y}, {width, height}};
}

constexpr Box topLeft(double left, double top, double width, double height) {
    return centred(left + width / 2, top + height / 2, width, height);
}

/// What every screen is laid out on.
constexpr Box canvas = topLeft(0, 0, 480, 320);
/// The canvas with the margins that backgrounds fill. Nothing is drawn beyond it.
constexpr Box backdrop = centred(240, 160, 568, 384);

/// An affine map: where the two unit axes and the origin end up.
struct Transform {
    Point across{1, 0};
    Point down{0, 1};
    Point origin;

    static Transform placing(Point at, double degrees = 0, double scaleX = 1, double scaleY = 1) {
        const double c = std::cos(radians(degrees));
        const double s = std::sin(radians(degrees));
        return {Point{c, s} * scaleX, Point{-s, c} * scaleY, at};
    }

    Point operator()(Point p) const { return across * p.x + down * p.y + origin; }

    Transform operator*(const Transform& inner) const {
        return {across * inner.across.x + down * inner.across.y, across * inner.down.x + down * inner.down.y,
                (*this)(inner.origin)};
    }

    /// The point that maps to `p`; not finite when the map has flattened the plane.
    Point undo(Point p) const {
        const Point d = p - origin;
        const double area = across.x * down.y - across.y * down.x;
        return {(d.x * down.y - d.y * down.x) / area, (across.x * d.y - across.y * d.x) / area};
    }

    bool operator==(const Transform&) const = default;
};

/// Components from 0 to 255.
struct Colour {
    double red = 255;
    double green = 255;
    double blue = 255;

    bool operator==(const Colour&) const = default;
};

constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};

}  // namespace malasuerte
