/*
 * Turns a board into a Qt Quick item and mouse input into pointer events. Changes of the view, the
 * size or the free area merely ask for a polish; `updatePolish` then builds the drawing, and
 * `updatePaintNode` hands that kept result to the scene graph. Pointer positions go through
 * `Pick`, which asks for a picture with the same size and free area, so that hits follow the
 * projection of the drawing.
 */
#include "game/board/BoardItem.h"

#include "platform/Log.h"

#include <QSGNode>

namespace Game {

using Platform::Guarded;

BoardItem::BoardItem()
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

QPointF BoardItem::CentreOf(Coordinates hex) const
{
    const std::optional<BoardPicture> shown = view->Picture(size(), freeArea);
    const BoardPicture& picture = Platform::Required(shown, "map");
    const Tile& tile = Platform::Required(picture.board.Find(hex), "tile");
    return picture.projection.ToPicture(PositionOf(hex, picture.TopOf(tile)));
}

void BoardItem::componentComplete()
{
    QQuickItem::componentComplete();
    // `view` is a required property and set by now; in the constructor it would still be null.
    connect(view, &BoardView::pictureChanged, this, &QQuickItem::polish);
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, signal, this, &QQuickItem::polish);
    connect(this, &BoardItem::freeAreaChanged, this, &QQuickItem::polish);
    polish();
}

void BoardItem::updatePolish()
{
    Guarded([this] {
        const std::optional<BoardPicture> picture = view->Picture(size(), freeArea);
        drawing = picture ? picture->Draw(size().toSize(), *style, glyphs) : Drawing();
        update();
    });
}

QSGNode* BoardItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // Empty as long as there is no picture. Qt leaves it to the item to delete its old node before
    // it returns null.
    if (drawing.size.isEmpty()) {
        delete node;
        return nullptr;
    }
    return view->HasGpu() ? ShowAsTriangles(node, drawing, *window())
                          : ShowAsImage(node, drawing, *window(), view->Samples() > 0);
}

void BoardItem::mousePressEvent(QMouseEvent* event)
{
    dragPoint = event->position();
    Guarded([&] { view->Pointer().Press(Pick(event->position())); });
}

void BoardItem::mouseMoveEvent(QMouseEvent* event)
{
    Guarded([&] { DragTo(event->position()); });
}

void BoardItem::mouseReleaseEvent(QMouseEvent*)
{
    mouseUngrabEvent();
}

void BoardItem::mouseUngrabEvent()
{
    dragPoint.reset();
    Guarded([this] { view->Pointer().Release(); });
}

void BoardItem::hoverMoveEvent(QHoverEvent* event)
{
    // While the pointer is down, `DragTo` reports its moves instead.
    if (!dragPoint)
        Guarded([&] { view->Pointer().MoveTo(Pick(event->position())); });
}

void BoardItem::hoverLeaveEvent(QHoverEvent*)
{
    if (!dragPoint)
        Guarded([this] { view->Pointer().Leave(); });
}

/// In small steps, so that a quick stroke skips no tile and a trembling finger enters none.
void BoardItem::DragTo(QPointF point)
{
    // At a height of 1080 the stride is 9: a stroke of 30 pixels picks at 9, 18 and 27, and the
    // last 3 count towards the next event. `dragPoint` is tested before every step, so nothing
    // happens without a press, and a release in between ends the stroke.
    const double stride = std::max(1.0, height() / 120);
    while (dragPoint && QLineF(*dragPoint, point).length() >= stride) {
        const QLineF rest(*dragPoint, point);
        dragPoint = rest.pointAt(stride / rest.length());
        view->Pointer().MoveTo(Pick(*dragPoint));
    }
}

PointerEvents::Target BoardItem::Pick(QPointF point) const
{
    const std::optional<BoardPicture> picture = view->Picture(size(), freeArea);
    return picture ? picture->Pick(point) : std::nullopt;
}

} // namespace Game
