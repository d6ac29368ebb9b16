/*
 * Gathers the secrets of one request and replaces them in text or errors from its answer. The
 * constructor reads them from two headers and the payload; Apply also hides what is recognised by
 * name or shape alone.
 */
#include "remote_api/transport/SecretMask.h"

#include <QRegularExpression>

namespace Corvane::Framework::API {
namespace {

const QString Hidden = "[hidden]";

/// A JSON member with a telling name, up to the end of its text or of an answer that was cut off. The text is the
/// second group.
const QRegularExpression& SecretMember()
{
    // The pattern asks for no quote before the name, so "accessToken" matches by its ending.
    static const QRegularExpression member(
        R"re(((?:token|password|passphrase|secret|api[-_]?key|authorization)"\s*+:\s*+")((?:[^"\\]++|\\.)*+))re",
        QRegularExpression::CaseInsensitiveOption);
    return member;
}

} // namespace

SecretMask::SecretMask(const JsonApi::Request& request)
{
    if (const QString* key = request.headers.Find("X-API-Key"))
        secrets += *key;
    // Keeps what follows the first space: "Bearer abc" gives "abc".
    if (const QString* authorization = request.headers.Find("Authorization"))
        secrets += authorization->section(u' ', 1);
    for (const QRegularExpressionMatch& match : SecretMember().globalMatch(request.payload)) {
        const QString escaped = match.captured(2);
        // An answer may echo the text either as JSON escapes it or plain, so both forms are kept.
        secrets << escaped << Platform::ParseJson(QString('"' + escaped + '"')).As<QString>();
    }
    // An empty entry would match between all characters in Apply.
    secrets.removeAll(QString());
}

QString SecretMask::Apply(QString answer) const
{
    static const QRegularExpression webToken(R"(eyJ[\w-]++(?:\.[\w-]*+){0,2})");
    // The first group is put back, so the name stays readable: "token":"abc" becomes
    // "token":"[hidden]".
    answer.replace(SecretMember(), "\\1" + Hidden).replace(webToken, Hidden);
    for (const QString& secret : secrets)
        answer.replace(secret, Hidden);
    return answer;
}

std::optional<JsonApi::Errors> SecretMask::Apply(std::optional<JsonApi::Errors> errors) const
{
    if (!errors)
        return errors;
    for (JsonApi::Error& error : *errors) {
        for (std::optional<QString>* text : {&error.id, &error.title, &error.detail}) {
            if (*text)
                *text = Apply(**text);
        }
    }
    return errors;
}

} // namespace Corvane::Framework::API
