/*
 * Ties the game to the desktop: its clipboard, its programs for web addresses, and the timing of
 * frames. RunInRealTime steps the loop from one timer on Qt's event loop, and a second timer slows
 * the first once the window has stopped animating. Its local timers are also the contexts of its
 * connections, so these end when it returns.
 */
#include "platform/quick/Desktop.h"

#include "platform/FrameLoop.h"
#include "platform/Log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <csignal>

namespace Platform {
namespace {

using namespace std::chrono_literals;

constexpr auto FrameInterval = 16ms;
constexpr auto RestingFrameInterval = 50ms;
constexpr auto StillnessBeforeResting = 1s;

// Set in the signal handler and read at the next frame, as a handler may do little more than write
// a flag of this type.
volatile std::sig_atomic_t isToldToStop = 0;

} // namespace

Clipboard::Clipboard()
{
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &receiver,
        [this] { Guarded([this] { Changed.Raise(); }); });
}

QString Clipboard::Text() const
{
    return QGuiApplication::clipboard()->text();
}

void Clipboard::SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool IUrlOpener::OpenWebAddress(const QString& text)
{
    const QUrl address(text);
    // Text without a scheme is refused, as is a bare "https:", which has no host. QUrl puts the
    // scheme in lower case, so "HTTPS" passes too.
    const bool isOfTheWeb = address.scheme() == "http" || address.scheme() == "https";
    if (!isOfTheWeb || address.host().isEmpty())
        return false;
    OpenURL(address);
    return true;
}

void DesktopUrlOpener::OpenURL(const QUrl& address)
{
    if (!QDesktopServices::openUrl(address))
        Log::Warning(QString("No program opens addresses of the kind \"%1\".").arg(address.scheme()));
}

void RunInRealTime(FrameLoop& loop, QQuickWindow& window)
{
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { isToldToStop = 1; });

    QTimer frames;
    QElapsedTimer clock;
    clock.start();
    qint64 lastFrame = 0;
    QObject::connect(&frames, &QTimer::timeout, [&] {
        if (isToldToStop)
            loop.Quit();
        const qint64 now = clock.nsecsElapsed();
        // The real time since the last frame, in seconds: 16,000,000 ns become 0.016.
        loop.Step(static_cast<float>(now - std::exchange(lastFrame, now)) / 1e9f);
        if (loop.HasStopped())
            QCoreApplication::exit();
    });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &frames,
        [&](Qt::ApplicationState state) { loop.SetPaused(state == Qt::ApplicationSuspended); });

    QTimer stillness;
    stillness.setSingleShot(true);
    QObject::connect(&stillness, &QTimer::timeout, [&] { frames.setInterval(RestingFrameInterval); });
    QObject::connect(&window, &QQuickWindow::afterAnimating, &stillness, [&] {
        // Setting the interval restarts a running timer, so it is done only on a change; otherwise
        // each drawn frame would put off the next one.
        if (frames.intervalAsDuration() != FrameInterval)
            frames.setInterval(FrameInterval);
        stillness.start(StillnessBeforeResting);
    });

    frames.setTimerType(Qt::PreciseTimer);
    frames.start(FrameInterval);
    QGuiApplication::exec();
    // Qt ends the run by itself at the end of the desktop's session; the game then ends as at any other quit.
    if (!loop.HasStopped()) {
        loop.Quit();
        loop.Step(0);
    }
}

} // namespace Platform
