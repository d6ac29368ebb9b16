// Stores the data folder of a game that a player of this build has played, as text, so that the tests of a later build
// can update it:
//
//     stored_folder FOLDER
//
// The player enters as the guest, writes a draft and turns the music off. FOLDER then holds "db1.sql", from which the
// tests make the database again, and "version.txt", the version file that this build wrote beside it.

#include "framework/util/IO.h"
#include "platform/Log.h"
#include "players/custom_missions/ICustomMissionRepository.h"
#include "support/GameDriver.h"
#include "support/StoredFolder.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>

/// Qt Quick leaks at exit.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {

using namespace Corvane::Framework;
namespace IO = Utilities::IO;

void Store(const QString& folder)
{
    Testing::GameDriver game;
    game.Start();
    game.EnterAsGuest();
    CustomMission draft(std::make_shared<CustomMissionState>());
    draft.State()->id = Guid::createUuid();
    draft.SetName("Quay draft");
    game.Service<ICustomMissionRepository>().Insert(draft);
    game.OpenMenu("settings");
    game.Press("music");
    game.Quit();
    const QString version = game.surroundings.bundle.FileName() + "_version.txt";
    IO::WriteAllText(QDir(folder).filePath("db1.sql"), Testing::DatabaseAsText(game.folders.Path("db1.box")));
    IO::WriteAllBytes(QDir(folder).filePath("version.txt"), IO::ReadAllBytes(game.folders.Path(version)));
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("SDL_AUDIODRIVER", "dummy");
    const QGuiApplication application(argc, argv);
    if (QGuiApplication::arguments().size() != 2) {
        std::cerr << "Usage: stored_folder FOLDER" << std::endl;
        return 2;
    }
    try {
        Store(QGuiApplication::arguments()[1]);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << std::endl;
        return 1;
    }
}
