/*
 * Translates the game's markup into the HTML subset that Qt's styled text reads. `ToStyledText`
 * walks through the recognised tags, escapes the text between them with `Literal` and rewrites
 * each tag with `Styled`.
 */
#include "framework/localisation/RichText.h"

#include <QHash>
#include <QRegularExpression>

namespace Corvane::Framework::RichText {
namespace {

/// Styled text would fold line breaks and runs of blanks.
QString Literal(const QString& text)
{
    // Escaping comes first, or it would also escape the `&nbsp;` and `<br>` added here. Of two
    // blanks the first stays ordinary, so a line can still wrap there.
    return text.toHtmlEscaped().replace("  ", " &nbsp;").replace(u'\n', "<br>");
}

QString Styled(const QRegularExpressionMatch& tag)
{
    constexpr int PixelsPerBlank = 4;
    static const QHash<QString, QString> renamed{
        {"<lt>", "&lt;"}, {"</color>", "</font>"}, {"</indent>", ""}, {"</link>", "</a>"}};

    if (tag.hasCaptured(u"color"))
        return QString("<font color=\"#%1\">").arg(tag.captured(u"color"));
    // Whole blanks only: `indent=10` gives 10 / 4 = 2, and anything below 4 gives none.
    if (tag.hasCaptured(u"indent"))
        return QString("&nbsp;").repeated(tag.captured(u"indent").toInt() / PixelsPerBlank);
    if (tag.hasCaptured(u"link"))
        return QString("<a href=\"%1\">").arg(tag.captured(u"link"));
    return renamed.value(tag.captured(), tag.captured());
}

} // namespace

QString Escape(QString text)
{
    // Without its "<" no tag can begin, so ">" may stay: "<b>" becomes "<lt>b>", which is shown as
    // "<b>".
    return text.replace(u'<', "<lt>");
}

QString ToStyledText(const QString& markup)
{
    static const QRegularExpression ownTag(
        R"(<(/?[bi]|lt|/color|/indent|/link)"
        R"(|#(?<color>[[:xdigit:]]{6})|indent=(?<indent>\d{1,3})|link=(?<link>\w+))>)");
    QString styled;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& tag : ownTag.globalMatch(markup)) {
        styled += Literal(markup.sliced(position, tag.capturedStart() - position)) + Styled(tag);
        position = tag.capturedEnd();
    }
    // The text after the last tag, or the whole markup when there is no tag.
    return styled + Literal(markup.sliced(position));
}

} // namespace Corvane::Framework::RichText
