#include "framework/util/TokenSealer.h"

#include "framework/util/IO.h"
#include "platform/Error.h"
#include "platform/Log.h"

#include <sodium.h>

namespace Corvane::Framework {
namespace {

constexpr qsizetype KeySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype NonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype MacSize = crypto_secretbox_MACBYTES;

const unsigned char* In(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* Out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray RandomBytes(qsizetype size)
{
    QByteArray bytes(size, 0);
    randombytes_buf(bytes.data(), size);
    return bytes;
}

/// Marks what only a password opens.
constexpr QLatin1StringView PasswordMark("p1:");
constexpr qsizetype SaltSize = crypto_pwhash_SALTBYTES;

QByteArray KeyOf(const QString& password, const QByteArray& salt)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(KeySize, 0);
    if (crypto_pwhash(Out(key), KeySize, secret.constData(), secret.size(), In(salt),
            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw Platform::Error("There is not enough memory to seal a token.");
    return key;
}

QString SealUnder(const QByteArray& key, const QString& token, const QByteArray& prefix = {})
{
    const QByteArray plain = token.toUtf8();
    const QByteArray nonce = RandomBytes(NonceSize);
    QByteArray box(MacSize + plain.size(), 0);
    crypto_secretbox_easy(Out(box), In(plain), plain.size(), In(nonce), In(key));
    return QString::fromLatin1((prefix + nonce + box).toBase64());
}

/// What follows `skip` bytes of the sealed text.
std::optional<QString> OpenUnder(const QByteArray& key, const QByteArray& bytes, qsizetype skip = 0)
{
    if (bytes.size() < skip + NonceSize + MacSize)
        return std::nullopt;
    const QByteArray nonce = bytes.sliced(skip, NonceSize);
    const QByteArray box = bytes.sliced(skip + NonceSize);
    QByteArray plain(box.size() - MacSize, 0);
    if (crypto_secretbox_open_easy(Out(plain), In(box), box.size(), In(nonce), In(key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace

TokenSealer::TokenSealer(const Platform::Folders& folders)
    : keyPath(folders.persistentData + "/token.key")
{
    if (sodium_init() < 0)
        throw Platform::Error("The cryptography library cannot start.");
}

QString TokenSealer::Seal(const QString& token) const
{
    if (token.isEmpty())
        return {};
    if (!LoadKey()) {
        const QByteArray newKey = RandomBytes(KeySize);
        Utilities::IO::WriteAllBytes(keyPath, newKey);
        key = newKey;
    }
    return SealUnder(key, token);
}

std::optional<QString> TokenSealer::Open(const QString& sealed) const
{
    if (sealed.startsWith(PasswordMark))
        return std::nullopt;
    bool hasKey = false;
    Platform::Guarded([&] { hasKey = LoadKey(); });
    return hasKey ? OpenUnder(key, QByteArray::fromBase64(sealed.toLatin1())) : std::nullopt;
}

QString TokenSealer::SealWithPassword(const QString& token, const QString& password) const
{
    if (token.isEmpty())
        return {};
    const QByteArray salt = RandomBytes(SaltSize);
    return PasswordMark + SealUnder(KeyOf(password, salt), token, salt);
}

std::optional<QString> TokenSealer::OpenWithPassword(const QString& sealed, const QString& password) const
{
    if (!sealed.startsWith(PasswordMark))
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromBase64(sealed.sliced(PasswordMark.size()).toLatin1());
    if (bytes.size() < SaltSize)
        return std::nullopt;
    return OpenUnder(KeyOf(password, bytes.first(SaltSize)), bytes, SaltSize);
}

/// A missing or damaged file is no key.
bool TokenSealer::LoadKey() const
{
    if (key.size() != KeySize)
        key = Utilities::IO::ReadAllBytes(keyPath);
    return key.size() == KeySize;
}

} // namespace Corvane::Framework
