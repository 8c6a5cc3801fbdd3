#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace darov {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The area that every scene is laid out in.
inline constexpr Vec2 kDesignSize{1280, 720};

inline float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float toRadians(float degrees) {
    return degrees * (3.14159265f / 180);
}

/// The unit vector at an angle counter-clockwise from the x axis.
inline Vec2 direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

/// The inverse of direction().
inline float angleOf(Vec2 v) {
    return std::atan2(v.y, v.x) / toRadians(1);
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect centred(Vec2 size) { return {-size / 2.f, size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    /// The point at a fraction of the way from min to max on each axis.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return !(min.x < max.x && min.y < max.y); }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

    Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect kWhole{{0, 0}, {1, 1}};

/// An affine map of the plane.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 apply(Vec2 point) const { return origin + turn(point); }

    /// The upright box around a mapped rectangle.
    Rect apply(const Rect& rect) const {
        const Vec2 half = rect.size() / 2.f;
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        const Vec2 centre = apply(rect.centre());
        return {centre - reach, centre + reach};
    }

    Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }

    bool invertible() const { return std::abs(determinant()) > 1e-12f; }

    /// The identity for a map that flattens the plane.
    Transform inverse() const {
        if (!invertible()) return {};
        Transform back{Vec2{yAxis.y, -xAxis.y} / determinant(), Vec2{-yAxis.x, xAxis.x} / determinant()};
        back.origin = -back.turn(origin);
        return back;
    }

private:
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color grey(float value) {
    return {value, value, value, 1};
}

}  // namespace darov
