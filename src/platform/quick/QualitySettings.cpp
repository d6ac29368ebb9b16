/*
 * Turns the chosen level into sample counts and water rates; the latter also depend on whether a
 * graphics processor draws the window. That is learned once, on the rendering thread, and sent to
 * the main thread; until then the rates without one hold. Changed is raised when a level is set
 * and when the answer arrives.
 */
#include "platform/quick/QualitySettings.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/quick/Graphics.h"
#include "platform/quick/Stage.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace Platform {
namespace {

struct QualityLevel {
    const char* name;
    int samples;
    int waterRate;
    int waterRateWithoutGpu;
};

constexpr QualityLevel Levels[] = {{"Low", 0, 0, 0}, {"Medium", 2, 12, 2}, {"High", 4, 30, 5}};
/// Without a graphics processor, in pixels of the display.
constexpr double LargestHeightAtFullRate = 720;
constexpr int SlowestRate = 2;

/// To be asked on the thread that renders.
bool IsDrawnByGpu(const QQuickWindow& window)
{
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return false;
    // Without an OpenGL context another graphics API is at work, and that counts as a graphics
    // processor.
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return true;
    return !IsSoftwareRasteriser(reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER)));
}

} // namespace

QualitySettings::QualitySettings(Stage& stage)
    : stage(stage)
    , level(std::size(Levels) - 1)
{
    QQuickWindow* window = &stage.Window();
    const auto learn = [this](bool isDrawnByGpu) {
        hasGpu = isDrawnByGpu;
        Guarded([this] { Changed.Raise(); });
    };
    const auto ask = [this, window, learn] {
        // The renderer is asked here, on the rendering thread; only the answer is queued, and it
        // is dropped if `receiver` is gone by then.
        QMetaObject::invokeMethod(&receiver, std::bind_front(learn, IsDrawnByGpu(*window)), Qt::QueuedConnection);
    };
    // The main thread waits during this signal, so that this object cannot go meanwhile.
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, &receiver, ask,
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
}

QStringList QualitySettings::Names()
{
    QStringList names;
    for (const QualityLevel& each : Levels)
        names << each.name;
    return names;
}

void QualitySettings::SetLevel(int chosen)
{
    // Keeps `level` a valid index into Levels, which the getters use without a check.
    if (chosen < 0 || chosen >= std::ssize(Levels))
        throw Error(QString("There is no quality level %1.").arg(chosen));
    level = chosen;
    Changed.Raise();
}

int QualitySettings::Samples() const
{
    return Levels[level].samples;
}

int QualitySettings::WaterRate() const
{
    if (hasGpu)
        return Levels[level].waterRate;
    // Each step draws the whole window on the processor, which costs with its size.
    const int rate = Levels[level].waterRateWithoutGpu;
    const QQuickWindow& window = stage.Window();
    const double height = window.height() * window.devicePixelRatio();
    const double share = height > LargestHeightAtFullRate ? LargestHeightAtFullRate / height : 1;
    // At High, 5 steps a second become 3 at a height of 1440 (2.5 rounded), and 2 at 3600, where
    // the share alone would give 1. The inner min lets Low keep its 0.
    return std::max(std::min(rate, SlowestRate), static_cast<int>(std::lround(rate * share)));
}

} // namespace Platform
