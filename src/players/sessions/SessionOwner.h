/*
 * Implements the typed access to session variables once, for whatever holds an optional session.
 * The public setters and getters pass through the private templates Set and Get, which refuse when
 * there is no session and otherwise leave the work to the session. A set changes the record in
 * memory and goes to the repository at once only on request. Derived classes fill and replace the
 * session, and store it through the protected methods.
 */
#pragma once

#include "framework/mapper/KeepRefusedChanges.h"
#include "platform/Error.h"
#include "players/sessions/ISessionVariables.h"
#include "players/store/IRepository.h"

namespace Corvane::Framework {

/// The base of whatever owns a `Session` of the play log and offers its variables through `Interface`.
template <std::derived_from<ISessionVariables> Interface, class Session>
class SessionOwner : public Interface {
public:
    void SetInt(const QString& name, int variable, bool shouldUpdateRepository) override
    {
        Set(name, variable, shouldUpdateRepository);
    }

    void SetFloat(const QString& name, float variable, bool shouldUpdateRepository) override
    {
        Set(name, variable, shouldUpdateRepository);
    }

    void SetBool(const QString& name, bool variable, bool shouldUpdateRepository) override
    {
        Set(name, variable, shouldUpdateRepository);
    }

    void SetString(const QString& name, const std::optional<QString>& variable, bool shouldUpdateRepository) override
    {
        // Checked before the session is, so an absent string gives this error even when there is
        // no session.
        if (!variable)
            throw Platform::Error("String variable " + name + " cannot be null");
        Set(name, *variable, shouldUpdateRepository);
    }

    int GetInt(const QString& name) const override { return Get<int>(name); }
    float GetFloat(const QString& name) const override { return Get<float>(name); }
    bool GetBool(const QString& name) const override { return Get<bool>(name); }
    QString GetString(const QString& name) const override { return Get<QString>(name); }

protected:
    // The repository is kept by reference and must outlive the owner.
    SessionOwner(IRepository<Session>& repository, std::optional<Session> session)
        : session(std::move(session))
        , repository(repository)
    {
    }

    void StoreSession() { repository.InsertOrUpdate(Platform::Required(session, "session")); }
    void StoreSessionOfStep()
    {
        SaveStepOfPlay([this] { StoreSession(); });
    }

    /// Absent only in the game before its first start.
    std::optional<Session> session;

private:
    /// A game that has not started yet has no session: its variables are those of a session not started.
    void RequireSession(const QString& action, const QString& name) const
    {
        // The refusal does not return, so Set and Get may use the session without a check of their
        // own.
        if (!session)
            Session::RefuseNotStarted(Session::Kind(), action, name);
    }

    template <class T>
    void Set(const QString& name, T variable, bool shouldUpdateRepository)
    {
        RequireSession("set", name);
        session->SetVariable(name, std::move(variable));
        // Not reached when the session refused the value. It also runs when the value was the same
        // as before, and then still stores earlier changes that were made without the flag.
        if (shouldUpdateRepository)
            StoreSession();
    }

    template <class T>
    T Get(const QString& name) const
    {
        RequireSession("get", name);
        return session->template GetVariable<T>(name);
    }

    IRepository<Session>& repository;
};

} // namespace Corvane::Framework
