/*
 * Turns text into a JsonValue tree by recursive descent. ParseValue looks at one character and
 * hands over to the matching method, which moves the shared `position` past what it consumed.
 * Finished children wait on stacks shared by all nesting levels until their container closes. A
 * failure throws JsonError with the surrounding text. Parsing stops behind the first value, so
 * what follows it is not examined.
 */
#include "platform/json/JsonValue.h"

#include <QSet>
#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <limits>
#include <span>

namespace Platform {
namespace {

// Bounds the recursion, and with it the use of the call stack: 512 containers inside each other
// pass, the 513th throws.
constexpr int DeepestNesting = 512;

// Within printable ASCII only the blank counts, which spares most characters the Unicode lookup.
// Peek's end mark U+0000 is no space, so loops over spaces stop at the end of the text.
bool IsSpace(char16_t c)
{
    return c == u' ' || ((c < u' ' || c > u'~') && QChar::isSpace(c));
}

class Parser {
public:
    explicit Parser(QStringView text)
        : text(text)
    {
    }

    qsizetype Position() const { return position; }

    JsonValue ParseValue(int depth)
    {
        SkipSpace();
        if (AtEnd())
            Fail("Unexpected end of input");
        switch (Peek()) {
        case u'{':
            return ParseObject(Deeper(depth));
        case u'[':
            return ParseArray(Deeper(depth));
        case u'"':
            return ParseString();
        case u't':
            return ParseLiteral(u"true", true);
        case u'f':
            return ParseLiteral(u"false", false);
        case u'n':
            return ParseLiteral(u"null", nullptr);
        default:
            return ParseNumber();
        }
    }

private:
    JsonValue ParseObject(int depth)
    {
        // Entries below `first` belong to enclosing objects that are still open. In
        // {"a":1,"b":{"c":2}} the inner object starts at 1, takes "c" and cuts the stack back to 1
        // before "b" is pushed.
        const std::size_t first = members.size();
        for (++position; !Closes(u'}'); SkipComma()) {
            QString name = ParseName();
            SkipSpace();
            if (!Accept(u':'))
                Fail("Expected : after a member name");
            JsonValue value = ParseValue(depth);
            members.emplace_back(std::move(name), std::move(value));
        }
        RefuseRepeatedNames(std::span(members).subspan(first));
        return JsonObject(TakeFrom(members, first));
    }

    JsonValue ParseArray(int depth)
    {
        const std::size_t first = elements.size();
        // The comma is optional after each element, so "[1 2]" and "[1,]" pass. Only one is
        // skipped: in "[1,,2]" the second comma reaches ParseNumber as an empty word and fails.
        for (++position; !Closes(u']'); SkipComma()) {
            JsonValue element = ParseValue(depth);
            elements.push_back(std::move(element));
        }
        return TakeFrom(elements, first);
    }

    /// Children gather on a shared stack, so that each array and object is allocated once, at its final size.
    template <class T>
    static std::vector<T> TakeFrom(std::vector<T>& stack, std::size_t first)
    {
        std::vector<T> taken(std::move_iterator(stack.begin() + first), std::move_iterator(stack.end()));
        stack.resize(first);
        return taken;
    }

    void RefuseRepeatedNames(std::span<const JsonObject::Member> object) const
    {
        constexpr std::size_t MostToCompare = 16;
        QSet<QString> seen;
        for (std::size_t i = 0; i < object.size(); ++i) {
            const QString& name = object[i].first;
            // Small objects compare each name with the earlier ones and need no set. In larger
            // ones, `i` distinct names were inserted before this one, so a size that is still `i`
            // after the insertion means a repeat: at i = 2 a new name gives 3, a known one 2.
            const bool isRepeated = object.size() <= MostToCompare
                ? std::ranges::any_of(object.first(i), [&](const auto& earlier) { return earlier.first == name; })
                : (seen.insert(name), std::size_t(seen.size()) == i);
            if (isRepeated)
                Fail("A member name occurs twice");
        }
    }

    /// Files repeat a few names thousands of times; those share their text.
    QString ParseName()
    {
        if (Peek() != u'"')
            Fail("Expected a member name");
        const qsizetype start = position++;
        const QStringView plain = TakePlainRun();
        if (plain.isEmpty() || !Accept(u'"')) {
            // An empty name, one with an escape or one without a closing quote goes back to its
            // opening quote, and ParseString reads it from there.
            position = start;
            return ParseString();
        }
        // One slot per combination of first character, last character and length: "id" gives 105 *
        // 31 + 100 + 2 * 7 = 3369, slot 41. Different names can meet in a slot, so the whole text
        // is compared and the newcomer replaces the old one. `plain` is not empty here, as front()
        // and back() require.
        QString& known =
            names[(plain.front().unicode() * 31 + plain.back().unicode() + plain.size() * 7) % names.size()];
        if (known != plain)
            known = plain.toString();
        return known;
    }

    QString ParseString()
    {
        ++position;
        QString result = TakePlainRun().toString();
        while (!Accept(u'"')) {
            // A plain run ends only at a quote, a backslash or the end of the text, so with
            // neither character found the text is over. Raw line breaks and control characters are
            // taken as they stand.
            if (!Accept(u'\\'))
                Fail("No closing \" for a text");
            result += ParseEscape();
            result += TakePlainRun();
        }
        return result;
    }

    QStringView TakePlainRun()
    {
        return TakeUntil([](char16_t c) { return c == u'"' || c == u'\\'; });
    }

