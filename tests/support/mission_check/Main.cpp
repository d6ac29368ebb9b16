// Runs the game's own mission code on files, without a display. A failure is one line on standard error and exit
// code 1.

#include "platform/Error.h"
#include "support/mission_check/Commands.h"

#include <QFile>
#include <QStringDecoder>

#include <csignal>
#include <iostream>

namespace MissionCheck {
namespace {

// One table entry serves three ends: Run dispatches on it, Usage lists its form and Help adds what
// it does.
struct Command {
    QString name;
    // Run compares their number with the words given, so a command may index its arguments without
    // checking.
    QStringList parameters;
    QString (*run)(const QStringList& arguments);
    QString does;
};

const Command Commands[] = {
    {"lift", {"FILE", "VERSION"}, Lift,
        "prints the mission that a game of that version wrote in the current schema; it reads it without the limits "
        "that the game holds a mission to, but for the length of its data"},
    {"play", {"FILE", "VERSION", "MOVES"}, Play,
        "loads the mission as the game does, within all of its limits, plays the moves and prints the moves refused, "
        "the money, indicators and score of each round and the final score"},
    {"largest", {}, Largest,
        "prints the largest mission that the limits accept, which a benchmark plays, in the current schema"},
};

QString Usage()
{
    QStringList forms;
    // Trimming drops the blank that a command without parameters would leave behind its name.
    for (const Command& command : Commands)
        forms.append((command.name + u' ' + command.parameters.join(u' ')).trimmed());
    return "usage: mission_check " + forms.join(" | ");
}

QString Help()
{
    QString help = Usage() + u'\n';
    for (const Command& command : Commands)
        help += "\n  " + command.name + ": " + command.does + u'.';
    return help;
}

QString Run(const QStringList& words)
{
    for (const Command& command : Commands) {
        // For "lift FILE VERSION" that is three words against two parameters and the name. With no
        // words at all, value(0) is an empty string and no command fits.
        if (words.value(0) == command.name && words.size() == command.parameters.size() + 1)
            return command.run(words.sliced(1));
    }
    throw Platform::Error(Usage());
}

/// Messages quote the input, whatever is in it.
QString AsOneLine(QString message)
{
    // Cut before the cleaning below, so a message that quotes a whole file stays short.
    constexpr qsizetype LongestMessage = 2000;
    message.truncate(LongestMessage);
    // Line breaks are not printable either, so they become blanks here, and simplified() then
    // folds runs of blanks into one.
    std::replace_if(
        message.begin(), message.end(), [](QChar c) { return !c.isPrint(); }, u' ');
    return message.simplified();
}

} // namespace

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Platform::Error(QString("%1 cannot be read: %2").arg(path, file.errorString()));
    return QStringDecoder(QStringDecoder::Utf8).decode(file.readAll());
}

} // namespace MissionCheck

int main(int argc, char** argv)
{
    // Otherwise a reader that closes the pipe early would end the process by signal; now the write
    // fails and is reported below.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const QStringList words(argv + 1, argv + argc);
        const bool help = words == QStringList{"--help"} || words == QStringList{"-h"};
        const QString output = help ? MissionCheck::Help() : MissionCheck::Run(words);
        // The flush in std::endl makes a failed write show in the stream's state here, while it
        // can still change the exit code.
        if (!(std::cout << output.toStdString() << std::endl))
            throw Platform::Error("The output cannot be written.");
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << MissionCheck::AsOneLine(failure.what()).toStdString() << '\n';
        return 1;
    }
}
