#pragma once

#include <QStringList>

#include <variant>

/// What the player asked for on the command line.
struct CommandLine {
    /// The program only has something to print: on standard output if `exitCode` is 0, else on standard error.
    struct Answer {
        QString text;
        int exitCode = 0;
    };

    static std::variant<CommandLine, Answer> Parse(const QStringList& arguments);

    QString dataFolder;
    QString settingsFile;
    QString launchAddress;
};
