// A backend to play against by hand:
//
//     test_backend [PORT [FAULTY]] > backend.json &
//     ./play --settings backend.json
//
// The settings go to the standard output; the account and every mailed code to the standard error. FAULTY, a share
// from 0 to 1, makes that many requests meet a fault at random: a hang, a dropped connection, a redirection, an error,
// an empty or a slow answer, or garbage.

#include "support/TestBackend.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    Testing::TestBackend backend(application.arguments().value(1).toUShort());
    backend.MisbehaveAtRandom(application.arguments().value(2).toDouble());
    backend.onMail = [](const QString& emailAddress, const QString& code) {
        std::cerr << "Code for " << qPrintable(emailAddress) << ": " << qPrintable(code) << std::endl;
    };
    const Testing::TestBackend::Account player = backend.AddPlayer();
    backend.AddProgress(player.membershipId, backend.AddAchievement("Harbour master", 10), 4);

    std::cout << backend.SettingsJson().constData() << std::flush;
    std::cerr << "Log in as " << qPrintable(player.emailAddress) << " with \"" << qPrintable(player.password)
              << "\", or register an address at " << backend.Domain << "." << std::endl;
    return application.exec();
} catch (const std::exception& failure) {
    std::cerr << failure.what() << std::endl;
    return 1;
}
