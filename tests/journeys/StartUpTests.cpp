#include "support/GameDriver.h"
#include "support/Testing.h"

#include <QProcess>

using namespace Testing;

namespace {

TEST(StartUp, TheStartUpScreenStaysThreeSecondsAndLeadsToTheIntroduction)
{
    GameDriver game;
    game.Start();
    EXPECT_TRUE(game.IsShown("kickoff"));

    game.Wait(2.9);
    EXPECT_TRUE(game.IsShown("loadingScreen"));
    EXPECT_FALSE(game.IsShown("kickoff") || game.IsShown("introduction"));
    game.Screenshots("start-up");

    game.WaitForScreen("Introduction");
    EXPECT_TRUE(game.IsShown("introduction"));
    EXPECT_FALSE(game.IsShown("loadingScreen"));
}

TEST(Program, AnswersOptionsWithoutADisplay)
{
    const std::tuple<QString, int, QString> cases[] = {
        {"--version", 0, "hexharbour 2.1."}, {"--help", 0, "--data-dir"}, {"--sail", 2, "Usage:"}};
    for (const auto& [option, exitCode, text] : cases) {
        QProcess game;
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start("env", {"-u", "DISPLAY", "-u", "QT_QPA_PLATFORM", BuildPath("bin/hexharbour"), option});
        ASSERT_TRUE(game.waitForFinished());
        EXPECT_EQ(game.exitCode(), exitCode);
        EXPECT_THAT(QString(game.readAll()), Mentions(text));
    }
}

} // namespace
