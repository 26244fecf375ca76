/*
 * Plain float vectors, a colour and a rectangle, with scalar helpers in Mathf. Equality on the
 * types is exact, member by member; Approximately is the tolerant comparison for single floats. A
 * Vector2 becomes a Vector3 with z = 0 implicitly, but the way back must be written out, so z is
 * not dropped by accident.
 */
#pragma once
// Small value types shared by every part of the engine.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Skips the square root; compare it with a squared distance.
    float SqrMagnitude() const { return x * x + y * y; }
    // Gives a vector of length 1, or zero when the length is 1e-5 or less, which avoids dividing
    // by nearly nothing. (3, 4) has length 5 and becomes (0.6, 0.8).
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: as the scripts expect
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 xy() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Same cut-off as Vector2: (0, 3, 4) becomes (0, 0.6, 0.8), and a tiny vector becomes zero.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Multiplies component by component: (1, 2, 3) and (2, 2, 0) give (2, 4, 0).
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

// Starts as opaque white, so a colour left unset does not tint or hide what it is multiplied with.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // Half open: the right and top edges belong to the rectangle beside it.
    constexpr bool Contains(Vector2 p) const {
        // With x = 0 and width = 10, a point at 10 is outside and falls to a neighbour starting at
        // 10. A rectangle of zero width or height contains no point.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Closed: every edge belongs to it (a point on the outline is inside).
    constexpr bool ContainsClosed(Vector2 p) const {
        // Here a rectangle of zero size still contains its own corner.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline float Clamp(float v, float lo, float hi) {
    // The upper bound is applied last, so if lo is above hi the result is hi.
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
inline int Clamp(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}
inline float Lerp(float a, float b, float t) {
    // t is held to 0..1, so the result does not run past the ends: Lerp(10, 20, 1.5) is 20.
    return a + (b - a) * Clamp01(t);
}
inline float Abs(float v) {
    return std::fabs(v);
}
// Rounds halves to the even neighbour, as banker's rounding does.
inline int RoundToInt(float v) {
    // Depends on the floating-point rounding mode being the default one; then 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<int>(std::nearbyint(v));
}
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < 1e-6f * std::max(1.f, std::max(std::fabs(a), std::fabs(b)));
}
}  // namespace Mathf

}  // namespace engine
