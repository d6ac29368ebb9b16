#pragma once

#include <QByteArray>
#include <QString>

/// Files by path. Writing creates missing folders and replaces a file in one step: whatever happens meanwhile, it holds
/// the old content or the new. New files and folders are for their owner only. Failures are thrown.
namespace Corvane::Framework::Utilities::IO {

/// Whether the folder that would hold the file exists.
bool DirectoryExists(const QString& filePath);
bool FileExists(const QString& filePath);

/// A missing file reads as empty.
QByteArray ReadAllBytes(const QString& filePath);

/// Creates the folder that would hold the file.
void CreateDirectory(const QString& filePath);
/// Creates an empty file unless it exists.
void CreateFile(const QString& filePath);

void WriteAllBytes(const QString& filePath, const QByteArray& bytes);
void WriteAllText(const QString& filePath, const QString& text);
void CopyFile(const QString& source, const QString& dest);

} // namespace Corvane::Framework::Utilities::IO
