#pragma once

#include "mission_data/MissionEntities.h"
#include "simulation/rounds/Round.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Game {

/// The terms of the mission, for the welcome.
class Briefing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int rounds MEMBER rounds CONSTANT)
    Q_PROPERTY(QString startBudget MEMBER startBudget CONSTANT)
    Q_PROPERTY(QString revenueTarget MEMBER revenueTarget CONSTANT)

public:
    explicit Briefing(Model::MissionEntities& missionEntities);

private:
    int rounds;
    QString startBudget;
    QString revenueTarget;
};

/// The first incident of the current round, for its marker on the screen and its notice in the popups.
class IncidentMessage : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(IncidentModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isActive MEMBER isActive NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(QString unitName MEMBER unitName NOTIFY changed)
    Q_PROPERTY(QString incidentText MEMBER incidentText NOTIFY changed)

public:
    IncidentMessage(Model::Round& round, Model::MissionEntities& missionEntities);

    void Show();
    void Hide();

Q_SIGNALS:
    void changed();

private:
    void Check();
    std::shared_ptr<const Model::Entities::Incident> CurrentIncident() const;

    Model::Round& round;
    Model::MissionEntities& missionEntities;
    bool isActive = false;
    QString icon;
    QString unitName;
    QString incidentText;
    Platform::EventHandle roundChanged;
};

} // namespace Game
