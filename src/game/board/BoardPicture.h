#pragma once

#include "game/board/Drawing.h"
#include "game/board/Projection.h"
#include "game/board/TileOverlays.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace Game {

/// What the board takes from the theme.
class BoardStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor shallows MEMBER shallows)
    Q_PROPERTY(QColor foam MEMBER foam)
    Q_PROPERTY(QColor sand MEMBER sand)
    Q_PROPERTY(QColor quay MEMBER quay)
    Q_PROPERTY(QColor shadow MEMBER shadow)
    Q_PROPERTY(QColor navy MEMBER navy)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor danger MEMBER danger)
    Q_PROPERTY(QString glyphFamily MEMBER glyphFamily)
    Q_PROPERTY(QString addGlyph MEMBER addGlyph)
    Q_PROPERTY(QString removeGlyph MEMBER removeGlyph)
    Q_PROPERTY(QString lockGlyph MEMBER lockGlyph)

public:
    QColor shallows, foam, sand, quay, shadow, navy, accent, danger;
    QString glyphFamily, addGlyph, removeGlyph, lockGlyph;
};

/// A board as one camera sees it.
struct BoardPicture {
    const Board& board;
    const TileOverlays& overlays;
    int mapSize;
    Projection projection;

    Drawing Draw(QSize size, const BoardStyle& style, GlyphCache& glyphs) const;
    /// The tile that the ray through the pixel meets first; none over open water.
    std::optional<Coordinates> Pick(QPointF pixel) const;
    /// The height of the tile's surface, or of the roof on it.
    float TopOf(const Tile& tile) const;
};

} // namespace Game
