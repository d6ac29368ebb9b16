/*
 * Reads and writes whole files by path. All writing goes through `WriteAllBytes`, which fills a
 * temporary file and then renames it over the target, so creating and copying keep the same
 * guarantee.
 */
#include "framework/util/IO.h"

#include "platform/Environment.h"
#include "platform/Error.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>

namespace Corvane::Framework::Utilities::IO {
namespace {

/// Qt has no words for some of the system's refusals, which it then calls "Unknown error".
[[noreturn]] void Fail(const char* verb, const QFileDevice& file)
{
    // `errno` holds only the latest failure, so call this directly after the failed operation.
    const QString refusal = QLatin1String(verb) == "written" ? Platform::WriteRefusal(errno) : QString();
    const QString cause = refusal.isEmpty() ? file.errorString() : refusal;
    throw Platform::Error(QString("The file \"%1\" cannot be %2: %3").arg(file.fileName(), verb, cause));
}

// Fails for a missing file, unlike `ReadAllBytes`; `CopyFile` relies on that to refuse a missing
// source.
QByteArray ReadExisting(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        Fail("read", file);
    const QByteArray bytes = file.readAll();
    // `readAll` returns what it got before an error, so only this check tells a partial read from
    // a complete one.
    if (file.error() != QFileDevice::NoError)
        Fail("read", file);
    return bytes;
}

} // namespace

bool DirectoryExists(const QString& filePath)
{
    return QFileInfo(filePath).dir().exists();
}

bool FileExists(const QString& filePath)
{
    return QFileInfo(filePath).isFile();
}

QByteArray ReadAllBytes(const QString& filePath)
{
    return FileExists(filePath) ? ReadExisting(filePath) : QByteArray();
}

void CreateDirectory(const QString& filePath)
{
    Platform::CreatePrivateFolder(QFileInfo(filePath).path());
}

void CreateFile(const QString& filePath)
{
    if (!FileExists(filePath))
        WriteAllBytes(filePath, {});
}

void WriteAllBytes(const QString& filePath, const QByteArray& bytes)
{
    // Comes first because the temporary file is created in the target's own folder.
    CreateDirectory(filePath);
    QSaveFile file(filePath);
    // Unbuffered, because `commit` does not notice when its last flush fails on a full disk.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail("written", file);
    // Set before any content is written, so that others cannot open the file in between.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // A short write skips `commit`, and the target stays as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        Fail("written", file);
}

void WriteAllText(const QString& filePath, const QString& text)
{
    WriteAllBytes(filePath, text.toUtf8());
}

void CopyFile(const QString& source, const QString& dest)
{
    // The source is read completely before the target is touched, so a failed read leaves the
    // target alone.
    WriteAllBytes(dest, ReadExisting(source));
}

} // namespace Corvane::Framework::Utilities::IO
