/*
 * Packs text into gzip bytes and unpacks it again with zlib. Both directions set up a stream over
 * the whole input and let `Drain` call zlib until the stream ends, while a scope guard frees
 * zlib's state even when `Drain` throws.
 */
#include "framework/util/GZipExtensions.h"

#include "platform/Error.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QStringDecoder>

#define ZLIB_CONST
#include <zlib.h>

namespace GZipExtensions {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int WithGZipWrapper = MAX_WBITS + 16;
constexpr qsizetype LargestOutput = 64 << 20;

// The stream points into `input` without copying it, so the array must outlive the stream.
z_stream StreamOver(const QByteArray& input)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

/// Calls `step` until the stream ends, and gathers its output.
template <class Step>
QByteArray Drain(z_stream& stream, Step step)
{
    QByteArray output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[16 << 10];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = step();
        // Zlib reports this when it can make no progress. Each round offers an empty chunk, so it
        // is the input that has run out.
        if (status == Z_BUF_ERROR)
            throw Platform::Error("The gzip data ends too soon.");
        if (status != Z_OK && status != Z_STREAM_END)
            throw Platform::Error(QString("The gzip data is damaged: %1.").arg(stream.msg));
        // `avail_out` is what was left unused: 16000 left of 16384 means 384 new bytes.
        output.append(chunk, sizeof chunk - stream.avail_out);
        // Checked after every chunk, so that a small input that unpacks to a huge output is
        // stopped early.
        if (output.size() > LargestOutput)
            throw Platform::Error("The gzip data is too large.");
    }
    return output;
}

} // namespace

QByteArray GZip(const QString& text)
{
    const QByteArray input = text.toUtf8();
    z_stream stream = StreamOver(input);
    if (deflateInit2(&stream, 6, Z_DEFLATED, WithGZipWrapper, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const QScopeGuard end([&] { deflateEnd(&stream); });

    const QDateTime now = QDateTime::currentDateTime();
    gz_header header{};
    // Seconds of the local wall clock, not of UTC: two hours ahead adds 7200.
    header.time = now.toSecsSinceEpoch() + now.offsetFromUtc();
    header.os = 0xFF;
    // Must come before the first `deflate`. Zlib keeps the pointer, so `header` has to live until
    // the stream is drained.
    deflateSetHeader(&stream, &header);
    return Drain(stream, [&] { return deflate(&stream, Z_FINISH); });
}

QString GUnzip(const QByteArray& bytes)
{
    // Without this, empty input would end in the error for data that ends too soon.
    if (bytes.isEmpty())
        return {};
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, WithGZipWrapper) != Z_OK)
        throw std::bad_alloc();
    const QScopeGuard end([&] { inflateEnd(&stream); });

    const QByteArray output = Drain(stream, [&] { return inflate(&stream, Z_NO_FLUSH); });
    // A byte order mark decides the encoding; without one the bytes are read as UTF-8.
    const auto encoding = QStringConverter::encodingForData(output).value_or(QStringConverter::Utf8);
    return QStringDecoder(encoding, QStringConverter::Flag::Stateless).decode(output);
}

} // namespace GZipExtensions
