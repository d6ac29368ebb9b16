#pragma once

#include "platform/Container.h"
#include "players/missions/Mission.h"
#include "widgets/RowModel.h"

#include <QUrl>

namespace Corvane::Framework {

class CustomMission;
class IGame;
class IGamePreferenceService;
class IMissionRepository;
class IScoreService;
class PlayerMissionFactory;
class Screen;
class ScreenRouter;
class SpriteCache;
struct MenuConfiguration;
struct SceneConfiguration;

namespace Controllers {
class ApplicationRouter;
}

/// Whether the router made the screen for a mission, rather than for the menus, the accounts or a passage between
/// them: coming back from one of those plays the unlock of the next mission. Only a mission's screen has the game's
/// menu.
bool IsMissionScreen(const Screen& screen, const SceneConfiguration& scenes);

struct TileRow {
    Q_GADGET
    Q_PROPERTY(QObject* tile MEMBER tile)

public:
    QObject* tile;
};

/// What every tile of the mission selection needs of the running game.
class MissionShelf {
public:
    MissionShelf(IGame& game, IScoreService& scoreService, const PlayerMissionFactory& playerMissionFactory,
        Controllers::ApplicationRouter& applicationRouter, const ScreenRouter& router);

    /// The active player's, within their organisation.
    std::optional<int> HighScore(const Guid& missionId) const;
    static QString ScoreText(int score);

    /// Both do nothing once the selection is being left, for another mission or for anything else, or for the way in
    /// once nobody is logged in: a logout may come while the router is still busy.
    void Play(const Mission& mission);
    void Play(const CustomMission& mission);

private:
    bool IsOpen() const;

    IGame& game;
    IScoreService& scoreService;
    const PlayerMissionFactory& playerMissionFactory;
    Controllers::ApplicationRouter& applicationRouter;
    const ScreenRouter& router;
};

/// The tile of a shipped mission, and its dot in the row beneath. It begins locked.
class SelectMissionController : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int number MEMBER number CONSTANT)
    Q_PROPERTY(QString titleKey READ TitleKey CONSTANT)
    Q_PROPERTY(QString durationKey READ DurationKey CONSTANT)
    Q_PROPERTY(QUrl icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString highScore READ HighScoreText CONSTANT)
    Q_PROPERTY(int stars READ Stars CONSTANT)
    Q_PROPERTY(Lock lock MEMBER lock NOTIFY changed)
    Q_PROPERTY(Progress progress READ CurrentProgress NOTIFY changed)
    Q_PROPERTY(float brightness MEMBER brightness NOTIFY changed)
    Q_PROPERTY(bool blinks MEMBER blinks NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)

public:
    using Factory = Platform::Factory<SelectMissionController, int, Framework::Mission>;

    enum class Lock { Closed, Opening, Open };
    Q_ENUM(Lock)
    enum class Progress { Locked, Available, ImperfectScore, PerfectScore };
    Q_ENUM(Progress)

    SelectMissionController(
        int number, Framework::Mission mission, Platform::FrameLoop& loop, MissionShelf& shelf, SpriteCache& sprites);

    const Framework::Mission& Mission() const { return mission; }
    QString TitleKey() const { return mission.TitleKey(); }
    QString DurationKey() const { return mission.DurationKey(); }
    bool HasScore() const { return score.has_value(); }
    QString HighScoreText() const { return score ? MissionShelf::ScoreText(*score) : QString(); }
    int Stars() const { return score ? mission.Stars().EarnedBy(*score) : 0; }
    Progress CurrentProgress() const;
    bool IsInteractable() const { return brightness >= 1; }

    void SetUnlocked();
    void PlayUnlockAnimation();

    Q_INVOKABLE void StartMission();

Q_SIGNALS:
    void changed();

private:
    void Start() override;
    Platform::Routine FadeTo(float duration);

    MissionShelf& shelf;
    int number;
    Framework::Mission mission;
    std::optional<int> score;
    QUrl icon;
    Lock lock = Lock::Closed;
    float brightness = 0; ///< From locked at 0 to unlocked at 1.
    /// Whether its outline pulses: it opened at once with no stars. One that opens before the player's eyes does not.
    bool blinks = false;
};

/// The standard tab: the shipped missions that the player may see, unlocked as far as they have come.
class MissionSelectionController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* tiles READ Tiles CONSTANT)
    Q_PROPERTY(float posToSet MEMBER posToSet CONSTANT)
    Q_PROPERTY(bool offersCustomMissions MEMBER offersCustomMissions CONSTANT)

public:
    MissionSelectionController(const MenuConfiguration& configuration, const SceneConfiguration& scenes,
        IMissionRepository& missionRepository, const IGame& game, IGamePreferenceService& preferenceService,
        const SelectMissionController::Factory& factory, const ScreenRouter& router);

    Widgets::Rows* Tiles() { return &rows; }

private:
    std::vector<std::unique_ptr<SelectMissionController>> tiles;
    Widgets::RowModel<TileRow> rows;
    float posToSet = 1; ///< Where the row is scrolled to at first, from 0 to 1.
    bool offersCustomMissions;
};

/// Outlives the screen, which opens on the tab that was chosen last.
struct MissionTabChoice {
    bool customLastLoaded = false;
};

/// Fades one tab out and then the other in. Presses go to the old one until that is done.
class MissionSelectionScreenController : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(float normalAlpha READ NormalAlpha NOTIFY changed)
    Q_PROPERTY(float customAlpha READ CustomAlpha NOTIFY changed)
    Q_PROPERTY(bool normalTakesInput READ NormalTakesInput NOTIFY changed)
    Q_PROPERTY(bool customTakesInput READ CustomTakesInput NOTIFY changed)

public:
    enum class FadeState { None, ToNormal, ToCustom };

    MissionSelectionScreenController(
        Platform::FrameLoop& loop, const MenuConfiguration& configuration, MissionTabChoice& choice);

    float NormalAlpha() const { return normal.alpha; }
    float CustomAlpha() const { return custom.alpha; }
    bool NormalTakesInput() const { return normal.takesInput; }
    bool CustomTakesInput() const { return custom.takesInput; }

    Q_INVOKABLE void GotoCustom();
    Q_INVOKABLE void GotoNormal();

Q_SIGNALS:
    void changed();

private:
    struct Tab {
        float alpha = 0;
        bool takesInput = false;
    };

    static constexpr float fadeSpeed = 7.5f;

    void Update() override;
    void Fade(Tab& from, Tab& to);

    MissionTabChoice& choice;
    Tab normal;
    Tab custom;
    FadeState fadeState = FadeState::None;
};

} // namespace Corvane::Framework
