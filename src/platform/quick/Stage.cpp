/*
 * Owns the window and the QML engine and keeps one root item scaled to the window, so that scenes
 * can be laid out in logical pixels. A change of the window's width or height runs `Fit`, which
 * takes the zoom from `ZoomFor` and gives the root the size that fills the window at that zoom.
 * Window events pass through a filter first, which finishes the fitting to the screen and turns a
 * close into a signal. The services travel as a property of QML contexts, written by `SetServices`
 * and found again by `ServicesOf`.
 */
#include "platform/quick/Stage.h"

#include "platform/Error.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>

namespace Platform {
namespace {

constexpr QSize SmallestSize(960, 540);
constexpr QSize UnzoomedSize(1280, 720);
constexpr const char* ServicesProperty = "services";

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Critical and fatal messages count as warnings too. On another thread the text is copied into
    // the queued call, because the reference ends with this handler.
    const auto write = type == QtDebugMsg || type == QtInfoMsg ? Log::Message : Log::Warning;
    // The log belongs to the main thread, but Qt also prints from those that render and load.
    if (!qApp || QThread::currentThread() == qApp->thread())
        write(text);
    else
        QMetaObject::invokeMethod(qApp, [write, text] { write(text); });
}

} // namespace

Stage::Stage(Container& services)
    : engine(std::make_unique<QQmlEngine>())
    , window(std::make_unique<QQuickWindow>())
    , root(new QQuickItem(window->contentItem()))
{
    engine->addImportPath("qrc:/qt/qml");
    // `create` reads this property back, so QML's singleton is this object and not a second stage.
    engine->setProperty("stage", QVariant::fromValue(this));
    // Without this the engine could delete a stage that it does not own.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    SetServices(*engine->rootContext(), services);
    // Gives the root a context, so that `ServicesOf` works for it as well.
    QQmlEngine::setContextForObject(root, engine->rootContext());

    // Scaling about the default centre would move the root's corner away from the window's.
    root->setTransformOrigin(QQuickItem::TopLeft);
    window->setMinimumSize(SmallestSize);
    window->resize(UnzoomedSize);
    window->installEventFilter(this);
    connect(window.get(), &QWindow::widthChanged, this, &Stage::Fit);
    connect(window.get(), &QWindow::heightChanged, this, &Stage::Fit);
    // The resize above came before the connections, so the root has no size until this call.
    Fit();
}

// Members go in reverse order: the window first, with the root that it owns, and then the engine.
Stage::~Stage() = default;

Stage* Stage::create(QQmlEngine* engine, QJSEngine*)
{
    return engine->property("stage").value<Stage*>();
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    // A window manager tells its frame only once the window is shown.
    const bool mayBeFramed = event->type() == QEvent::Expose || event->type() == QEvent::Move;
    if (mayBeFramed && isFitting && !window->frameMargins().isNull()) {
        // Cleared first, since the fitting may move the window and so bring another move event
        // here.
        isFitting = false;
        FitFrameToScreen();
    }
    if (event->type() != QEvent::Close)
        return false;
    event->ignore();
    Q_EMIT closeRequested();
    return true;
}

void Stage::FitToScreen()
{
    isFitting = true;
    FitFrameToScreen();
}

void Stage::FitFrameToScreen()
{
    const QScreen* screen = window->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QMargins frame = window->frameMargins();
    const QSize size = OpeningSize(available.size(), frame);
    // The minimum is lowered before the resize, which it would otherwise limit: a free area of
    // 800x600 without a frame gives 800x450.
    window->setMinimumSize(SmallestSize.boundedTo(size));
    window->resize(size);
    if (frame.isNull() || available.isEmpty())
        return;
    // Where the window manager placed it, moved only as far as it takes for the frame to lie on the free area.
    const QRect framed(window->framePosition(), size.grownBy(frame));
    // A frame larger than the area has negative room; taken as 0, it keeps the clamp's bounds in
    // order and puts the frame at the area's left or top edge.
    const auto within = [](int at, int from, int room) { return std::clamp(at, from, from + std::max(0, room)); };
    const QPoint position(within(framed.left(), available.left(), available.width() - framed.width()),
        within(framed.top(), available.top(), available.height() - framed.height()));
    if (position != framed.topLeft())
        window->setFramePosition(position);
}

// A window of 1920x1200 gets zoom 1.5 and a root of 1280x800. The signal comes last, so its
// handlers find the root already resized.
void Stage::Fit()
{
    const QSizeF size = window->size();
    const qreal previous = std::exchange(zoom, ZoomFor(size));
    root->setScale(zoom);
    root->setSize(size / zoom);
    if (zoom != previous)
        Q_EMIT zoomChanged();
}

QSize OpeningSize(QSize available, QMargins frame)
{
    const QSize inside = available.shrunkBy(frame);
    // Whole steps of 16x9 keep the ratio exact: 1920x1010 inside the frame allows 120 and 112
    // steps, hence 1792x1008. Without room for one step the unzoomed size is used.
    const int steps = std::min(inside.width() / 16, inside.height() / 9);
    return steps > 0 ? QSize(16, 9) * steps : UnzoomedSize;
}

qreal ZoomFor(QSizeF window)
{
    const auto fitting = [&](QSizeF layout) {
        return std::min(window.width() / layout.width(), window.height() / layout.height());
    };
    // Between the two layouts the zoom stays 1: 1100x700 is too small to magnify and large enough
    // not to shrink, while 800x450 gives about 0.83.
    if (const qreal larger = fitting(UnzoomedSize); larger > 1)
        return larger;
    // Below the smallest layout the scenes shrink rather than being cut off.
    return std::min(1.0, fitting(SmallestSize));
}

Container& ServicesOf(const QObject& object)
{
    // The nearest context that has the property wins, so a scene's own container hides the one at
    // the root.
    for (const QQmlContext* context = qmlContext(&object); context; context = context->parentContext()) {
        if (void* services = context->property(ServicesProperty).value<void*>())
            return *static_cast<Container*>(services);
    }
    throw Error(QString("%1 was not made by QML.").arg(object.metaObject()->className()));
}

void SetServices(QQmlContext& context, Container& services)
{
    context.setProperty(ServicesProperty, QVariant::fromValue<void*>(&services));
}

void LogQtMessages()
{
    qInstallMessageHandler(LogQtMessage);
}

} // namespace Platform
