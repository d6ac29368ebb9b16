#pragma once

#include "front_end/mission_selection/MissionSelection.h"
#include "players/custom_missions/CustomMission.h"

namespace Platform {
class Resources;
}

namespace Corvane::Framework {

class CustomMissionService;
class ICustomMissionRepository;

namespace Time {
class ITimeService;
}

/// A tile that starts a custom mission, which it may have to download first.
class CustomTile : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Status status MEMBER status NOTIFY changed)
    Q_PROPERTY(QString errorKey MEMBER errorKey NOTIFY changed)

public:
    enum class Status { Normal, Working, Error };
    Q_ENUM(Status)

Q_SIGNALS:
    void changed();

protected:
    /// So that a quick answer does not make the tile flicker.
    static constexpr double WorkingSeconds = 1;

    CustomTile(Platform::FrameLoop& loop, MissionShelf& shelf, CustomMissionService& service);

    void Show(Status next);
    void ShowError(const QString& key);
    Platform::Routine FetchIfMissing(CustomMission mission);
    /// Its data is checked when the game loads it; a name or objectives beyond reason would hold up the start, and
    /// are shown as the reason instead. Returns whether it started.
    bool Play(const CustomMission& mission);

    MissionShelf& shelf;
    CustomMissionService& service;
    Status status = Status::Normal;
    QString errorKey;
};

/// A mission that is promoted to the player's organisation. Its icon and stars are known once it has its data.
class CustomMissionController : public Corvane::Framework::CustomTile {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QUrl icon READ Icon NOTIFY changed)
    Q_PROPERTY(QString score READ ScoreText NOTIFY changed)
    Q_PROPERTY(int stars READ Stars NOTIFY changed)

public:
    using Factory = Platform::Factory<CustomMissionController, CustomMission>;

    CustomMissionController(CustomMission mission, Platform::FrameLoop& loop, MissionShelf& shelf,
        CustomMissionService& service, const MenuConfiguration& configuration, const Platform::Resources& resources);

    QString Name() const { return mission.Name(); }
    QUrl Icon() const;
    QString ScoreText() const { return ShowsScore() ? MissionShelf::ScoreText(*playerScore) : QString(); }
    int Stars() const { return ShowsScore() ? mission.Stars().EarnedBy(*playerScore) : 0; }

    Q_INVOKABLE void StartMission();

private:
    void Start() override;
    bool ShowsScore() const { return playerScore && mission.IsDataFetched(); }
    Platform::Routine Fetch();
    Platform::Routine FetchThenStart();

    CustomMission mission;
    std::optional<int> playerScore;
    QUrl defaultIcon;
    Platform::RoutineHandle fetchForStars;
};

class StartMissionByCodeController : public Corvane::Framework::CustomTile {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool canStart READ CanStart NOTIFY changed)

public:
    StartMissionByCodeController(
        Platform::FrameLoop& loop, MissionShelf& shelf, CustomMissionService& service, const IGame& game);

    bool CanStart() const { return status == Status::Normal && code.size() == CodeLength; }

    /// Takes the text without the blanks around it, which a paste often brings.
    Q_INVOKABLE void VerifyCodeField(const QString& text);
    Q_INVOKABLE void OnClickPlayCustom();
    Q_INVOKABLE void HideError() { Show(Status::Normal); }

private:
    static constexpr int CodeLength = 6;

    Platform::Routine PlayByCode(QString typed);

    const IGame& game;
    QString code;
};

/// Opens the editor for the active player. Without one the selection is being left for the way in.
class StartMissionEditorController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    StartMissionEditorController(ScreenRouter& router, const IGame& game);

    Q_INVOKABLE void OnClickOpenMissionEditor();

private:
    const IGame& game;
    ScreenRouter& router;
};

/// The custom tab. It lists the stored promotions at once, and again when the backend has answered.
class SelectCustomMissionController : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* promoted READ Promoted CONSTANT)
    Q_PROPERTY(float posToSet READ PosToSet NOTIFY changed)
    Q_PROPERTY(bool offersNormalMissions MEMBER offersNormalMissions CONSTANT)

public:
    SelectCustomMissionController(Platform::FrameLoop& loop, const IGame& game, ICustomMissionRepository& repository,
        const MenuConfiguration& configuration, CustomMissionService& service, const Time::ITimeService& timeService,
        const CustomMissionController::Factory& factory);

    Widgets::Rows* Promoted() { return &promoted; }
    /// The tile for a code, which follows the editor's, is in the middle.
    float PosToSet() const { return 1.0f / static_cast<float>(promoted.rowCount() + 1); }

Q_SIGNALS:
    void changed();

private:
    void Start() override;
    void BuildRow();

    const IGame& game;
    ICustomMissionRepository& repository;
    CustomMissionService& service;
    const Time::ITimeService& timeService;
    const CustomMissionController::Factory& factory;
    bool offersNormalMissions;
    /// A mission keeps its tile from one listing to the next, and with it a press or a download under way.
    std::map<Guid, std::unique_ptr<CustomMissionController>> tiles;
    Widgets::RowModel<TileRow> promoted;
    Platform::Lifetime lifetime;
};

} // namespace Corvane::Framework
