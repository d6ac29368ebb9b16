/*
 * Paints a drawing on the processor and keeps the image for the next one. `Paint` reduces each
 * polygon and stamp to a hash with its bounds, compares these with the traces of the drawing
 * before, and joins the bounds of those that only one of the two has into a single rectangle. A
 * `Brush` clears that rectangle and paints all sheets again in their order, clipped to it. The
 * traces, the image and the mode therefore have to change together.
 */
#include "game/board/Rasteriser.h"

#include <QtMath>

namespace Game {
namespace {

// Rounded outwards, so that pixels which the polygon covers only in part lie within.
QRect BoundsOf(const Drawing::Polygon& polygon)
{
    return polygon.points.boundingRect().toAlignedRect();
}

/// A premultiplied colour times a share from 0 to 256, two channels at a time.
QRgb Scaled(QRgb color, uint share)
{
    // Two channels fit side by side because each product stays below 65536: 255 * 128 >> 8 gives
    // 127 in its own 16 bits. The mask drops what spills into the channel below. A share of 256
    // changes nothing.
    return (((color & 0xFF00FF) * share >> 8) & 0xFF00FF) | (((color >> 8) & 0xFF00FF) * share & 0xFF00FF00);
}

void Blend(QRgb& pixel, QRgb color)
{
    // The sum cannot carry from one channel into the next, as a premultiplied channel is never
    // above its alpha: at alpha 128, at most 128 + 127 = 255.
    pixel = color + Scaled(pixel, 256 - qAlpha(color));
}

/// Paints within one rectangle of an image. It knows that polygons are convex, which makes it several times as fast as
/// QPainter, and a full board fit in a frame.
class Brush {
public:
    Brush(QImage& image, QRect clip, bool isAntialiased)
        : pixels(reinterpret_cast<QRgb*>(image.bits()))
        , width(image.width())
        , clip(clip & image.rect())
        , isAntialiased(isAntialiased)
    {
    }

    void Clear()
    {
        // Blending adds to what is there, so the old pixels have to become transparent first. An
        // empty clip ends above its start, and the loop does not run.
        for (int y = clip.top(); y <= clip.bottom(); ++y)
            std::fill_n(Row(y) + clip.left(), clip.width(), 0);
    }

    void Fill(const Drawing::Polygon& polygon)
    {
        const QRect area = BoundsOf(polygon) & clip;
        if (area.isEmpty())
            return;

        // Every slice starts out empty again, while the vector keeps its memory from one polygon
        // to the next.
        rows.assign(area.height(), Slices());
        for (int i = 0; i < polygon.points.size(); ++i)
            Trace(polygon.points[i], polygon.points[(i + 1) % polygon.points.size()], area);
        const QRgb color = qPremultiply(polygon.color);
        for (int y = area.top(); y <= area.bottom(); ++y)
            FillRow(Row(y), rows[y - area.top()], color);
    }

    void Stamp(const Drawing::Stamp& stamp)
    {
        const QRect area = stamp.Rect() & clip;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(stamp.image.constScanLine(y - stamp.topLeft.y()));
            for (int x = area.left(); x <= area.right(); ++x)
                Blend(Row(y)[x], source[x - stamp.topLeft.x()]);
        }
    }

private:
    // `Slices` lists one initial value for each slice, and 256 has to divide evenly by the count,
    // so that full coverage comes to exactly 256.
    static constexpr int SliceCount = 4;
    // An untouched slice has its left end far beyond its right one, and so covers nothing.
    static constexpr float Far = 1e6f;

    /// Where the polygon begins and ends at several heights within one row of pixels.
    struct Slices {
        std::array<float, SliceCount> left{Far, Far, Far, Far};
        std::array<float, SliceCount> right{-Far, -Far, -Far, -Far};

        /// From 0 to 256.
        uint CoverageAt(float x) const
        {
            float covered = 0;
            for (int i = 0; i < SliceCount; ++i)
                covered += std::max(0.0f, std::min(right[i], x + 1) - std::max(left[i], x));
            // If all four slices begin at 2.25 and run on past 3, pixel 2 is covered by 4 * 0.75 =
            // 3, which gives 192.
            return static_cast<int>(covered * (256 / SliceCount));
        }
    };

    // Rows follow each other without padding, since each pixel takes 32 bits.
    QRgb* Row(int y) const { return pixels + std::ptrdiff_t(y) * width; }

