/*
 * Paints an achievement's picture with QPainter, and every property shares the one `changed`
 * signal, which schedules a repaint. A paint either draws the coloured image over the whole item
 * or a grey one inside a track circle with a progress arc on top. The image is decoded from its
 * URL again on each paint, so nothing cached can go stale when `picture` changes.
 */
#pragma once

#include <QImageReader>
#include <QPainter>
#include <QQmlFile>
#include <QQuickPaintedItem>

#include <span>

namespace Corvane::Framework::Achievements {

/// An achievement's picture: in full colour once it is completed, and until then grey, in a ring that fills.
class ImageProgress : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl picture MEMBER picture NOTIFY changed)
    Q_PROPERTY(float progress MEMBER progress NOTIFY changed)
    Q_PROPERTY(bool isCompleted MEMBER isCompleted NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    Q_PROPERTY(QColor trackColor MEMBER trackColor NOTIFY changed)
    Q_PROPERTY(QString percentage READ Percentage NOTIFY changed)

public:
    ImageProgress()
    {
        connect(this, &ImageProgress::changed, this, [this] { update(); });
    }

    // Cuts off rather than rounds, so 0.999 reads 99% and 100% needs the full value.
    QString Percentage() const { return QString::number(static_cast<int>(progress * 100)) + u'%'; }

    void paint(QPainter* painter) override
    {
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (isCompleted) {
            painter->drawImage(boundingRect(), Saturated());
            return;
        }
        painter->drawImage(Inset(2 * ringWidth), Desaturated());
        painter->setPen(QPen(trackColor, ringWidth));
        // A pen is centred on its outline, so insetting by half its width keeps the 6 wide ring
        // inside the item.
        painter->drawEllipse(Inset(ringWidth / 2));
        painter->setPen(QPen(color, ringWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. A quarter
        // turn starts at the top and the minus runs clockwise: 0.25 gives -1440, ending at three
        // o'clock.
        painter->drawArc(Inset(ringWidth / 2), fullTurn / 4, qRound(-progress * fullTurn));
    }

Q_SIGNALS:
    void changed();

private:
    static constexpr qreal ringWidth = 6;
    static constexpr int fullTurn = 360 * 16;

    QRectF Inset(qreal margin) const { return boundingRect().adjusted(margin, margin, -margin, -margin); }

    QImage Saturated() const
    {
        QImageReader reader(QQmlFile::urlToLocalFileOrQrc(picture));
        reader.setScaledSize(textureSize());
        return reader.read().convertToFormat(QImage::Format_ARGB32);
    }

    QImage Desaturated() const
    {
        QImage image = Saturated();
        // ARGB32 rows have no padding, so the pixels form one run. Opaque alpha 255 becomes 170.
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height()))
            pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel) * 2 / 3);
        return image;
    }

    QUrl picture;
    float progress = 0;
    bool isCompleted = false;
    QColor color;
    QColor trackColor;
};

} // namespace Corvane::Framework::Achievements
