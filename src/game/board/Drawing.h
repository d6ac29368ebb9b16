#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>

#include <map>

class QQuickWindow;
class QSGNode;

namespace Game {

/// A picture in pixels, back to front, that either backend can show.
struct Drawing {
    struct Polygon {
        QPolygonF points; ///< Convex.
        QRgb color;
    };

    struct Stamp {
        QImage image;
        QPoint topLeft;

        QRect Rect() const { return {topLeft, image.size()}; }
    };

    struct Sheet {
        std::vector<Polygon> polygons;
        std::vector<Stamp> stamps; ///< They lie over the polygons.
    };

    QSize size;
    std::vector<Sheet> sheets;
};

/// Glyphs as images of exactly the size at which they are shown, each rendered once.
class GlyphCache {
public:
    struct Key {
        QString glyph;
        int size; ///< Of the square image, in pixels.
        QRgb ink;
        QRgb disc = 0; ///< The colour of a round badge behind the glyph.

        auto Tied() const { return std::tie(size, ink, disc, glyph); }
        bool operator<(const Key& other) const { return Tied() < other.Tied(); }
    };

    const QImage& Image(const Key& key, const QString& fontFamily);

private:
    std::map<Key, QImage> images;
};

/// Keeps an image of the latest drawing, and repaints only where that differs from the one before.
class Rasteriser {
public:
    const QImage& Paint(const Drawing& drawing, bool isAntialiased);

private:
    struct Trace {
        std::size_t hash;
        QRect bounds;
    };

    static std::vector<Trace> TracesOf(const Drawing& drawing);
    QRect Difference(const std::vector<Trace>& next) const;

    QImage image;
    std::vector<Trace> traces; ///< Sorted by hash.
    bool wasAntialiased = false;
};

/// Shows the drawing through `node`, which is null at first and otherwise what this returned before: as triangles, or
/// as an image under the software backend, which skips those.
QSGNode* UpdateNode(QSGNode* node, const Drawing& drawing, QQuickWindow& window, bool isAntialiased);

} // namespace Game
