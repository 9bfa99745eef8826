/*
 * Holds the arithmetic for placing and colouring things in two dimensions, as plain values. A
 * Transform stores where the two unit axes and the origin of the inner space land in the outer
 * one. Nested spaces therefore combine by multiplication, with the outer one on the left, and
 * Unapply takes a point back inwards.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vq {

// A point or size in design units, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

inline constexpr Vec2 kCanvasSize{750, 1600};

inline float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Exact at both ends.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  // At t = 1 the sum could miss `to` by a rounding error.
  return t == 1 ? to : from + (to - from) * t;
}

struct Rect {
  Vec2 min;  // lower left
  Vec2 max;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  [[nodiscard]] constexpr Vec2 Size() const { return max - min; }
  [[nodiscard]] constexpr Vec2 Centre() const { return (min + max) / 2; }
  // A box without width or height is empty, although Contains still accepts the points on its
  // edges.
  [[nodiscard]] constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  [[nodiscard]] constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Boxes that do not meet give a max below the min, which IsEmpty reports: x from 0 to 2 against
  // 5 to 8 gives min 5 and max 2.
  [[nodiscard]] constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

// Centred on the origin: x runs from -375 to 375 and y from -800 to 800.
inline constexpr Rect kCanvasRect{kCanvasSize * -0.5f, kCanvasSize * 0.5f};

// An affine map from one node's space into another's.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  friend constexpr bool operator==(const Transform&, const Transform&) = default;

  // Scales, then turns anticlockwise, then moves.
  static Transform From(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 along{std::cos(radians), std::sin(radians)};
    // With 90 degrees and a scale of (2, 3), x_axis is about (0, 2) and y_axis about (-3, 0).
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
  }

  // For directions and extents, which the origin must not shift.
  [[nodiscard]] constexpr Vec2 Turn(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  [[nodiscard]] constexpr Vec2 Apply(Vec2 p) const { return Turn(p) + origin; }
  [[nodiscard]] constexpr float Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }

  // A space that is scaled to nothing has only its origin.
  [[nodiscard]] constexpr Vec2 Unapply(Vec2 p) const {
    const float det = Determinant();
    if (det == 0) return {};
    const Vec2 v = p - origin;
    // Cramer's rule, solving v = x_axis * a + y_axis * b for a and b.
    return {(v.x * y_axis.y - v.y * y_axis.x) / det, (v.y * x_axis.x - v.x * x_axis.y) / det};
  }

  // The upright box around the mapped rectangle.
  [[nodiscard]] Rect Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2;
    // Absolute values make turned and mirrored axes add to the reach. A 4 by 2 box turned by 90
    // degrees has half (2, 1) and a reach of about (1, 2).
    const Vec2 reach{std::abs(x_axis.x * half.x) + std::abs(y_axis.x * half.y),
                     std::abs(x_axis.y * half.x) + std::abs(y_axis.y * half.y)};
    const Vec2 centre = Apply(rect.Centre());
    return {centre - reach, centre + reach};
  }

  // A mirrored space has a negative x.
  [[nodiscard]] Vec2 Scale() const {
    return {std::copysign(Distance({}, x_axis), Determinant() < 0 ? -1.0f : 1.0f), Distance({}, y_axis)};
  }
  [[nodiscard]] float Degrees() const {
    // Read from the y axis, as Scale puts any mirroring into x; the x axis of a mirrored space
    // would be 180 degrees off.
    return std::atan2(-y_axis.x, y_axis.y) * 180 / std::numbers::pi_v<float>;
  }

  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.Turn(inner.x_axis), outer.Turn(inner.y_axis), outer.Apply(inner.origin)};
  }
};

// Channels from 0 to 1, alpha not multiplied in.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // The shift comes before the mask: Hex(0xff8000) gives r = 1, g = 128 / 255 and b = 0.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  // Sums and differences are not clamped: Lerp needs the negative differences when a channel
  // falls.
  friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
};

}  // namespace vq
