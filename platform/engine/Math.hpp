/*
 * Plain value types for vector, rotation, colour, rectangle and box arithmetic, with scalar
 * helpers in Mathf. They share no state and need no order of calls: methods return new values, and
 * only the compound assignments and the setters of Bounds change an object in place. The types
 * build on each other: Quaternion rotates a Vector3 through its cross product, Bounds grows
 * through Vector3::Min and Max, and Color32 converts to and from Color. Equality is the defaulted
 * comparison member by member, so float types compare exactly, with no tolerance.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: zero gives infinities or NaN, which is why normalized() tests
    // the length first.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths, as long as the limit is squared too: (3,
    // 4) gives 25, to be held against 5 * 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // A vector no longer than 1e-5 has no dependable direction and becomes zero, so the result
        // is not always of unit length. (3, 4) has length 5 and gives (0.6, 0.8).
        return m > 1e-5f ? *this / m : zero();
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Keeps the result between the end points: from (0, 0) to (10, 20), t = 0.25 gives (2.5,
        // 5) and t = 3 gives (10, 20).
        t = std::clamp(t, 0.0f, 1.0f);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Works on each component alone, so the result may be neither argument: (1, 5) and (3, 2) give
    // (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Widening is implicit and sets z to 0; the way back loses z and so has to be written as a
    // cast.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's
    constexpr explicit operator Vector2() const { return {x, y}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        // Same cut-off as Vector2: too short a vector yields zero, which Quaternion::AngleAxis
        // passes on.
        return m > 1e-5f ? *this / m : zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // The order of the arguments matters, since swapping them flips the sign: (1, 0, 0) with
        // (0, 1, 0) gives (0, 0, 1), the reverse gives (0, 0, -1).
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Treats w like the other components: it defaults to 0 and takes part in sums, scaling and Dot.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
};

struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    constexpr Vector2Int& operator+=(Vector2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2Int& operator-=(Vector2Int o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Compares x first and y only on a tie, so (1, 9) sorts before (2, 0). This is an order for
    // sorting and ordered containers, not a comparison of lengths.
    constexpr auto operator<=>(const Vector2Int&) const = default;
    // A float holds whole numbers exactly only up to 16777216, so larger coordinates may be
    // rounded.
    constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // The sum is formed in int and must fit: (30000, 30000) gives 1800000000, which a 32-bit int
    // holds, but (40000, 40000) would need 3200000000.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // The conversion to float comes after the squares are summed, so the range limit of
    // sqrMagnitude() applies here too.
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
};

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3Int&) const = default;
    constexpr auto operator<=>(const Vector3Int&) const = default;
    constexpr explicit operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

// Unit quaternion (x, y, z, w) for rotations.
struct Quaternion {
    // With w = 1 a default quaternion is the identity rotation; all zeros would not be a rotation.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    constexpr bool operator==(const Quaternion&) const = default;

    // The product is not commutative: (a * b) applied to a vector rotates it by b first and then
    // by a.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(q x v) + 2 q x (q x v)
        Vector3 q{x, y, z};
        // Holds 2(q x v), which both remaining terms need.
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        // Needs a unit quaternion, or the result is not a pure rotation. For 90 degrees about z, q
        // is (0, 0, 0.7071) and w 0.7071: v = (1, 0, 0) gives t = (0, 1.4142, 0), t * w = (0, 1,
        // 0) and a last term of (-1, 0, 0), in sum (0, 1, 0).
        return v + t * w + Vector3::Cross(q, t);
    }
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        // The axis may have any length above the cut-off of normalized(); a shorter one turns to
        // zero and leaves only w.
        Vector3 n = axis.normalized();
        // The quaternion stores half the angle in radians: 90 degrees about z becomes (0, 0, sin
        // 45, cos 45).
        float half = degrees * 0.5f * static_cast<float>(std::numbers::pi / 180.0);
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    // Rotation by z, then x, then y degrees (the engine's Euler order).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        // The rightmost factor acts on a vector first, so z stands last in the product and y
        // first.
        return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static constexpr Quaternion Inverse(Quaternion q) {
        float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        // An all-zero quaternion has no inverse; this also keeps the division below away from
        // zero.
        if (n <= 0) return identity();
        // Flipping the vector part reverses the rotation, and dividing by the squared length makes
        // it hold for quaternions that are not of unit length as well.
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    Quaternion normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        // Brings back unit length after rounding errors have built up over many products; a length
        // near zero falls back to the identity.
        return n > 1e-8f ? Quaternion{x / n, y / n, z / n, w / n} : identity();
    }
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const {
        auto wrap = [](float deg) {
            // fmod keeps the sign of its input, so negative remainders need a full turn added: -90
            // becomes 270, while 450 becomes 90.
            float r = std::fmod(deg, 360.0f);
            return r < 0 ? r + 360.0f : r;
        };
        constexpr float toDeg = static_cast<float>(180.0 / std::numbers::pi);
        // Sine of the x angle under the order used by Euler(), for a unit quaternion. A turn of 30
        // degrees about x has w = 0.9659 and x = 0.2588, which gives 0.5.
        float sinX = 2.0f * (w * x - y * z);
        // Rounding can push the sine slightly past 1, where asin would return NaN, so such values
        // snap to 90 degrees with the sign kept.
        float ex = std::abs(sinX) >= 1.0f ? std::copysign(90.0f, sinX) : std::asin(sinX) * toDeg;
        // atan2 uses the signs of both arguments to find the quadrant, so angles beyond 90 degrees
        // survive: 120 about y gives atan2(0.866, -0.5).
        float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * toDeg;
        float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * toDeg;
        return {wrap(ex), wrap(ey), wrap(ez)};
    }
};

// Colour with float channels in [0, 1] (not clamped).
struct Color {
    // Alpha defaults to 1, so a default colour is opaque black, unlike clear().
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not the pure mix of red and green: Color32::FromColor turns it into (255, 235, 4).
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // Arithmetic includes alpha and may leave [0, 1]: white plus white is 2 in each channel, until
    // Color32::FromColor clamps it.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too, so white * 0.5f is half transparent, not the opaque gray().
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

// Colour with byte channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;
    // Channels are clamped to [0, 1] and rounded to the nearest byte.
    static Color32 FromColor(Color c) {
        // Clamping must come before the cast, or a value such as 1.7 would not fit a byte. lround
        // takes halves away from zero, so 0.5 becomes 127.5 and then 128.
        auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
    }
    // Dividing by 255 maps the full byte to exactly 1, and FromColor() gets the same bytes back.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr operator Color() const { return ToColor(); }  // NOLINT: implicit like the engine's
};

// Axis-aligned rectangle: position of the minimum corner and size.
struct Rect {
    // Sizes are not checked. With a negative width xMax() lies below xMin(), and Contains()
    // matches no point.
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The maximum edges are exclusive.
    constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons fit the exclusive maximum edges: a rectangle from x = 0 to 10 does
        // not overlap one from 10 to 20.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        // Turns corners into a size: (2, 3) and (10, 8) give width 8 and height 5. The caller must
        // pass the smaller corner first.
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
};

// Axis-aligned box: centre and half size (extents).
struct Bounds {
    Vector3 center;
    Vector3 extents;
    // The default is a box of no size at the origin, so encapsulating points into it keeps the
    // origin inside; start from the first point instead to avoid that.
    constexpr Bounds() = default;
    // Takes the full size but stores half of it: a size of (4, 2, 6) is kept as extents (2, 1, 3).
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
    constexpr bool operator==(const Bounds&) const = default;
    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 mn, Vector3 mx) {
        // Extents come first because the centre is derived from them: corners 0 and 4 on an axis
        // give extent 2 and centre 2.
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    // Both corners are computed from the old box before SetMinMax() changes it: x from 0 to 4 with
    // a point at 6 becomes 0 to 6.
    constexpr void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    constexpr void Encapsulate(const Bounds& b) {
        // Two opposite corners are enough to cover the whole of an axis-aligned box.
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    constexpr bool Contains(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        // All faces are inclusive, unlike the maximum edges of Rect, so a box of no size still
        // contains its centre.
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        // Boxes that merely touch count as intersecting, in contrast to Rect::Overlaps(); a gap on
        // a single axis is enough to separate them.
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
};

// Integer rectangle: a position (its minimum corner) and a size.
struct RectInt {
    Vector2Int position;
    Vector2Int size;
    constexpr bool operator==(const RectInt&) const = default;
    constexpr Vector2Int min() const { return position; }
    // One past the last cell when cells are counted from position: x = 2 with width 4 covers 2 to
    // 5 and gives 6.
    constexpr Vector2Int max() const { return position + size; }
    constexpr int width() const { return size.x; }
    constexpr int height() const { return size.y; }
};

// Integer box: a position (its minimum corner) and a size.
struct BoundsInt {
    Vector3Int position;
    // A size built from two numbers has z = 0, hence a box without depth; flat areas one cell deep
    // need z = 1.
    Vector3Int size;
    constexpr bool operator==(const BoundsInt&) const = default;
    constexpr Vector3Int min() const { return position; }
    constexpr Vector3Int max() const { return position + size; }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, far too small to be a tolerance for ordinary values; Approximately()
// uses it only as a floor.
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Unlike std::clamp, crossed limits are still defined: with lo above hi, values below lo give lo
// and others give hi.
inline constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Values of t outside [0, 1] extrapolate: from 0 to 10, t = 1.5 gives 15 where Lerp() stops at 10.
inline constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero and give 0 instead. Descending ranges work: from 20 to 10, v =
// 15 gives 0.5.
inline constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000. The floor is needed because
    // the comparison is strict: without it, 0 and 0 would not count as equal.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}
// Rounds half to even, like the engine.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// A bare cast would cut towards zero, giving -1 for -1.5 where floor gives -2. The result must fit
// an int.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

}  // namespace engine
