/*
 * Runs the window tests without a display or sound device; the environment is set before the
 * application is constructed, because Qt chooses its platform plugin then.
 */
#include "platform/quick/Stage.h"
#include "support/LogWatcher.h"

#include <QGuiApplication>
#include <QTemporaryDir>

/// Qt Quick leaks at exit.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("SDL_AUDIODRIVER", "dummy");

    const QGuiApplication application(argc, argv);
    Platform::LogQtMessages();
    return Testing::RunTests(argc, argv);
}
