#pragma once

#include <QColor>
#include <QList>
#include <QQuickItem>

namespace Widgets {

/// A plain rectangle of an opaque colour, laid under something of the same colour, such as the inside of a card. Qt
/// Quick's software renderer then paints nothing that it covers, when what lies behind moves, neither what is beneath
/// nor what is on top. It draws only while it and every item that it lies in are wholly opaque: as soon as one of them
/// fades, it steps aside, and nothing shows twice through the fading colour.
class OpaqueFill : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(bool drawn READ IsDrawn NOTIFY drawnChanged)

public:
    explicit OpaqueFill(QQuickItem* parent = nullptr);

    void SetColor(const QColor& value);
    bool IsDrawn() const { return drawn; }

Q_SIGNALS:
    void colorChanged();
    void drawnChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void FollowAncestors();
    void Judge();

    QColor color;
    bool drawn = false;
    QList<QMetaObject::Connection> ancestors;
};

} // namespace Widgets
