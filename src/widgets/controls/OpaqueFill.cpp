/*
 * Paints one rectangle node, and only while the colour is valid with full alpha and the item and
 * its ancestors have opacity 1. Changes of colour, opacity or parent end in `Judge`, which sets
 * `drawn` and asks for a repaint; `updatePaintNode` then makes, refreshes or drops the node.
 */
#include "widgets/controls/OpaqueFill.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace Widgets {

OpaqueFill::OpaqueFill(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void OpaqueFill::SetColor(const QColor& value)
{
    if (value == color)
        return;
    color = value;
    Q_EMIT colorChanged();
    Judge();
    // Needed besides `Judge`, which returns early when one opaque colour follows another and would
    // leave the node in the old one.
    update();
}

void OpaqueFill::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        FollowAncestors();
    else if (change == ItemOpacityHasChanged)
        Judge();
}

void OpaqueFill::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

/// Each item above may fade, or be moved into another.
void OpaqueFill::FollowAncestors()
{
    // The old chain is let go first, or an item left behind would still call `Judge`.
    for (const QMetaObject::Connection& connection : std::as_const(ancestors))
        disconnect(connection);
    ancestors.clear();
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        ancestors << connect(item, &QQuickItem::opacityChanged, this, &OpaqueFill::Judge);
        ancestors << connect(item, &QQuickItem::parentChanged, this, &OpaqueFill::FollowAncestors);
    }
    Judge();
}

void OpaqueFill::Judge()
{
    bool opaque = color.isValid() && color.alpha() == 255 && opacity() == 1;
    for (const QQuickItem* item = parentItem(); opaque && item; item = item->parentItem())
        opaque = item->opacity() == 1;
    if (opaque == drawn)
        return;
    drawn = opaque;
    Q_EMIT drawnChanged();
    update();
}

QSGNode* OpaqueFill::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // An empty size drops the node while `drawn` stays true.
    if (!drawn || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGRectangleNode*>(old);
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(color);
    return node;
}

} // namespace Widgets
