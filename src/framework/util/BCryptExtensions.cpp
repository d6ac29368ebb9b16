/*
 * Makes and checks bcrypt hashes with the system's crypt library. Both directions go through one
 * helper, which gives no value when the library refuses the setting.
 */
#include "framework/util/BCryptExtensions.h"

#include "platform/Error.h"

#include <crypt.h>

#include <memory>
#include <optional>

namespace BCryptExtensions {
namespace {

std::optional<QString> Hash(const QString& text, const QByteArray& setting)
{
    // bcrypt reads no further than this, and the library refuses much longer texts.
    constexpr qsizetype BytesRead = 72;
    const auto scratch = std::make_unique<crypt_data>();
    const char* hash = crypt_rn(text.toUtf8().left(BytesRead), setting, scratch.get(), sizeof(crypt_data));
    return hash ? std::optional(QString::fromLatin1(hash)) : std::nullopt;
}

} // namespace

QString BCryptHash(const QString& text, int workFactor)
{
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    // The library takes a cost of 0 as a wish for its own default, so low numbers are refused here
    // first.
    if (workFactor < 4 || !crypt_gensalt_rn("$2a$", workFactor, nullptr, 0, salt, sizeof salt))
        throw Platform::Error(QString("%1 is not a work factor of bcrypt.").arg(workFactor));
    return Platform::Required(Hash(text, salt), "password hash");
}

bool BCryptVerify(const QString& text, const QString& hashedText)
{
    if (!hashedText.startsWith("$2"))
        return false;
    // A hash begins with its revision, cost and salt, so it serves as the setting for hashing the
    // text again.
    const auto matches = [&](const QString& hash) { return Hash(text, hash.toLatin1()) == hash; };
    // The second try renames the revision: "$2y$10$..." is checked as "$2a$10$...".
    return matches(hashedText) || matches(hashedText.left(2) + u'a' + hashedText.mid(3));
}

} // namespace BCryptExtensions
