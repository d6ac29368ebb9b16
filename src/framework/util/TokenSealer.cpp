/*
 * Encrypts tokens with libsodium's secretbox and packs nonce, authentication tag and ciphertext
 * into one Base64 text. `Seal` creates the key file when `LoadKey` finds no usable key, while
 * `Open` only reads it. Both share the key in memory, which is read from disk until it has the
 * right length.
 */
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

QString SealUnder(const QByteArray& key, const QString& token)
{
    const QByteArray plain = token.toUtf8();
    // A nonce must not serve twice under one key, so each call draws a new one. It is no secret
    // and travels in front of the box.
    const QByteArray nonce = RandomBytes(NonceSize);
    QByteArray box(MacSize + plain.size(), 0);
    crypto_secretbox_easy(Out(box), In(plain), plain.size(), In(nonce), In(key));
    return QString::fromLatin1((nonce + box).toBase64());
}

std::optional<QString> OpenUnder(const QByteArray& key, const QByteArray& bytes)
{
    // Anything shorter cannot hold nonce and tag, and would make the sizes below negative.
    if (bytes.size() < NonceSize + MacSize)
        return std::nullopt;
    const QByteArray nonce = bytes.first(NonceSize);
    const QByteArray box = bytes.sliced(NonceSize);
    QByteArray plain(box.size() - MacSize, 0);
    // Fails when the tag does not match, as with another key or a changed byte.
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
    // Unlike in `Open`, an error thrown while reading leaves the method here, before a new key can
    // overwrite the file.
    if (!LoadKey()) {
        const QByteArray newKey = RandomBytes(KeySize);
        // Written before use, so that a write that throws leaves no token sealed under a key known
        // only to this run.
        Utilities::IO::WriteAllBytes(keyPath, newKey);
        key = newKey;
    }
    return SealUnder(key, token);
}

std::optional<QString> TokenSealer::Open(const QString& sealed) const
{
    bool hasKey = false;
    Platform::Guarded([&] { hasKey = LoadKey(); });
    return hasKey ? OpenUnder(key, QByteArray::fromBase64(sealed.toLatin1())) : std::nullopt;
}

/// A missing or damaged file is no key.
bool TokenSealer::LoadKey() const
{
    if (key.size() != KeySize)
        key = Utilities::IO::ReadAllBytes(keyPath);
    return key.size() == KeySize;
}

} // namespace Corvane::Framework
