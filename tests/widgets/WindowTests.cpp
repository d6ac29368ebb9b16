/*
 * Checks which renderer is picked, how large the window opens, how scenes are zoomed and how often
 * a Wave steps. The renderer and size tests walk tables of inputs and call functions of Platform
 * directly, with a made-up environment and a temporary folder in place of the real machine. The
 * zoom test goes on to build a real Stage and compares it with the same functions. The Wave test
 * runs QML in a StageDriver and records what the item shows.
 */
#include "platform/quick/Graphics.h"
#include "platform/quick/Stage.h"
#include "support/StageDriver.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>

using namespace Testing;

namespace {

TEST(Renderer, SoftwareIsTakenForARasteriserOnTheProcessorUnlessARendererWasChosen)
{
    // One row is one machine: two environment variables, whether it has a graphics device, the
    // OpenGL renderer's name, and the expected answer. The AMD row has LLVM in its name and must
    // still not switch, so a search for that word alone would be wrong.
    struct Case {
        const char* quickBackend;
        const char* rhiBackend;
        bool hasGraphicsDevice;
        const char* openGlRenderer;
        bool switches;
    };
    const Case cases[] = {
        {"", "", true, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"", "", true, "softpipe", true},
        {"", "", true, "Software Rasterizer", true},
        {"", "", true, "GDI Generic", true},
        {"", "", true, "", true}, // no OpenGL at all
        {"", "", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", "", true, "AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"", "", true, "virgl (Mesa Intel(R) Xe Graphics)", false},
        {"", "", false, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"software", "", true, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"rhi", "", true, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"", "opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"", "opengl", false, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"", "vulkan", true, "", false},
    };
    for (const Case& each : cases) {
        QProcessEnvironment environment;
        environment.insert("PATH", "/usr/bin");
        // An empty field leaves the variable out of the environment altogether, rather than
        // setting it to an empty text.
        if (*each.quickBackend)
            environment.insert("QT_QUICK_BACKEND", each.quickBackend);
        if (*each.rhiBackend)
            environment.insert("QSG_RHI_BACKEND", each.rhiBackend);
        bool isAsked = false;
        // The name is handed over as a function, so that the test can see whether it was asked for
        // at all.
        const auto renderer = [&] {
            isAsked = true;
            return QString(each.openGlRenderer);
        };
        const QString shown = QString("%1 %2 %3 %4")
                                  .arg(each.quickBackend, each.rhiBackend)
                                  .arg(each.hasGraphicsDevice)
                                  .arg(each.openGlRenderer);
        EXPECT_EQ(Platform::SwitchesToSoftware(environment, each.hasGraphicsDevice, renderer), each.switches)
            << qPrintable(shown);
        // Making a context for the question costs time and memory for the whole run, and a chosen renderer or a
        // machine without a graphics device needs none.
        EXPECT_EQ(isAsked, !*each.quickBackend && !*each.rhiBackend && each.hasGraphicsDevice) << qPrintable(shown);
    }
}

TEST(Renderer, AGraphicsDeviceIsARenderNodeOrACardOfTheDriverThatHasNone)
{
    const std::pair<QStringList, bool> cases[] = {
        {{}, false},
        {{"null", "tty0", "fb0"}, false},
        {{"dri/renderD128"}, true},
        {{"dri/card0"}, true},
        {{"nvidia0", "nvidiactl"}, true},
    };
    for (const auto& [files, has] : cases) {
        // A new folder for each row keeps the files of one row from being found in the next.
        const QTemporaryDir devices;
        for (const QString& each : files) {
            // Opening a file for writing creates it but not its folder, so "dri" has to be made
            // first. The files are plain and empty, so only their names can tell a graphics
            // device.
            QDir(devices.path()).mkpath(QFileInfo(each).path());
            QFile(devices.filePath(each)).open(QIODevice::WriteOnly);
        }
        EXPECT_EQ(Platform::HasGraphicsDevice(devices.path()), has) << qPrintable(files.join(' '));
    }
}

TEST(Window, OpensAtTheLargestSixteenByNineWithinTheFreeAreaOfItsScreen)
{
    // Sizes are whole multiples of 16 by 9. For 1920 x 1040 the height allows 1040 / 9 = 115 units
    // and the width 120, so the smaller gives 1840 x 1035.
    const std::pair<QSize, QSize> cases[] = {
        {{1280, 720}, {1280, 720}}, {{3840, 2160}, {3840, 2160}}, {{1920, 1040}, {1840, 1035}}, // beside a panel
        {{1366, 728}, {1280, 720}}, {{960, 510}, {896, 504}}, {{1080, 1920}, {1072, 603}}, {{2560, 1600}, {2560, 1440}},
        {{0, 0}, {1280, 720}}, // a screen that tells nothing
    };
    for (const auto& [available, opening] : cases)
        EXPECT_EQ(Platform::OpeningSize(available), opening) << available.width() << "x" << available.height();

    // In a window manager's frame, a title bar above and a border around, the frame fits.
    const std::tuple<QSize, QMargins, QSize> framed[] = {
        {{1920, 1080}, {1, 25, 1, 1}, {1872, 1053}},
        {{1366, 768}, {1, 25, 1, 1}, {1312, 738}},
        {{960, 540}, {1, 25, 1, 1}, {912, 513}},
        {{1920, 1080}, {0, 0, 0, 0}, {1920, 1080}},
        {{1920, 1040}, {4, 30, 4, 4}, {1776, 999}},
        {{0, 0}, {1, 25, 1, 1}, {1280, 720}},
    };
    for (const auto& [available, frame, opening] : framed) {
        const QSize size = Platform::OpeningSize(available, frame);
        EXPECT_EQ(size, opening) << available.width() << "x" << available.height();
        // An empty area gets the fallback size, which cannot fit in it, so the check is left out
        // there.
        EXPECT_TRUE(available.isEmpty() || QRect(QPoint(), available).contains(QRect(QPoint(), size.grownBy(frame))));
    }
}

TEST(Window, ScenesAreZoomedAboveTheirLargestLayoutAndBelowTheirSmallest)
{
    // The zoom stays 1 from 960 x 540 to 1280 x 720. Above that it grows from the larger size,
    // 3840 / 1280 = 3, and below it shrinks from the smaller, 896 / 960.
    const std::pair<QSizeF, qreal> cases[] = {
        {{1280, 720}, 1}, {{3840, 2160}, 3}, {{1100, 600}, 1}, {{960, 540}, 1}, {{896, 504}, 896.0 / 960}};
    for (const auto& [window, zoom] : cases)
        EXPECT_DOUBLE_EQ(Platform::ZoomFor(window), zoom) << window.width() << "x" << window.height();

    Platform::FrameLoop loop;
    Platform::Container services(loop);
    Platform::Stage stage(services);
    stage.FitToScreen();
    // The expected size comes from the screen the test happens to run on, so no fixed resolution
    // is assumed.
    const QSize opening = Platform::OpeningSize(stage.Window().screen()->availableSize());
    EXPECT_EQ(stage.Window().size(), opening);
    // On a small screen the window opens below 960 x 540, and the minimum then has to come down
    // with it.
    EXPECT_EQ(stage.Window().minimumSize(), opening.boundedTo({960, 540}));
    EXPECT_DOUBLE_EQ(stage.Root()->scale(), Platform::ZoomFor(opening));
}

TEST(Wave, StepsFifteenTimesASecondWhileItIsShownAndThenRests)
{
    // An odd number of steps to the period as well as an even one: each swings through both ends.
    for (const int period : {800, 1000}) {
        StageDriver driver;
        driver.Show(QString(R"(Item { Rectangle {
            id: pulsing; objectName: "pulsing"; width: 10; height: 10; opacity: 0.5 + 0.5 * wave.value
            Wave { id: wave; running: pulsing.visible; period: %1 }
        } })")
                        .arg(period));
        QQuickItem& pulsing = driver.Find("pulsing");
        std::vector<double> shown;
        // The signal comes only when the opacity really changes, so two equal steps in a row count
        // once.
        QObject::connect(&pulsing, &QQuickItem::opacityChanged, [&] { shown.push_back(pulsing.opacity()); });

        driver.Wait(2);
        // Two seconds at fifteen steps a second make at most 30 changes.
        EXPECT_THAT(shown.size(), testing::AllOf(testing::Ge(26u), testing::Le(30u))) << period;
        EXPECT_THAT(shown, testing::AllOf(testing::Contains(0.5), testing::Contains(1))) << period;

        pulsing.setVisible(false);
        // Cleared after hiding, so that only what happens from then on is judged: at most one more
        // change, and that to full opacity. An empty list passes too.
        shown.clear();
        driver.Wait(2);
        EXPECT_THAT(shown, testing::AllOf(testing::SizeIs(testing::Le(1u)), testing::Each(1))) << period;
    }
}

} // namespace
