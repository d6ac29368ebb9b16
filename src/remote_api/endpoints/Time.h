#pragma once

#include "remote_api/endpoints/BaseEndpoint.h"

namespace Corvane::Framework::API::Endpoint {

class Time : public BaseEndpoint {
public:
    static constexpr float timeOut = 1.5f;

    using BaseEndpoint::BaseEndpoint;

    /// The server's clock is the answer's meta member "time".
    DocumentPromise Get() const { return FetchDocument(NewRequest(HttpMethod::GET, DateTime).TimeOut(timeOut)); }
};

} // namespace Corvane::Framework::API::Endpoint
