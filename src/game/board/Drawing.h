#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>

#include <map>

class QQuickWindow;
class QSGNode;

namespace Game {

/// A picture in pixels, back to front, with or without a graphics processor to show it.
struct Drawing {
    struct Polygon {
        QPolygonF points; ///< Convex.
        QRgb color;
    };

    struct Stamp {
        QImage image; ///< Premultiplied, 32 bits.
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

/// Both show the drawing through `node`, which is null at first and otherwise what one of them returned before.
/// Triangles need a graphics processor: emulating one is slow, and the software backend skips them.
QSGNode* ShowAsTriangles(QSGNode* node, const Drawing& drawing, QQuickWindow& window);
QSGNode* ShowAsImage(QSGNode* node, const Drawing& drawing, QQuickWindow& window, bool isAntialiased);

} // namespace Game
