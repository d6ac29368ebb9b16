#pragma once

#include "platform/Event.h"

#include <QHash>
#include <QString>

namespace Corvane::Framework::Utilities {

/// The decoded parameters of a text that starts with "?". Of a repeated name the last value counts.
QHash<QString, QString> ParseQueryString(const QString& queryString);

/// The query of an address, from its "?" on and still encoded; empty when it has none.
QString QueryStringOf(const QString& address);

/// The parameters of the address with which the game was launched.
class IQueryStringHandler {
public:
    virtual ~IQueryStringHandler() = default;

    Platform::Event<> OnQueryStringReceived;

    /// A missing key gives the empty text, and a warning.
    virtual QString GetParameter(const QString& key) const = 0;
    virtual bool HasParameter(const QString& key) const = 0;
    virtual void SimulateQueryString(const QString& queryString) = 0;
};

class QueryStringHandler : public IQueryStringHandler {
public:
    QString GetParameter(const QString& key) const override;
    bool HasParameter(const QString& key) const override { return parameters.contains(key); }
    void SimulateQueryString(const QString& queryString) override;

private:
    QHash<QString, QString> parameters;
};

} // namespace Corvane::Framework::Utilities
