/*
 * Gives the plain value types for points, areas and transforms. A Rect may come out with a
 * negative size, which empty() takes as nothing there; intersection() relies on that. Matrix
 * products apply the right-hand side first, and inverse() leads points back the other way.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kordane {

/// 0xRRGGBB.
using Color = uint32_t;
inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point low, Point high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so of two rectangles that touch at x = 10 only the
    // right-hand one contains that x.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    Rect intersection(const Rect& other) const {
        // Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 make a width of 10
        // - 20 = -10.
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }

    Rect unite(const Rect& other) const {
        // An empty rectangle at 0, 0 must not pull the union towards the origin.
        if (empty() || other.empty()) return empty() ? other : *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    bool operator==(const Rect&) const = default;
};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix scaling(double factor, Point offset = {}) { return {factor, 0, 0, factor, offset.x, offset.y}; }

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const {
        // The absolute values make this hold for turned and mirrored shapes. A quarter turn (a =
        // 0, b = 1, c = -1, d = 0) of 4 by 2 has a reach of 1, 2 and gives 2 by 4.
        const Point centre = apply(rect.centre());
        const Point reach{(std::abs(a) * rect.width + std::abs(c) * rect.height) / 2,
                          (std::abs(b) * rect.width + std::abs(d) * rect.height) / 2};
        return Rect::between(centre - reach, centre + reach);
    }

    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const {
        // The inner offset is transformed too: scaling by 2 after a shift of 5 gives an offset of
        // 10, the other way round 5.
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// Of a transform that flattens everything, the inverse leads to points that no rectangle contains.
    Matrix inverse() const {
        const double det = a * d - b * c;
        // Scale 0.5 with offset 10 gives scale 2 with offset -20: 10 goes to 15, and 15 back to
        // 10.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    // The square root of the area's growth: 2 by 8 gives 4, and turning or mirroring changes
    // nothing.
    double scale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

} // namespace kordane