    void Trace(QPointF from, QPointF to, QRect area)
    {
        if (from.y() > to.y())
            std::swap(from, to);
        const int offset = area.top() * SliceCount;
        // An edge counts for the slices whose middle it crosses. From y = 1 to y = 2 these are
        // slices 4 to 7, with middles from 1.125 to 1.875.
        const int first = std::max(qCeil(from.y() * SliceCount - 0.5), offset);
        const int end = std::min(qCeil(to.y() * SliceCount - 0.5), offset + area.height() * SliceCount);
        // Level edges end here too, before the slope would divide by zero.
        if (first >= end)
            return;

        const double slope = (to.x() - from.x()) / (to.y() - from.y());
        for (int slice = first; slice < end; ++slice) {
            const float x = from.x() + ((slice + 0.5) / SliceCount - from.y()) * slope;
            const uint index = slice - offset;
            float& left = rows[index / SliceCount].left[index % SliceCount];
            float& right = rows[index / SliceCount].right[index % SliceCount];
            // The outline of a convex polygon crosses a slice at two places, so the least and the
            // greatest x are all there is to keep. A hollow in the shape would be filled.
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }

    void FillRow(QRgb* row, const Slices& slices, QRgb color) const
    {
        const int begin = std::max(static_cast<int>(std::ranges::min(slices.left)), clip.left());
        const int end = std::min(static_cast<int>(std::ranges::max(slices.right)), clip.right()) + 1;
        if (begin >= end)
            return;
        // With left ends from 2.2 to 2.8 and right ends from 9.1 to 9.6, pixels 2 and 9 are edges
        // and 3 to 8 are solid. If a slice is empty, the clamps leave no solid part, and the whole
        // row is measured pixel by pixel.
        const int solidBegin = std::clamp(static_cast<int>(std::ranges::max(slices.left)) + 1, begin, end);
        const int solidEnd = std::clamp(static_cast<int>(std::ranges::min(slices.right)), solidBegin, end);

        const auto fillEdge = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                const uint coverage = slices.CoverageAt(x);
                // Without antialiasing a pixel is painted in full from a coverage of 128, and
                // otherwise not at all.
                Blend(row[x], Scaled(color, isAntialiased ? coverage : (coverage + 128) & 256));
            }
        };
        fillEdge(begin, solidBegin);
        fillEdge(solidEnd, end);
        if (qAlpha(color) == 255)
            std::fill(row + solidBegin, row + solidEnd, color);
        else
            std::for_each(row + solidBegin, row + solidEnd, [color](QRgb& pixel) { Blend(pixel, color); });
    }

    QRgb* pixels;
    int width;
    QRect clip;
    bool isAntialiased;
    std::vector<Slices> rows;
};

} // namespace

const QImage& Rasteriser::Paint(const Drawing& drawing, bool isAntialiased)
{
    std::vector<Trace> next = TracesOf(drawing);
    QRect dirty = Difference(next);
    traces = std::move(next);
    // The exchange stands first so that it runs every time. A new image has undefined pixels, so
    // all of it is painted.
    if (std::exchange(wasAntialiased, isAntialiased) != isAntialiased || image.size() != drawing.size) {
        image = QImage(drawing.size, QImage::Format_ARGB32_Premultiplied);
        dirty = image.rect();
    }

    Brush brush(image, dirty, isAntialiased);
    brush.Clear();
    for (const auto& [polygons, stamps] : drawing.sheets) {
        for (const Drawing::Polygon& polygon : polygons)
            brush.Fill(polygon);
        for (const Drawing::Stamp& stamp : stamps)
            brush.Stamp(stamp);
    }
    return image;
}

std::vector<Rasteriser::Trace> Rasteriser::TracesOf(const Drawing& drawing)
{
    std::vector<Trace> all;
    for (const auto& [polygons, stamps] : drawing.sheets) {
        for (const Drawing::Polygon& polygon : polygons) {
            const std::size_t shape = qHashBits(polygon.points.constData(), polygon.points.size() * sizeof(QPointF));
            all.push_back({qHashMulti(0, shape, polygon.color), BoundsOf(polygon)});
        }
        // The cache key stands for the contents of the image, which saves reading its pixels.
        for (const Drawing::Stamp& stamp : stamps)
            all.push_back({qHashMulti(0, stamp.image.cacheKey(), stamp.topLeft.x(), stamp.topLeft.y()), stamp.Rect()});
    }
    std::ranges::sort(all, {}, &Trace::hash);
    return all;
}

QRect Rasteriser::Difference(const std::vector<Trace>& next) const
{
    std::vector<Trace> changed;
    // Both lists have to be sorted by hash for this. A polygon that moved is in it twice, with its
    // old and its new bounds, so the place it left is repainted too.
    std::ranges::set_symmetric_difference(traces, next, std::back_inserter(changed), {}, &Trace::hash, &Trace::hash);
    QRect dirty;
    for (const Trace& trace : changed)
        dirty |= trace.bounds;
    return dirty;
}

} // namespace Game
