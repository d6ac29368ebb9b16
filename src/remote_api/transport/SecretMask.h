#pragma once

#include "remote_api/jsonapi/Document.h"
#include "remote_api/transport/Request.h"

namespace Corvane::Framework::API {

/// Failures quote the answer and end up in the log, while an answer may hold a token or echo the request. This hides
/// the secrets that a request carried, and whatever else in its answer is named or shaped like one.
class SecretMask {
public:
    explicit SecretMask(const JsonApi::Request& request);

    QString Apply(QString answer) const;
    /// Leaves the codes alone, by which callers tell errors apart.
    std::optional<JsonApi::Errors> Apply(std::optional<JsonApi::Errors> errors) const;

private:
    QStringList secrets;
};

} // namespace Corvane::Framework::API
