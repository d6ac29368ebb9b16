/*
 * Writes a moment as fixed-width UTC text and reads such text back, answering unusable text with
 * an empty optional. On reading, the pattern checks the shape and the clock's ranges, `ok` the
 * calendar, and the last comparison the supported years.
 */
#include "platform/DateTime.h"

#include <QRegularExpression>

using namespace std::chrono;

namespace Platform {

QString ToString(DateTime moment)
{
    // Rounds down, not towards zero, so that the time stays positive before 1970: one hour before
    // the epoch is 23:00 on 1969-12-31.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return QString::asprintf("%04d-%02u-%02uT%02d:%02d:%02d.%06dZ", int(date.year()), unsigned(date.month()),
        unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()),
        int(time.subseconds().count()));
}

std::optional<DateTime> ParseDateTime(QStringView text)
{
    static const QRegularExpression form(R"(\A(\d{4})-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d):([0-5]\d))"
                                         R"((?:\.(\d{1,6}))?(?:Z|([+-])(0\d|1[0-4]):?([0-5]\d))\z)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };

    const year_month_day date = year(number(1)) / number(2) / number(3);
    if (!date.ok())
        return std::nullopt;
    // Padding on the right turns digits into microseconds: "5" becomes 500000, and no fraction
    // becomes 0.
    const TimeSpan fraction(match.captured(7).leftJustified(6, u'0').toInt());
    // After "Z" these groups are empty and count as 0.
    const minutes offset = (hours(number(9)) + minutes(number(10))) * (match.capturedView(8) == u"-" ? -1 : 1);
    const DateTime moment =
        sys_days(date) + hours(number(4)) + minutes(number(5)) + seconds(number(6)) + fraction - offset;
    if (moment < MinDateTime || moment > MaxDateTime)
        return std::nullopt;
    return moment;
}

} // namespace Platform