    QChar ParseEscape()
    {
        constexpr QStringView Letters = u"\\/\"abfnrt0";
        // Runs parallel to Letters. The final letter, "0", has index 9, where this array holds the
        // terminating null of the literal, so that null must stay reachable.
        constexpr char16_t Meanings[] = u"\\/\"\a\b\f\n\r\t";
        if (const qsizetype known = Letters.indexOf(QChar(Peek())); known >= 0) {
            ++position;
            return Meanings[known];
        }
        if (!Accept(u'u'))
            Fail("Invalid escape sequence");

        // Near the end of the text mid() gives fewer than four characters, and a character outside
        // Latin-1 becomes one that is no hex digit. Either way from_chars cannot get to the fourth
        // position. Each escape yields one UTF-16 unit, so a character above U+FFFF takes two.
        const QByteArray digits = text.mid(position, 4).toLatin1();
        std::uint16_t code = 0;
        if (std::from_chars(digits.begin(), digits.end(), code, 16).ptr != digits.begin() + 4)
            Fail("Invalid escape sequence");
        position += 4;
        return QChar(code);
    }

    JsonValue ParseLiteral(QStringView literal, JsonValue value)
    {
        if (!text.sliced(position).startsWith(literal))
            Fail("Expected " + literal.toString());
        position += literal.size();
        return value;
    }

    JsonValue ParseNumber()
    {
        const qsizetype start = position;
        const QStringView word =
            TakeUntil([](char16_t c) { return c == u',' || c == u']' || c == u'}' || IsSpace(c); });
        if (word == u"NaN")
            return std::numeric_limits<double>::quiet_NaN();
        if (word == u"Infinity" || word == u"-Infinity")
            return std::numeric_limits<double>::infinity() * (word.front() == u'-' ? -1 : 1);

        QVarLengthArray<char, 32> digits;
        bool isWhole = true;
        // from_chars refuses a leading plus, so one is dropped: "+5" reads as 5. "+-5" keeps its
        // plus and fails instead of passing as -5.
        for (const QChar c : word.startsWith(u'+') && !word.startsWith(u"+-") ? word.sliced(1) : word) {
            const bool isFractional = c == u'.' || c == u'e' || c == u'E';
            isWhole = isWhole && !isFractional;
            // Foreign characters become "?", at which from_chars stops short, so the check for
            // `end` below refuses the word.
            digits.push_back(isFractional || c == u'+' || c == u'-' || c.isDigit() ? c.toLatin1() : '?');
        }
        const auto convert = [&](auto number) -> JsonValue {
            const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), number);
            if (error != std::errc() || end != digits.cend()) {
                // Back to the start of the number, so that the context in the message shows it.
                position = start;
                Fail(error == std::errc::result_out_of_range ? "A number is out of range" : "Expected a value");
            }
            return number;
        };
        // "1000" becomes an integer and "1e3" a double. A whole number beyond 64 bits, such as
        // 9223372036854775808, is out of range and does not turn into a double.
        return isWhole ? convert(std::int64_t()) : convert(double());
    }

    void SkipSpace()
    {
        while (IsSpace(Peek()) || Peek() == u'/') {
            if (IsSpace(Peek())) {
                ++position;
            } else if (text.sliced(position).startsWith(u"//")) {
                TakeUntil([](char16_t c) { return c == u'\n' || c == u'\r'; });
            } else if (text.sliced(position).startsWith(u"/*")) {
                const qsizetype end = text.indexOf(u"*/", position + 2);
                position = end < 0 ? text.size() : end + 2;
            } else {
                return;
            }
        }
    }

    void SkipComma()
    {
        SkipSpace();
        Accept(u',');
    }

    bool Closes(char16_t bracket)
    {
        SkipSpace();
        if (AtEnd())
            Fail(QString("No closing %1").arg(QChar(bracket)));
        return Accept(bracket);
    }

    int Deeper(int depth) const
    {
        if (depth == DeepestNesting)
            Fail("Nested too deeply");
        return depth + 1;
    }

    template <class Predicate>
    QStringView TakeUntil(Predicate stops)
    {
        const qsizetype start = position;
        while (!AtEnd() && !stops(text.utf16()[position]))
            ++position;
        return text.sliced(start, position - start);
    }

    bool AtEnd() const { return position == text.size(); }
    // U+0000 can also occur in the text itself, so only AtEnd tells for certain that the input is
    // over.
    char16_t Peek() const { return AtEnd() ? u'\0' : text.utf16()[position]; }

    bool Accept(char16_t c)
    {
        const bool found = Peek() == c;
        position += found;
        return found;
    }

    [[noreturn]] void Fail(const QString& problem) const
    {
        const QStringView context = text.mid(std::max<qsizetype>(0, position - 20), 50);
        throw JsonError("Error while parsing: " + problem + "; context = <" + context.toString() + ">");
    }

    // A view: the characters must outlive the parser. The finished tree holds its own copies.
    QStringView text;
    qsizetype position = 0;
    std::vector<JsonObject::Member> members;
    JsonArray elements;
    std::array<QString, 128> names;
};

} // namespace

JsonValue ParseJson(QStringView text)
{
    return Parser(text).ParseValue(0);
}

JsonValue ParseJson(QStringView text, qsizetype& end)
{
    Parser parser(text);
    JsonValue value = parser.ParseValue(0);
    // Directly behind the value; spaces and comments after it are not skipped. If parsing throws,
    // `end` keeps its old value.
    end = parser.Position();
    return value;
}

} // namespace Platform
