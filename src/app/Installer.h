#pragma once

#include "framework/bootstrap/Settings.h"
#include "platform/Container.h"

namespace Corvane::Framework {

class IConnection;

/// The composition root: binds the services of the whole run, in the order of start-up. Those that need the database
/// follow a frame later when its file first has to be copied or migrated.
class Installer {
public:
    Installer(QString launchAddress, Platform::Container& container, Settings& settings);
    virtual ~Installer() = default;

    /// Throws what fails before it returns.
    void InstallBindings();

    /// What fails in a later frame. It has been logged.
    Platform::Event<const std::exception&> Failed;

protected:
    virtual void PreDatabaseConnection() = 0;
    /// The connection is open by now.
    virtual void PostDatabaseConnection(IConnection& connection) = 0;
    virtual void OnInstallComplete() = 0;

    Platform::Container& container;
    Settings& settings;

private:
    void FetchDatabaseVersion();
    void InternalPreDatabaseInstallers();
    void CreateDatabaseConnection();
    void OnConnectionCreatedCallback(std::shared_ptr<IConnection> connection);
    void InternalPostDatabaseInstallers(IConnection& connection);
    void InstallStoredSettings();
    void InstallConsole();
    void FoldLogAtQuietMoments(std::weak_ptr<IConnection> connection);

    /// For what must exist before the next step: a context declares its tables while the connection is closed.
    template <class T>
    T& BindNow()
    {
        container.Bind<T>();
        return container.Resolve<T>();
    }

    FrameworkConfiguration& selectedConfiguration;
    QString launchAddress;
    Platform::EventHandle factoryFailure;
    Platform::EventHandle quietMoments;
};

} // namespace Corvane::Framework
