/*
 * Writes ids in one form and reads several, by stripping one matching pair of brackets and then
 * packing 32 hexadecimal digits into 16 bytes.
 */
#include "platform/Guid.h"

namespace Platform {

QString ToString(const Guid& guid)
{
    return guid.toString(QUuid::WithoutBraces);
}

std::optional<Guid> ParseGuid(QStringView text)
{
    text = text.trimmed();
    if ((text.startsWith(u'{') && text.endsWith(u'}')) || (text.startsWith(u'(') && text.endsWith(u')')))
        text = text.sliced(1, text.size() - 2);

    // The length decides the form: 36 characters must have hyphens in the four places below, 32
    // must have none.
    const bool grouped = text.size() == 36;
    if (!grouped && text.size() != 32)
        return std::nullopt;

    char bytes[16] = {};
    int digits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i].toLatin1();
        if (grouped && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (c != '-')
                return std::nullopt;
            continue;
        }
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        // Two digits share a byte, the first moving up for the second: "A7" makes 0x0a, then 0xa7.
        char& byte = bytes[digits++ / 2];
        byte = static_cast<char>(byte << 4 | (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10));
    }
    return QUuid::fromRfc4122(QByteArrayView(bytes, sizeof bytes));
}

} // namespace Platform
