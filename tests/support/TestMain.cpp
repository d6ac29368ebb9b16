/*
 * Runs the tests while a Qt core application exists.
 */
#include "support/LogWatcher.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return Testing::RunTests(argc, argv);
}
