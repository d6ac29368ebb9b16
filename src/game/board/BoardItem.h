#pragma once

#include "game/board/BoardView.h"

#include <QQuickItem>

namespace Game {

/// Draws all tiles of a board, one unit of its size to a pixel, and finds the tile under the mouse or a finger.
class BoardItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Game::BoardView* view MEMBER view REQUIRED)
    Q_PROPERTY(Game::BoardStyle* style MEMBER style REQUIRED)
    Q_PROPERTY(QRectF freeArea MEMBER freeArea NOTIFY freeAreaChanged)

public:
    BoardItem();

    /// The middle of what is seen of a tile.
    QPointF CentreOf(Coordinates hex) const;

Q_SIGNALS:
    void freeAreaChanged();

private:
    void componentComplete() override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseUngrabEvent() override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent*) override;

    void DragTo(QPointF point);
    PointerEvents::Target Pick(QPointF point) const;

    BoardView* view = nullptr;
    BoardStyle* style = nullptr;
    QRectF freeArea;
    GlyphCache glyphs;
    Drawing drawing;
    std::optional<QPointF> dragPoint; ///< Only while the pointer is down.
};

} // namespace Game
