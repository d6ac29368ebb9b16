#include "game/board/Drawing.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGVertexColorMaterial>

namespace Game {
namespace {

QRect BoundsOf(const Drawing::Polygon& polygon)
{
    return polygon.points.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
}

QImage RenderGlyph(const GlyphCache::Key& key, const QString& fontFamily)
{
    QImage image(key.size, key.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(key.disc));
    painter.drawEllipse(QRectF(image.rect()));

    // The widest glyphs are a third wider than they are high.
    QFont font(fontFamily);
    font.setPixelSize(std::max(1, qRound(key.size * 0.72)));
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(key.ink));
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextSingleLine, key.glyph);
    return image;
}

class PaintedNode : public QSGNode {
public:
    void Show(const Drawing& drawing, QQuickWindow& window, bool isAntialiased)
    {
        // The texture shares the image; while it lives, painting would first make a copy.
        delete firstChild();
        const QImage& image = rasteriser.Paint(drawing, isAntialiased);

        QSGImageNode* picture = window.createImageNode();
        picture->setTexture(window.createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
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
        triangles.allocate(vertexCount, 3 * (vertexCount - 2 * static_cast<int>(polygons.size())));

        QSGGeometry::ColoredPoint2D* vertices = triangles.vertexDataAsColoredPoint2D();
        uint* index = triangles.indexDataAsUInt();
        uint first = 0;
        for (const auto& [points, straightColor] : polygons) {
            const QRgb color = qPremultiply(straightColor);
            for (const QPointF point : points)
                vertices++->set(point.x(), point.y(), qRed(color), qGreen(color), qBlue(color), qAlpha(color));
            for (uint corner = 2; corner < points.size(); ++corner)
                index = std::ranges::copy(std::array{first, first + corner - 1, first + corner}, index).out;
            first += points.size();
        }

        triangles.setDrawingMode(QSGGeometry::DrawTriangles);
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
        while (firstChild())
            delete firstChild();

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
        std::unique_ptr<QSGTexture>& texture = textures[image.cacheKey()];
        if (!texture)
            texture = std::move(previous[image.cacheKey()]);
        if (!texture)
            texture.reset(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        return texture.get();
    }

    Textures textures;
};

void PaintSheet(QPainter& painter, const Drawing::Sheet& sheet, QRect dirty)
{
    for (const Drawing::Polygon& polygon : sheet.polygons) {
        if (BoundsOf(polygon).intersects(dirty)) {
            painter.setBrush(QColor::fromRgba(polygon.color));
            painter.drawConvexPolygon(polygon.points);
        }
    }
    for (const Drawing::Stamp& stamp : sheet.stamps) {
        if (stamp.Rect().intersects(dirty))
            painter.drawImage(stamp.topLeft, stamp.image);
    }
}

} // namespace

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

const QImage& Rasteriser::Paint(const Drawing& drawing, bool isAntialiased)
{
    std::vector<Trace> next = TracesOf(drawing);
    QRect dirty = Difference(next);
    traces = std::move(next);
    if (std::exchange(wasAntialiased, isAntialiased) != isAntialiased || image.size() != drawing.size) {
        image = QImage(drawing.size, QImage::Format_ARGB32_Premultiplied);
        dirty = image.rect();
    }

    QPainter painter(&image);
    painter.setClipRect(dirty);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(dirty, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, isAntialiased);
    painter.setPen(Qt::NoPen);
    for (const Drawing::Sheet& sheet : drawing.sheets)
        PaintSheet(painter, sheet, dirty);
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
        for (const Drawing::Stamp& stamp : stamps)
            all.push_back({qHashMulti(0, stamp.image.cacheKey(), stamp.topLeft.x(), stamp.topLeft.y()), stamp.Rect()});
    }
    std::ranges::sort(all, {}, &Trace::hash);
    return all;
}

QRect Rasteriser::Difference(const std::vector<Trace>& next) const
{
    std::vector<Trace> changed;
    std::ranges::set_symmetric_difference(traces, next, std::back_inserter(changed), {}, &Trace::hash, &Trace::hash);
    QRect dirty;
    for (const Trace& trace : changed)
        dirty |= trace.bounds;
    return dirty;
}

QSGNode* UpdateNode(QSGNode* node, const Drawing& drawing, QQuickWindow& window, bool isAntialiased)
{
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto* painted = node ? static_cast<PaintedNode*>(node) : new PaintedNode;
        painted->Show(drawing, window, isAntialiased);
        return painted;
    }
    auto* mesh = node ? static_cast<MeshNode*>(node) : new MeshNode;
    mesh->Show(drawing, window);
    return mesh;
}

} // namespace Game
