// Launch addresses and their tokens. The first line is an address as the command line or a later link gives it. Two
// more lines are the header and payload of a token that the target signs with the configured key, so that what comes
// after the signature is reached as well.

#include "fuzz/Fuzzing.h"
#include "remote_api/launch/ExternalDataListener.h"

#include <QMessageAuthenticationCode>

using namespace Corvane::Framework;

namespace {

const QString Key = "key";

struct StoppedClock : Platform::IClock {
    DateTime UtcNow() const override { return DateTime(std::chrono::seconds(1000)); }
};

QByteArray Encoded(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString SignedToken(const QString& header, const QString& payload)
{
    const QByteArray content = Encoded(header.toUtf8()) + '.' + Encoded(payload.toUtf8());
    return content + '.' + Encoded(QMessageAuthenticationCode::hash(content, Key.toUtf8(), QCryptographicHash::Sha256));
}

void Launch(const QString& address)
{
    const Platform::Folders folders;
    const DeploymentConfiguration deployment{.launchTokenKey = Key, .defaultLaunchToken = "configured"};
    const StoppedClock clock;
    Utilities::QueryStringHandler queryString;
    queryString.SimulateQueryString(Utilities::QueryStringOf(address));
    DeepLinks links(folders);
    const ExternalDataListener listener(queryString, links, deployment, clock);
    // What the menus read of it.
    listener.LastLanguage();
    listener.LastReferrer();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = Fuzzing::TextOf(data, size).split(u'\n');
    Fuzzing::Refusable([&] { Launch(lines[0]); });
    if (lines.size() >= 3) {
        Fuzzing::Refusable(
            [&] { Launch("hexharbour://play?widgetInputData=" + SignedToken(lines[1], lines[2]) + "&from=x"); });
    }
    return 0;
}
