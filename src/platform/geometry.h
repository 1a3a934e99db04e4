#pragma once

#include <cmath>
#include <cstdint>

namespace catcorp {

// Plain value types shared by the scene, the input and the renderer.

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

// Component-wise product (scales, anchors).
constexpr Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az = 0.0f) : x(ax), y(ay), z(az) {}
    constexpr explicit Vec3(Vec2 v, float az = 0.0f) : x(v.x), y(v.y), z(az) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};

// Axis-aligned rectangle: x/y is the minimum corner, w/h the extent (both >= 0 when valid).
// In screen space the minimum corner is the top-left pixel (y grows downwards); in world and
// canvas space it is the bottom-left (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr bool empty() const { return w <= 0.0f || h <= 0.0f; }
    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect fromMinMax(Vec2 lo, Vec2 hi) {
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

// Intersection of two rectangles; empty (w or h 0) when they do not overlap.
Rect intersect(const Rect& a, const Rect& b);

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float ar, float ag, float ab, float aa = 1.0f) : r(ar), g(ag), b(ab), a(aa) {}

    // From 0..255 channels, the way artists write colours.
    static constexpr Color rgb8(int r8, int g8, int b8, int a8 = 255) {
        return {static_cast<float>(r8) / 255.0f, static_cast<float>(g8) / 255.0f,
                static_cast<float>(b8) / 255.0f, static_cast<float>(a8) / 255.0f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // 0..255 channel, rounded, for renderers.
    static constexpr std::uint8_t to8(float v) {
        return static_cast<std::uint8_t>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : v * 255.0f + 0.5f);
    }
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2 identity() { return {}; }
    static Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 rotationDegrees(float degrees);
    // translate * rotate * scale: the usual local transform of a node.
    static Affine2 trs(Vec2 t, float degrees, Vec2 s);

    Affine2 operator*(const Affine2& o) const;  // this after o
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    // False when the transform collapses space (a scale of 0, e.g. a closed dialog).
    bool invertible() const { return std::fabs(determinant()) > 1e-12f; }
    Affine2 inverse() const;  // identity when not invertible

    // Decomposition used by renderers (exact when there is no skew).
    Vec2 scaleFactors() const;
    float rotationDegreesOf() const;
};

}  // namespace catcorp
