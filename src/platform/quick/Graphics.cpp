/*
 * Finds out what draws the picture and picks Qt Quick's renderer accordingly. ChooseRenderer has
 * to run before the first window and leaves the costliest question for last: first a choice in the
 * environment, then the device files, and only then a trial OpenGL context. DescribeGraphics works
 * later, with the window's own context, on the thread that renders.
 */
#include "platform/quick/Graphics.h"

#include "platform/Log.h"

#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>

namespace Platform {
namespace {

/// Of the context that is current on this thread; there is none when the window is painted in software.
SystemFacts WithGraphics(SystemFacts facts)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return facts;
    QOpenGLFunctions& gl = *context->functions();
    const auto text = [&](GLenum name) { return QString(reinterpret_cast<const char*>(gl.glGetString(name))); };
    const auto has = [&](const char* extension) { return context->hasExtension(extension); };

    facts.graphicsDeviceType = context->isOpenGLES() ? "OpenGLES" : "OpenGLCore";
    facts.graphicsDeviceName = text(GL_RENDERER);
    facts.graphicsDeviceVendor = text(GL_VENDOR);
    facts.graphicsDeviceVersion = text(GL_VERSION);
    facts.graphicsMultiThreaded = QThread::currentThread() != qApp->thread();
    // Major times ten plus minor, so OpenGL 4.6 gives 46.
    facts.graphicsShaderLevel = context->format().majorVersion() * 10 + context->format().minorVersion();
    gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    gl.glGetIntegerv(GL_MAX_DRAW_BUFFERS, &facts.supportedRenderTargetCount);
    facts.npotSupport = gl.hasOpenGLFeature(QOpenGLFunctions::NPOTTextureRepeat) ? "Full" : "Restricted";
    facts.supports3DTextures = has("GL_EXT_texture3D") || has("GL_OES_texture_3D");
    facts.supportsComputeShaders = has("GL_ARB_compute_shader");
    facts.supportsInstancing = has("GL_ARB_draw_instanced");
    facts.supportsShadows = has("GL_ARB_shadow");
    facts.supportsSparseTextures = has("GL_ARB_sparse_texture");
    return facts;
}

/// Of a context made for the question alone; the empty text when none can be made.
QString OpenGlRenderer()
{
    // The surface is declared first so that it outlives the context made current on it.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    const QString renderer(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();
    return renderer;
}

} // namespace

Display PrimaryDisplay()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // Qt gives the size in logical pixels: 1280 x 720 at a ratio of 1.5 is a display of 1920 x
    // 1080, and 96 dots per inch become 144.
    const qreal ratio = screen->devicePixelRatio();
    const QSize pixels = screen->size() * ratio;
    return {pixels.width(), pixels.height(), static_cast<float>(screen->physicalDotsPerInch() * ratio)};
}

void DescribeGraphics(QQuickWindow& window, SystemFacts& facts)
{
    // This runs on the thread that renders, so it works on a copy.
    const auto describe = [&window, &facts, known = facts] {
        // Brings the result to the window's thread and replaces all of `facts`, including whatever
        // was set after this function copied it, so the other facts have to be filled in before.
        QMetaObject::invokeMethod(&window, [&facts, found = WithGraphics(known)] { facts = found; });
    };
    // Direct, since the context is current only on the rendering thread, and for the first frame
    // only.
    QObject::connect(&window, &QQuickWindow::afterRendering, &window, describe,
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

bool IsSoftwareRasteriser(const QString& openGlRenderer)
{
    // Parts of names, matched anywhere and in either case, so "Mesa LLVMpipe" is found by the
    // first.
    static const QStringList Rasterisers = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic", "basic render driver"};
    return std::ranges::any_of(
        Rasterisers, [&](const QString& each) { return openGlRenderer.contains(each, Qt::CaseInsensitive); });
}

bool HasGraphicsDevice(const QString& devices)
{
#ifdef Q_OS_LINUX
    const auto has = [](const QString& folder, const QString& pattern) {
        // Device nodes are neither files nor folders to QDir, which lists them only with
        // QDir::System. A folder that is missing counts as empty.
        return !QDir(folder, pattern, QDir::NoSort, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty();
    };
    return has(devices + "/dri", "*") || has(devices, "nvidia*");
#else
    Q_UNUSED(devices)
    return true;
#endif
}

bool SwitchesToSoftware(
    const QProcessEnvironment& environment, bool hasGraphicsDevice, const std::function<QString()>& openGlRenderer)
{
    // Any value that is not empty counts as a choice, whatever it names.
    const bool isChosen =
        !environment.value("QT_QUICK_BACKEND").isEmpty() || !environment.value("QSG_RHI_BACKEND").isEmpty();
    if (isChosen)
        return false;
    // Returns before `openGlRenderer` is called, so that no OpenGL driver is loaded for nothing.
    if (!hasGraphicsDevice)
        return true;
    const QString renderer = openGlRenderer();
    return renderer.isEmpty() || IsSoftwareRasteriser(renderer);
}

void ChooseRenderer()
{
    const bool hasGraphicsDevice = HasGraphicsDevice("/dev");
    QString renderer;
    // Keeps the answer for the message below. It also stays empty when the question was not asked,
    // so the missing device is checked first there.
    const auto asked = [&renderer] { return renderer = OpenGlRenderer(); };
    if (!SwitchesToSoftware(QProcessEnvironment::systemEnvironment(), hasGraphicsDevice, asked))
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (!hasGraphicsDevice)
        Log::Message("Drawing with Qt Quick's software renderer, as there is no graphics device.");
    else if (renderer.isEmpty())
        Log::Message("Drawing with Qt Quick's software renderer, as there is no OpenGL.");
    else
        Log::Message(
            QString("Drawing with Qt Quick's software renderer, as OpenGL is rasterised on the processor by %1.")
                .arg(renderer));
}

} // namespace Platform
