#pragma once

#include <QString>

/// The game's own markup: <b>, <i>, <#F44336>…</color>, <indent=10>…</indent>, <link=id>…</link>, and <lt> for a "<".
/// Anything else is text.
namespace Corvane::Framework::RichText {

/// Makes outside text, such as a name, read literally when it is put into markup.
QString Escape(QString text);

/// The same content for a label in Qt's `StyledText` format.
QString ToStyledText(const QString& markup);

} // namespace Corvane::Framework::RichText
