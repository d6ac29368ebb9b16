/*
 * Turns the program's arguments into either the settings of a run or a text to print with an exit
 * code. It prints nothing and ends nothing itself; that is up to the caller.
 */
#include "app/CommandLine.h"

#include "framework/bootstrap/CurrentBundleVersion.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

std::variant<CommandLine, CommandLine::Answer> CommandLine::Parse(const QStringList& arguments)
{
    const QString usualFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/hexharbour";
    const QCommandLineOption dataFolder("data-dir", "Keep the player's data in DIR.", "DIR", usualFolder);
    const QCommandLineOption settings("settings", "Override the shipped settings with those in FILE.", "FILE");
    const QCommandLineOption version({"v", "version"}, "Print the version.");
    const QCommandLineOption help({"h", "help"}, "Print this help.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Develop a port, round by round, for People, Profit and Planet.");
    parser.addOptions({dataFolder, settings, version, help});
    parser.addPositionalArgument("link", "A hexharbour: link that names a mission to play.", "[link]");
    // Reads the help text when called, after the options have been added. The code 2 sends the
    // answer to standard error.
    const auto refuse = [&](const QString& reason) { return Answer{reason + "\n\n" + parser.helpText(), 2}; };

    // Unlike process(), parse() returns on an error instead of ending the program.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    const QStringList links = parser.positionalArguments();
    // Checked before the help and the version, so a wrong link is refused even next to --help.
    if (links.size() > 1 || (links.size() == 1 && !links.first().startsWith("hexharbour:", Qt::CaseInsensitive)))
        return refuse("Besides options, only one hexharbour: link is expected.");
    if (parser.isSet(help))
        return Answer{parser.helpText()};
    if (parser.isSet(version)) {
        const auto bundle = CurrentBundleVersion::OfThisBuild();
        return Answer{QString("hexharbour %1 (build %2)\n").arg(bundle.version).arg(bundle.build)};
    }
    // An empty name, as in "--data-dir=", would otherwise stand for the working directory.
    if (parser.value(dataFolder).isEmpty())
        return refuse("The data folder must have a name.");
    // An empty value means further on that nothing is overridden, so one given on purpose is
    // refused.
    if (parser.isSet(settings) && parser.value(settings).isEmpty())
        return refuse("The settings file must have a name.");
    // Without a link, value(0) gives an empty string.
    return CommandLine{QDir(parser.value(dataFolder)).absolutePath(), parser.value(settings), links.value(0)};
}
