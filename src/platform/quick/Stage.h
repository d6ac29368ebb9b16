#pragma once

#include <QMargins>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class QJSEngine;
class QQmlContext;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

Q_MOC_INCLUDE(<QQuickItem>)

namespace Platform {

class Container;

/// The window and its QML engine. Scenes lie on one item that is zoomed once the window is larger than 1280x720, or
/// smaller than 960x540, so they are laid out for 960x540 to about 1280x720 logical pixels whatever the display.
class Stage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal zoom READ Zoom NOTIFY zoomChanged)
    Q_PROPERTY(QQuickItem* root READ Root CONSTANT)

public:
    /// `services` is what `ServicesOf` gives to objects outside any scene.
    explicit Stage(Container& services);
    ~Stage() override;

    static Stage* create(QQmlEngine* engine, QJSEngine*);

    QQuickWindow& Window() const { return *window; }
    /// Sizes the window to its screen before it is shown, and once more when it is shown in a window manager's frame;
    /// until then it has the size that scenes are laid out at.
    void FitToScreen();
    QQmlEngine& Engine() const { return *engine; }
    QQuickItem* Root() const { return root; }
    qreal Zoom() const { return zoom; }

Q_SIGNALS:
    void zoomChanged();
    /// The window stays open until the game has quit in order.
    void closeRequested();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Fit();
    void FitFrameToScreen();

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* root;
    qreal zoom = 1;
    bool isFitting = false; ///< Until the window's frame is known.
};

/// The size of a window opened on a screen whose free area is `available`, in a frame with these margins: the largest
/// of 16:9 whose frame fits in it.
QSize OpeningSize(QSize available, QMargins frame = {});
/// By how much the scenes are magnified in a window of that size.
qreal ZoomFor(QSizeF window);

/// For a C++ object that QML made, and that therefore has no constructor arguments: the container of its scene.
/// It is known from `classBegin` on.
Container& ServicesOf(const QObject& object);
void SetServices(QQmlContext& context, Container& services);

/// Sends what Qt and QML print to the log.
void LogQtMessages();

} // namespace Platform
