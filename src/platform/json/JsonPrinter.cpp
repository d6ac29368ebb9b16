/*
 * Turns a JsonValue tree into text. Print picks the Write overload for the kind of value held, and
 * the overloads for arrays and objects come back to Print for their children. All of them append
 * to one `text`, and `depth` follows the open containers for the indentation.
 */
#include "platform/json/JsonValue.h"

#include <charconv>
#include <cmath>

namespace Platform {
namespace {

class Printer {
public:
    explicit Printer(JsonStyle style)
        : isStandard(style == JsonStyle::Standard || style == JsonStyle::StandardPretty)
        , isPretty(style == JsonStyle::Pretty || style == JsonStyle::StandardPretty)
    {
    }

    void Print(const JsonValue& value)
    {
        std::visit([this](const auto& typed) { Write(typed); }, value.Value());
    }

    QString text;

private:
    void Write(std::nullptr_t) { text += u"null"; }
    void Write(bool value) { text += value ? u"true" : u"false"; }
    void Write(std::int64_t value) { text += QString::number(value); }

    /// At most 15 digits, and always a ".", by which the parser knows a double: "100.0", "1.5E-05", "1.0E+15".
    void Write(double value)
    {
        if (!std::isfinite(value)) {
            const char* name = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
            text += isStandard ? "null" : name;
            return;
        }
        // The longest result, such as -1.7976931348623157e+308, has 24 characters, so to_chars has
        // room enough.
        char buffer[32];
        // Adding 0.0 turns -0.0 into 0.0 and changes no other value.
        const double withoutNegativeZero = value + 0.0;
        // The last few doubles would round up to a number that cannot be read back.
        const int digits = std::abs(value) <= 1.797693134862314e308 ? 15 : 17;
        char* end =
            std::to_chars(buffer, std::end(buffer), withoutNegativeZero, std::chars_format::general, digits).ptr;
        QString number = QString::fromLatin1(buffer, end - buffer).toUpper();
        if (!number.contains(u'.'))
            number.insert(number.contains(u'E') ? number.indexOf(u'E') : number.size(), u".0");
        text += number;
    }

    void Write(const QString& value)
    {
        // The last two are the dialect's own.
        constexpr std::u16string_view Escaped(u"\"\\\b\f\n\r\t\a\0", 9);
        // Same order as Escaped: the character found at index 4 there, a line feed, is written as
        // a backslash and the letter at index 4 here, "n". The explicit length of Escaped is
        // needed because it ends with a null character.
        constexpr char16_t Letters[] = u"\"\\bfnrta0";
        const std::u16string_view escaped = Escaped.substr(0, Escaped.size() - (isStandard ? 2 : 0));

        text += u'"';
        for (const QChar c : value) {
            if (const std::size_t known = escaped.find(c.unicode()); known != escaped.npos)
                text.append(u'\\').append(Letters[known]);
            else if (c.unicode() > 0x7F || (isStandard && c.unicode() < 0x20))
                text += QString::asprintf("\\u%04x", c.unicode());
            else
                text += c;
        }
        text += u'"';
    }

    void Write(const JsonArray& array)
    {
        if (array.empty())
            text += u"[]";
        else
            WriteAll(u'[', array, u']', [this](const JsonValue& element) { Print(element); });
    }

    void Write(const JsonObject& object)
    {
        WriteAll(u'{', object, u'}', [this](const JsonObject::Member& member) {
            Write(member.first);
            text += isPretty ? u": " : u":";
            Print(member.second);
        });
    }

    template <class Children, class WriteChild>
    void WriteAll(QChar open, const Children& children, QChar close, WriteChild writeChild)
    {
        text += open;
        ++depth;
        bool isFirst = true;
        for (const auto& child : children) {
            if (!std::exchange(isFirst, false))
                text += u',';
            BreakLine(depth);
            writeChild(child);
        }
        // Only an object can be empty here, since empty arrays are written elsewhere. In the
        // pretty styles it becomes an opening brace, an empty line and the closing brace on its
        // own line; in the compact ones, where BreakLine does nothing, it is "{}".
        if (isFirst)
            BreakLine(0);
        // The depth drops before the break, so the closing bracket lines up with the line that
        // opened it.
        BreakLine(--depth);
        text += close;
    }

    void BreakLine(int indentation)
    {
        if (isPretty)
            text.append(u'\n').append(QString(indentation * 4, u' '));
    }

    bool isStandard;
    bool isPretty;
    int depth = 0;
};

} // namespace

QString PrintJson(const JsonValue& value, JsonStyle style)
{
    Printer printer(style);
    printer.Print(value);
    return printer.text;
}

} // namespace Platform
