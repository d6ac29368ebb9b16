/*
 * Shows a finished drawing in the Qt Quick scene graph, either as triangles and textures or as one
 * painted image. `GlyphCache` renders the glyphs that the stamps use. Both ways take the item's
 * previous node and keep it if it is of their kind, which lets them hold on to textures or the
 * rasteriser from one frame to the next.
 */
#include "game/board/Drawing.h"

#include "game/board/Rasteriser.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGVertexColorMaterial>

namespace Game {
namespace {

QImage RenderGlyph(const GlyphCache::Key& key, const QString& fontFamily)
{
    QImage image(key.size, key.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A fully transparent disc leaves no trace, so glyphs without a badge take the same path.
    painter.setBrush(QColor::fromRgba(key.disc));
    painter.drawEllipse(QRectF(image.rect()));

    // The widest glyphs are a third wider than they are high.
    QFont font(fontFamily);
    // For a size of 100 the font gets 72 pixels, and a glyph a third wider takes 96, which still
    // fits. A font size of 0 is not valid in Qt, hence the lower bound.
    font.setPixelSize(std::max(1, qRound(key.size * 0.72)));
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(key.ink));
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextSingleLine, key.glyph);
    return image;
}

/// Not a plain node: the software backend would forget where the item lies when its child is replaced.
class PaintedNode : public QSGTransformNode {
public:
    void Show(const Drawing& drawing, QQuickWindow& window, bool isAntialiased)
    {
        // The texture shares the image; while it lives, painting would first make a copy.
        delete firstChild();
        const QImage& image = rasteriser.Paint(drawing, isAntialiased);

        QSGImageNode* picture = window.createImageNode();
        picture->setTexture(window.createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
        // Deleting the image node then frees the texture too.
        picture->setOwnsTexture(true);
        picture->setSourceRect(image.rect());
        picture->setRect(image.rect());
        appendChildNode(picture);
    }

private:
    Rasteriser rasteriser;
};

class PolygonsNode : public QSGGeometryNode {
public:
    explicit PolygonsNode(const std::vector<Drawing::Polygon>& polygons)
    {
        int vertexCount = 0;
        for (const Drawing::Polygon& polygon : polygons)
            vertexCount += polygon.points.size();
        // A polygon of n points is cut into n - 2 triangles. A rectangle and a hex have 10 points
        // together and need 3 * (10 - 2 * 2) = 18 indices. Every polygon must have at least 3
        // points.
        triangles.allocate(vertexCount, 3 * (vertexCount - 2 * static_cast<int>(polygons.size())));

        QSGGeometry::ColoredPoint2D* vertices = triangles.vertexDataAsColoredPoint2D();
        uint* index = triangles.indexDataAsUInt();
        uint first = 0;
        for (const auto& [points, straightColor] : polygons) {
            // The scene graph blends premultiplied colours.
            const QRgb color = qPremultiply(straightColor);
            for (const QPointF point : points)
                vertices++->set(point.x(), point.y(), qRed(color), qGreen(color), qBlue(color), qAlpha(color));
            // A fan around the first point, which is right for convex polygons only.
            for (uint corner = 2; corner < points.size(); ++corner)
                index = std::ranges::copy(std::array{first, first + corner - 1, first + corner}, index).out;
            first += points.size();
        }

        triangles.setDrawingMode(QSGGeometry::DrawTriangles);
        // Geometry and material are members, so the node is not told to own them.
        setGeometry(&triangles);
        setMaterial(&vertexColors);
    }

private:
    QSGGeometry triangles{QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedIntType};
    QSGVertexColorMaterial vertexColors;
};

class MeshNode : public QSGNode {
public:
    void Show(const Drawing& drawing, QQuickWindow& window)
    {
        // The image nodes point to textures owned by this node and have to go before any of those
        // is freed.
        while (firstChild())
            delete firstChild();

        // Textures that are needed again move back from `previous`; the rest are freed with it at
        // the end.
        Textures previous = std::exchange(textures, {});
        for (const auto& [polygons, stamps] : drawing.sheets) {
            if (!polygons.empty())
                appendChildNode(new PolygonsNode(polygons));
            for (const Drawing::Stamp& stamp : stamps) {
                QSGImageNode* node = window.createImageNode();
                node->setTexture(TextureOf(stamp.image, previous, window));
                node->setRect(stamp.Rect());
                appendChildNode(node);
            }
        }
    }

private:
    using Textures = std::unordered_map<qint64, std::unique_ptr<QSGTexture>>;

    /// From the window's atlas, so that the stamps of a sheet are drawn as one batch.
    QSGTexture* TextureOf(const QImage& image, Textures& previous, QQuickWindow& window)
    {
        // An image that comes from the glyph cache again keeps its key, so its texture is not
        // uploaded twice.
        std::unique_ptr<QSGTexture>& texture = textures[image.cacheKey()];
        if (!texture)
            texture = std::move(previous[image.cacheKey()]);
        if (!texture)
            texture.reset(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        return texture.get();
    }

    Textures textures;
};

/// The node itself if it is of that kind, and otherwise a new one in its place.
template <class Node>
Node* Reused(QSGNode* node)
{
    // The kind changes when the quality settings gain or lose the GPU. A null node, as on the
    // first frame, also ends in a new one.
    if (auto* same = dynamic_cast<Node*>(node))
        return same;
    delete node;
    return new Node;
}

} // namespace

// The reference is good until a later call clears the images.
const QImage& GlyphCache::Image(const Key& key, const QString& fontFamily)
{
    // Resizing and fading leave many behind that are never needed again.
    constexpr std::size_t MostImages = 1000;
    if (const auto found = images.find(key); found != images.end())
        return found->second;
    if (images.size() == MostImages)
        images.clear();
    return images[key] = RenderGlyph(key, fontFamily);
}

QSGNode* ShowAsTriangles(QSGNode* node, const Drawing& drawing, QQuickWindow& window)
{
    MeshNode* mesh = Reused<MeshNode>(node);
    mesh->Show(drawing, window);
    return mesh;
}

QSGNode* ShowAsImage(QSGNode* node, const Drawing& drawing, QQuickWindow& window, bool isAntialiased)
{
    PaintedNode* painted = Reused<PaintedNode>(node);
    painted->Show(drawing, window, isAntialiased);
    return painted;
}

} // namespace Game
