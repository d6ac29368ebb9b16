/*
 * Starts each listed program and script as a child process, once with `--help` and once with an
 * option it should not know, and checks how it answers. Programs supplies the paths, Started turns
 * one run into an Outcome, and the test judges the exit code, the two output streams and the
 * folder that the runs were started in.
 */
#include "support/TestFolders.h"
#include "support/Testing.h"

#include <QDir>
#include <QProcess>

using namespace Testing;

namespace {

struct Program {
    QString path;
    QString name;
};

/// Every program and script that a developer starts by hand; `./play` hands its words to the game.
std::vector<Program> Programs()
{
    std::vector<Program> programs;
    for (const char* name :
        {"hexharbour", "make_sounds", "make_shipped_database", "test_backend", "mission_check", "kill_drill"})
        programs.push_back({BuildPath(QString("bin/") + name), name});
    for (const char* name :
        {"check", "tools/benchmarks.sh", "tools/check_includes.sh", "tools/fuzz.sh", "tools/monkey.sh"})
        programs.push_back({SourcePath(name), name});
    return programs;
}

struct Outcome {
    // Stays -1 when a run times out, fails to start or crashes, so it satisfies neither the check
    // for 0 nor the check for more than 0.
    int exitCode = -1;
    QString output;
    QString errors;
};

/// A program that took the words for work to do would still be running, or would have made something.
Outcome Started(const QString& path, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets a Qt program run on a machine without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(path, arguments);
    // A program that is still busy after 20 seconds is killed, and the second wait lets it end
    // before `process` is destroyed.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // Qt gives a meaningful exit code only after a normal exit, so a crash is reported as -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

TEST(CommandLine, EveryProgramAnswersHelpAndRefusesWhatItDoesNotKnow)
{
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name.toStdString());
        const QTemporaryDir folder;

        const Outcome help = Started(program.path, {"--help"}, folder.path());
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.output.contains("usage", Qt::CaseInsensitive)) << help.output.toStdString();

        const Outcome unknown = Started(program.path, {"--no-such-option"}, folder.path());
        EXPECT_GT(unknown.exitCode, 0);
        EXPECT_FALSE(unknown.errors.isEmpty());
        EXPECT_TRUE(unknown.output.isEmpty()) << unknown.output.toStdString();

        // Both runs share the folder, so a file left by either fails here, hidden files included.
        EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}

} // namespace
