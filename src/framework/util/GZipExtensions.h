#pragma once

#include <QByteArray>
#include <QString>

namespace GZipExtensions {

/// One gzip member of the text's UTF-8 bytes.
QByteArray GZip(const QString& text);

/// The text in a gzip member; no bytes give no text. Throws for damaged data, and for more than 64 MiB of output.
QString GUnzip(const QByteArray& bytes);

} // namespace GZipExtensions
