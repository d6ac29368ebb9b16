#include "platform/quick/Stage.h"

#include "platform/Error.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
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

void Stage::Fit()
{
    const QSizeF size = window->size();
    const qreal fitting = std::min(size.width() / UnzoomedSize.width(), size.height() / UnzoomedSize.height());
    const qreal previous = std::exchange(zoom, std::max(1.0, fitting));
    root->setScale(zoom);
    root->setSize(size / zoom);
    if (zoom != previous)
        Q_EMIT zoomChanged();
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
