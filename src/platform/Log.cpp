/*
 * Passes each log line to the listeners through `Write`, and turns exceptions and foreign text
 * into lines. `RepeatFolder` stands apart from that path: it filters lines on their way to the
 * function it was given.
 */
#include "platform/Log.h"

namespace Platform::Log {
namespace {

Event<LogType, const QString&>& Listeners()
{
    static Event<LogType, const QString&> listeners;
    return listeners;
}

constexpr qsizetype LongestExcerpt = 300;

void Write(LogType type, const QString& text)
{
    static bool isWriting = false;
    if (std::exchange(isWriting, true))
        return;
    // The flag must still be set here: `Guarded` logs what a listener throws, which comes back to
    // `Write` and is dropped there instead of going round forever.
    Guarded([&] { Listeners().Raise(type, text); });
    isWriting = false;
}

QString Escaped(QChar character)
{
    switch (character.unicode()) {
    case u'\n':
        return "\\n";
    case u'\r':
        return "\\r";
    case u'\t':
        return "\\t";
    default:
        return QString("\\u%1").arg(character.unicode(), 4, 16, QChar(u'0'));
    }
}

} // namespace

void Message(const QString& text)
{
    Write(LogType::Message, text);
}

void Warning(const QString& text)
{
    Write(LogType::Warning, text);
}

void Exception(const std::exception& exception)
{
    Write(LogType::Exception, QString::fromUtf8(exception.what()));
}

void Exception(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Write(LogType::Exception, "Unknown exception.");
    }
}

const Event<LogType, const QString&>& MessageReceived()
{
    return Listeners();
}

QString Excerpt(QStringView text)
{
    QString excerpt;
    // The limit counts characters of the source, so escapes can make the excerpt longer than 300.
    for (const QChar character : text.first(std::min(text.size(), LongestExcerpt)))
        excerpt += character.category() == QChar::Other_Control ? Escaped(character) : QString(character);
    // A text of 350 characters ends with a note of 50 more.
    if (text.size() > LongestExcerpt)
        excerpt += QString("… (%1 more characters)").arg(text.size() - LongestExcerpt);
    return excerpt;
}

} // namespace Platform::Log

namespace Platform {

RepeatFolder::RepeatFolder(std::function<void(LogType, const QString&)> write)
    : write(std::move(write))
{
}

RepeatFolder::~RepeatFolder()
{
    // An exception that left a destructor would end the program, so a failing `write` stops here.
    Guarded([this] { WriteRepeats(); });
}

void RepeatFolder::operator()(LogType type, const QString& text)
{
    if (last && last->first == type && last->second == text) {
        ++repeats;
        return;
    }
    // The count speaks of "the line above", so it has to go out before the new line does.
    WriteRepeats();
    last.emplace(type, text);
    write(type, text);
}

void RepeatFolder::WriteRepeats()
{
    // Reset before writing, so that a `write` that throws does not get the same count again. Three
    // equal lines in a row leave 2 here, since the first was written itself.
    const int count = std::exchange(repeats, 0);
    if (count == 1)
        write(LogType::Message, "The line above came once more.");
    else if (count > 1)
        write(LogType::Message, QString("The line above came %1 more times.").arg(count));
}

} // namespace Platform
