/*
 * Computes rectangle overlap and the 2D transforms that place nodes. Transforms are built from
 * translation, rotation and scale, chained by multiplication, and undone by the inverse. The last
 * two methods read scale and angle back out of a matrix.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <numbers>

namespace catcorp {

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w);
    float y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that only share an edge count as not overlapping.
    if (x1 <= x0 || y1 <= y0)
        return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine2 Affine2::rotationDegrees(float degrees) {
    // Exact values at the right angles so rotated buttons stay on whole pixels.
    float c = 1.0f;
    float s = 0.0f;
    float m = std::fmod(degrees, 360.0f);
    if (m < 0)
        m += 360.0f;
    // The angle is now in one positive turn: -90 becomes 270 and gives c = 0, s = -1.
    if (m == 90.0f) {
        c = 0;
        s = 1;
    } else if (m == 180.0f) {
        c = -1;
        s = 0;
    } else if (m == 270.0f) {
        c = 0;
        s = -1;
    } else if (m != 0.0f) {
        double r = static_cast<double>(degrees) * std::numbers::pi / 180.0;
        c = static_cast<float>(std::cos(r));
        s = static_cast<float>(std::sin(r));
    }
    return {c, s, -s, c, 0, 0};
}

Affine2 Affine2::trs(Vec2 t, float degrees, Vec2 s) {
    Affine2 r = rotationDegrees(degrees);
    return {r.a * s.x, r.b * s.x, r.c * s.y, r.d * s.y, t.x, t.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    float det = determinant();
    if (!invertible())
        return identity();
    float inv = 1.0f / det;
    Affine2 r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The inverse must send the old translation back to the origin, hence the negated product with
    // the inverted matrix.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Vec2 Affine2::scaleFactors() const {
    float sx = std::sqrt(a * a + b * b);
    // Dividing the determinant by sx puts any mirroring into y: a = -1, d = 1 gives sx = 1, sy =
    // -1, with a half turn as the rotation.
    float sy = determinant() / (sx == 0.0f ? 1.0f : sx);
    return {sx, sy};
}

float Affine2::rotationDegreesOf() const {
    return static_cast<float>(std::atan2(static_cast<double>(b), static_cast<double>(a)) * 180.0 /
                              std::numbers::pi);
}

}  // namespace catcorp
