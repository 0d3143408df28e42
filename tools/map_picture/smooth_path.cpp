/*
 * Builds smooth curves through points by turning each Catmull-Rom stretch into one cubic Bezier
 * segment, either open or closed into a loop. Roughen adds jittered points between given ones, and
 * Blob places jittered corners round an ellipse and closes them smoothly. Both draw from the
 * Xorshift32 they are given or seed, so the number and order of calls fixes the shapes they
 * return.
 */
#include "smooth_path.h"

#include <cmath>
#include <numbers>

namespace kel::map_picture {

namespace {

// Catmull-Rom stretch from b to c, written as the equivalent cubic Bezier.
void AddCurveStretch(QPainterPath& path, QPointF a, QPointF b, QPointF c, QPointF d) {
    // The control points are b + (c - a)/6 and c - (d - b)/6. With a = (0,0), b = (10,0), c =
    // (20,0) and d = (30,0), they are (13.33, 0) and (16.67, 0), which gives a straight segment.
    path.cubicTo(b + (c - a) / 6.0, c - (d - b) / 6.0, c);
}

QPointF Perpendicular(QPointF from, QPointF to) {
    const QPointF step = to - from;
    const double length = std::hypot(step.x(), step.y());
    // Returns the unit vector at a right angle to the stretch. A zero-length stretch yields (0, 0)
    // instead of dividing by zero, so its points get no sideways nudge.
    return length > 0 ? QPointF(-step.y() / length, step.x() / length) : QPointF();
}

}  // namespace

QPainterPath SmoothOpenPath(const std::vector<QPointF>& points) {
    QPainterPath path;
    // An empty list gives an empty path; a single point gives only a moveTo, since the loop then
    // runs zero times.
    if (points.empty()) return path;
    path.moveTo(points.front());
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // At the first and last stretch, the end point stands in as its own outer neighbour.
        const QPointF before = points[i == 0 ? 0 : i - 1];
        const QPointF after = points[i + 1 == last ? last : i + 2];
        AddCurveStretch(path, before, points[i], points[i + 1], after);
    }
    return path;
}

QPainterPath SmoothClosedPath(const std::vector<QPointF>& points) {
    QPainterPath path;
    const std::size_t count = points.size();
    // Fewer than three points give an empty path.
    if (count < 3) return path;
    path.moveTo(points.front());
    // The loop runs once per point, and the indices wrap, so the last stretch curves from the last
    // point back to the first.
    for (std::size_t i = 0; i < count; ++i) {
        AddCurveStretch(path, points[(i + count - 1) % count], points[i], points[(i + 1) % count],
                        points[(i + 2) % count]);
    }
    path.closeSubpath();
    return path;
}

std::vector<QPointF> Roughen(const std::vector<QPointF>& points, int pieces, double amplitude,
                             Xorshift32& random) {
    std::vector<QPointF> result;
    // Each stretch adds its start point and pieces - 1 nudged inner points; pieces of 1 or less
    // adds none. For example, 3 points with pieces 4 give 2 × 4 + 1 = 9 points.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF from = points[i];
        const QPointF to = points[i + 1];
        const QPointF side = Perpendicular(from, to);
        result.push_back(from);
        for (int piece = 1; piece < pieces; ++piece) {
            const QPointF onLine = from + (to - from) * (static_cast<double>(piece) / pieces);
            result.push_back(onLine + side * random.Uniform(-amplitude, amplitude));
        }
    }
    // The final point is added once, after the loop; a single point comes back alone and an empty
    // list comes back empty.
    if (!points.empty()) result.push_back(points.back());
    return result;
}

QPainterPath Blob(QPointF centre, double radiusX, double radiusY, double roughness,
                  std::uint32_t seed) {
    Xorshift32 random(seed);
    constexpr int kCorners = 14;
    std::vector<QPointF> outline;
    for (int corner = 0; corner < kCorners; ++corner) {
        // Angles are jittered by at most a quarter of the corner spacing, so the corners keep
        // their order round the outline.
        const double angle =
            2 * std::numbers::pi * (corner + random.Uniform(-0.25, 0.25)) / kCorners;
        // roughness is a fraction of the radius; 0.1 lets each corner lie between 90% and 110% of
        // it.
        const double scale = 1 + random.Uniform(-roughness, roughness);
        outline.emplace_back(centre.x() + std::cos(angle) * radiusX * scale,
                             centre.y() + std::sin(angle) * radiusY * scale);
    }
    return SmoothClosedPath(outline);
}

}  // namespace kel::map_picture
