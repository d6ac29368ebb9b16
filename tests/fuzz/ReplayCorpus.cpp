// Without libFuzzer, a target is this program: it feeds the target every file of the folders that it is given, in
// order of name, so that a run depends on nothing but the committed inputs. What an input makes the game log is printed
// on standard error, to show how far it got.

#include "platform/Log.h"

#include <QDirIterator>
#include <QFile>

#include <cstdint>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        QDirIterator found(argv[i], QDir::Files, QDirIterator::Subdirectories);
        const qsizetype before = files.size();
        while (found.hasNext())
            files.append(found.next());
        if (files.size() == before) {
            std::cerr << argv[i] << " holds no input\n";
            return 1;
        }
    }
    files.sort();
    QString current;
    const Platform::EventHandle logged =
        Platform::Log::MessageReceived().Subscribe([&](Platform::LogType, const QString& line) {
            std::cerr << qPrintable(current + ": " + line.left(300)) << '\n';
        });
    for (const QString& path : files) {
        current = QDir(path).dirName();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::cerr << path.toStdString() << " cannot be read\n";
            return 1;
        }
        const QByteArray input = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()), input.size());
    }
    std::cout << files.size() << " inputs replayed\n";
    return 0;
}
