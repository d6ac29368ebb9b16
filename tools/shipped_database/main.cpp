// make_shipped_database CONTENT_FOLDER OUTPUT_FILE: builds the database that a first run starts from.

#include "GameContent.h"
#include "Translations.h"
#include "framework/database/Connection.h"
#include "framework/util/IO.h"

#include <QTemporaryDir>

#include <iostream>
#include <string_view>

namespace {

using namespace Corvane::Framework;

/// As in the game, every context is made before the connection opens.
void Fill(IConnection& connection, const Shipping::Content& content)
{
    LocalisationContext localisation(connection);
    GameContext game(connection);
    connection.Open();

    Shipping::AddTranslations(localisation, content);
    Shipping::AddMissions(game, content);
    Shipping::AddDemoUser(game, content);
}

/// Works in a folder of its own, so that a failure leaves no half-made file for the build to take as done.
void Make(const Shipping::Content& content, const QString& outputFile)
{
    const QTemporaryDir workshop;
    if (!workshop.isValid())
        throw Platform::Error(workshop.errorString());
    const auto connection = Connection::InFolder(workshop.path());
    Fill(*connection, content);
    connection->Close();

    Utilities::IO::CopyFile(Platform::Database::PathIn(workshop.path()), outputFile);
    QFile::setPermissions(outputFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

int main(int argc, char** argv)
{
    constexpr const char* Usage = "usage: make_shipped_database CONTENT_FOLDER OUTPUT_FILE\n";
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << Usage;
        return 0;
    }
    // Neither path may look like an option: an unknown one must not become a folder.
    if (argc != 3 || std::string_view(argv[1]).starts_with('-') || std::string_view(argv[2]).starts_with('-')) {
        std::cerr << Usage;
        return 2;
    }
    try {
        Make(Shipping::Content(QFile::decodeName(argv[1])), QFile::decodeName(argv[2]));
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
