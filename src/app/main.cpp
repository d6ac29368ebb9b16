/*
 * Starts the process and turns its outcome into an exit code. The command line is read first, and
 * a request that already has an answer ends there. Otherwise log printing is set up, then the Qt
 * application, and Play either hands its link to a running game or builds the Application and runs
 * its loop.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "platform/quick/Graphics.h"
#include "remote_api/launch/DeepLinks.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>

namespace {

// The type's number picks the prefix, so LogType must stay within 0 to 2 in this order: 2 gives
// "error: ".
void Print(Platform::LogType type, const QString& text)
{
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(type)], qUtf8Printable(text));
}

/// Before there is a window, so that `--help` works without a display.
std::variant<CommandLine, CommandLine::Answer> ReadCommandLine(int argc, char** argv)
{
    // Destroyed on return, which leaves room for the QGuiApplication in main: Qt allows one
    // application object at a time.
    const QCoreApplication windowless(argc, argv);
    return CommandLine::Parse(QCoreApplication::arguments());
}

/// Whether the link is with a game that already runs on the data folder, which leaves this process nothing to do.
bool HandOverLink(const CommandLine& commandLine)
{
    // Stays false if the lock attempt throws, and this process then goes on to start its own game.
    bool isTaken = false;
    if (!commandLine.launchAddress.isEmpty())
        Platform::Guarded([&] { isTaken = !DataFolderLock(commandLine.dataFolder).TryAcquire(); });
    return isTaken && Corvane::Framework::DeepLinks::HandOver({commandLine.dataFolder}, commandLine.launchAddress);
}

int Play(const CommandLine& commandLine)
{
    if (HandOverLink(commandLine))
        return EXIT_SUCCESS;
    Platform::ChooseRenderer();

    // Relative to the executable, not the working directory: from /opt/game/bin the path goes
    // through /opt/game/share. It needs the application object that main has built.
    const QString shippedAssets = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/hexharbour");
    Platform::Device device = Platform::Device::OfThisMachine();
    device.display = Platform::PrimaryDisplay();

    Application application({.folders = {commandLine.dataFolder, shippedAssets},
        .settingsFile = commandLine.settingsFile,
        .launchAddress = commandLine.launchAddress,
        .device = device,
        .fitsWindowToScreen = true});
    QQuickWindow& window = application.Services().Resolve<Platform::Stage>().Window();
    Platform::DescribeGraphics(window, application.Services().Resolve<Platform::Device>().system);
    Platform::RunInRealTime(application.Loop(), window);
    return application.HasFailedToStart() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    const auto request = ReadCommandLine(argc, argv);
    if (const auto* answer = std::get_if<CommandLine::Answer>(&request)) {
        // A successful answer goes to stdout, where it can be piped; a failure goes to stderr.
        std::fputs(qUtf8Printable(answer->text), answer->exitCode == 0 ? stdout : stderr);
        return answer->exitCode;
    }

    // The handler below captures this by reference, so it must be declared before the subscription
    // and outlive it.
    Platform::RepeatFolder printer(Print);
    const Platform::EventHandle printing = Platform::Log::MessageReceived().Subscribe(
        [&](Platform::LogType type, const QString& text) { printer(type, text); });
    Platform::LogQtMessages();
    const QGuiApplication qt(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/content/pictures/logo.svg"));
    // Remains a failure unless Play returns a code of its own.
    int exitCode = EXIT_FAILURE;
    Platform::Guarded([&] { exitCode = Play(std::get<CommandLine>(request)); });
    return exitCode;
}
