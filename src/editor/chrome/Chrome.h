#pragma once

#include "editor/scene/MapEditorController.h"
#include "simulation/tools/BuildingFunction.h"

namespace Game::MapEditor::Interface {

/// A bar along the board, which makes way for every construction.
class Bar : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditorBarModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER isShown NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER isInteractable NOTIFY changed)

public:
    explicit Bar(Model::BuildingFunction& buildingFunction);

    /// It takes input again on its way in, and none on its way out.
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

Q_SIGNALS:
    void changed();

protected:
    void SetInteractable(bool interactable);

    Platform::EventHandles subscriptions;

private:
    void SetShown(bool shown);

    bool isShown = true;
    bool isInteractable = true;
};

/// Its buttons also wait for a map to save, from the first change of the store on.
struct TopBar : Bar {
    TopBar(Model::BuildingFunction& buildingFunction, Model::MissionEntities& missionEntities);
};

struct BottomBar : Bar {
    using Bar::Bar;
};

/// The button that puts both bars away, to show what lies beneath them.
class MinMaxInterface : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isMinimized MEMBER isMinimized NOTIFY changed)

public:
    MinMaxInterface(TopBar& topBar, BottomBar& bottomBar, Model::BuildingFunction& buildingFunction);

    /// Does nothing during a construction: the bars would allow saving it half done.
    Q_INVOKABLE void ShowInterface();
    Q_INVOKABLE void HideInterface();

Q_SIGNALS:
    void changed();

private:
    TopBar& topBar;
    BottomBar& bottomBar;
    Model::BuildingFunction& buildingFunction;
    bool isMinimized = false;
};

/// Keeps at most one entity panel open, in the bottom bar's place.
class Popups : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditorPopups)
    QML_UNCREATABLE("")
    Q_PROPERTY(PopupType shown MEMBER shown NOTIFY changed)

public:
    enum class PopupType {
        None = -1,
        Function = 0,
        ProductionProcess = 1,
        Group = 2,
        Incident = 3,
        Unit = 6,
        UnitsPerRound = 8,
        Settings = 9
    };
    Q_ENUM(PopupType)

    Popups(BottomBar& bottomBar, MapEditorController& mapEditorController);

    Q_INVOKABLE void Button_OnClick(PopupType type);
    Q_INVOKABLE void HideAll();

Q_SIGNALS:
    void changed();

private:
    BottomBar& bottomBar;
    PopupType shown = PopupType::None;
    Platform::EventHandle canvasChanged;
};

/// The numbers on the entity buttons.
class EntityCounts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int units READ Units NOTIFY changed)
    Q_PROPERTY(int groups READ Groups NOTIFY changed)
    Q_PROPERTY(int processes READ Processes NOTIFY changed)
    Q_PROPERTY(int functions READ Functions NOTIFY changed)
    Q_PROPERTY(int incidents READ Incidents NOTIFY changed)

public:
    explicit EntityCounts(Model::MissionEntities& missionEntities);

    int Units() const { return Count<Model::Entities::Unit>(); }
    int Groups() const { return Count<Model::Entities::Group>(); }
    int Processes() const { return Count<Model::Entities::ProductionProcess>(); }
    int Functions() const { return Count<Model::Entities::Function>(); }
    int Incidents() const { return Count<Model::Entities::Incident>(); }

Q_SIGNALS:
    void changed();

private:
    template <class Entity>
    int Count() const
    {
        return missionEntities.IsLoaded() ? static_cast<int>(missionEntities.GetEntitiesOfType<Entity>().size()) : 0;
    }

    Model::MissionEntities& missionEntities;
    Platform::EventHandle storeChanged;
};

} // namespace Game::MapEditor::Interface
