// make_shipped_database CONTENT_FOLDER OUTPUT_FILE: builds the database that a first run starts from.

#include "GameContent.h"
#include "Translations.h"
#include "framework/database/Connection.h"
#include "framework/util/IO.h"

#include <QTemporaryDir>

#include <iostream>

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
    if (argc != 3) {
        std::cerr << "usage: make_shipped_database CONTENT_FOLDER OUTPUT_FILE\n";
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
