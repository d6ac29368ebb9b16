#include "app/Application.h"
#include "app/CommandLine.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

#include <cstdio>

namespace {

void Print(Platform::LogType type, const QString& text)
{
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(type)], qUtf8Printable(text));
}

/// Before there is a window, so that `--help` works without a display.
std::variant<CommandLine, CommandLine::Answer> ReadCommandLine(int argc, char** argv)
{
    const QCoreApplication windowless(argc, argv);
    return CommandLine::Parse(QCoreApplication::arguments());
}

void Play(const CommandLine& commandLine)
{
    const QString shippedAssets = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/hexharbour");
    Application application({.folders = {commandLine.dataFolder, shippedAssets}});
    Platform::RunInRealTime(application.Loop(), application.Services().Resolve<Platform::Stage>().Window());
}

} // namespace

int main(int argc, char** argv)
{
    const auto request = ReadCommandLine(argc, argv);
    if (const auto* answer = std::get_if<CommandLine::Answer>(&request)) {
        std::fputs(qUtf8Printable(answer->text), answer->exitCode == 0 ? stdout : stderr);
        return answer->exitCode;
    }

    const Platform::EventHandle printing = Platform::Log::MessageReceived().Subscribe(Print);
    Platform::LogQtMessages();
    const QGuiApplication qt(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/content/pictures/logo.svg"));
    return Platform::Guarded([&] { Play(std::get<CommandLine>(request)); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
