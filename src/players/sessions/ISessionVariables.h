#pragma once

#include <QString>

#include <optional>

/// Named values that are stored and uploaded with one session of the play log. They can be written while the session
/// runs and read from its start on. A name keeps the kind it was first given.
class ISessionVariables {
public:
    virtual ~ISessionVariables() = default;

    /// Without `shouldUpdateRepository` the value reaches the database with the session's next save.
    virtual void SetInt(const QString& name, int variable, bool shouldUpdateRepository) = 0;
    virtual void SetFloat(const QString& name, float variable, bool shouldUpdateRepository) = 0;
    virtual void SetBool(const QString& name, bool variable, bool shouldUpdateRepository) = 0;
    virtual void SetString(
        const QString& name, const std::optional<QString>& variable, bool shouldUpdateRepository) = 0;

    virtual int GetInt(const QString& name) const = 0;
    virtual float GetFloat(const QString& name) const = 0;
    virtual bool GetBool(const QString& name) const = 0;
    virtual QString GetString(const QString& name) const = 0;
};
