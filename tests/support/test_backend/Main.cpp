// A backend to play against by hand:
//
//     test_backend [PORT [FAULTY]] > backend.json &
//     ./play --settings backend.json
//
// The settings go to the standard output; the account and every mailed code to the standard error. FAULTY, a share
// from 0 to 1, makes that many requests meet a fault at random: a hang, a dropped connection, a redirection, an error,
// an empty or a slow answer, or garbage. `--mission FILE --mission-version VERSION` publishes the mission in FILE,
// made with that version of the game, and its code goes to the standard error.

#include "support/TestBackend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

#include <iostream>

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves a backend to play against by hand; the settings go to standard output.");
    parser.addPositionalArgument("PORT", "The port to listen on, any free one unless given.", "[PORT");
    parser.addPositionalArgument("FAULTY", "The share of requests, from 0 to 1, that meet a fault.", "[FAULTY]]");
    const QCommandLineOption mission("mission", "Publishes the mission in FILE.", "FILE");
    const QCommandLineOption missionVersion(
        "mission-version", "The version of the game that made the published mission.", "VERSION");
    parser.addOptions({mission, missionVersion});
    parser.addHelpOption();
    parser.process(application);
    const QStringList words = parser.positionalArguments();
    bool portIsNumber = true, shareIsNumber = true;
    const quint16 port = words.isEmpty() ? 0 : words[0].toUShort(&portIsNumber);
    const double faulty = words.size() < 2 ? 0 : words[1].toDouble(&shareIsNumber);
    if (words.size() > 2 || !portIsNumber || !shareIsNumber || !(faulty >= 0 && faulty <= 1)
        || parser.isSet(mission) != parser.isSet(missionVersion)) {
        std::cerr << qPrintable(parser.helpText());
        return 2;
    }
    Testing::TestBackend backend(port);
    backend.MisbehaveAtRandom(faulty);
    backend.onMail = [](const QString& emailAddress, const QString& code) {
        std::cerr << "Code for " << qPrintable(emailAddress) << ": " << qPrintable(code) << std::endl;
    };
    const Testing::TestBackend::Account player = backend.AddPlayer();
    backend.AddProgress(player.membershipId, backend.AddAchievement("Harbour master", 10), 4);
    if (parser.isSet(mission)) {
        QFile file(parser.value(mission));
        if (!file.open(QIODevice::ReadOnly)) {
            std::cerr << qPrintable(file.fileName()) << " cannot be read: " << qPrintable(file.errorString())
                      << std::endl;
            return 1;
        }
        const QJsonObject objective{
            {"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}, {"name", "All"}, {"number", 1}};
        const QJsonObject packed{{"data", QString::fromUtf8(file.readAll())}, {"scene", "Main"},
            {"packedScore", QJsonObject{{"one", 100}, {"two", 200}, {"three", 300}}},
            {"objectives", QJsonArray{objective}}};
        std::cerr << "Code of the mission: "
                  << qPrintable(backend.AddCustomMission(file.fileName(), packed, parser.value(missionVersion)))
                  << std::endl;
    }

    std::cout << backend.SettingsJson().constData() << std::flush;
    std::cerr << "Log in as " << qPrintable(player.emailAddress) << " with \"" << qPrintable(player.password)
              << "\", or register an address at " << backend.Domain << "." << std::endl;
    return application.exec();
} catch (const std::exception& failure) {
    std::cerr << failure.what() << std::endl;
    return 1;
}
