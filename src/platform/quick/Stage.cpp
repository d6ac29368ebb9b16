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
    engine->setProperty("stage", QVariant::fromValue(this));
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    SetServices(*engine->rootContext(), services);
    QQmlEngine::setContextForObject(root, engine->rootContext());

    root->setTransformOrigin(QQuickItem::TopLeft);
    window->setMinimumSize(SmallestSize);
    window->resize(UnzoomedSize);
    window->installEventFilter(this);
    connect(window.get(), &QWindow::widthChanged, this, &Stage::Fit);
    connect(window.get(), &QWindow::heightChanged, this, &Stage::Fit);
    Fit();
}

Stage::~Stage() = default;

Stage* Stage::create(QQmlEngine* engine, QJSEngine*)
{
    return engine->property("stage").value<Stage*>();
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Close)
        return false;
    event->ignore();
    Q_EMIT closeRequested();
    return true;
}

void Stage::FitToScreen()
{
    const QSize size = OpeningSize(window->screen() ? window->screen()->availableSize() : QSize());
    window->setMinimumSize(SmallestSize.boundedTo(size));
    window->resize(size);
}

void Stage::Fit()
{
    const QSizeF size = window->size();
    const qreal previous = std::exchange(zoom, ZoomFor(size));
    root->setScale(zoom);
    root->setSize(size / zoom);
    if (zoom != previous)
        Q_EMIT zoomChanged();
}

QSize OpeningSize(QSize available)
{
    const int steps = std::min(available.width() / 16, available.height() / 9);
    return steps > 0 ? QSize(16, 9) * steps : UnzoomedSize;
}

qreal ZoomFor(QSizeF window)
{
    const auto fitting = [&](QSizeF layout) {
        return std::min(window.width() / layout.width(), window.height() / layout.height());
    };
    if (const qreal larger = fitting(UnzoomedSize); larger > 1)
        return larger;
    // Below the smallest layout the scenes shrink rather than being cut off.
    return std::min(1.0, fitting(SmallestSize));
}

Container& ServicesOf(const QObject& object)
{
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
