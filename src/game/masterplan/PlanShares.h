#pragma once

#include "simulation/board/MasterPlanGrid.h"
#include "simulation/masterplan/AssignedTilesCollection.h"

#include <QColor>
#include <QObject>

namespace Game::MasterPlan {

/// A group of the master plan, as the palette and the report show it. The shares are whole percentages.
struct GroupRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString glyph MEMBER glyph)
    Q_PROPERTY(QColor groupColor MEMBER groupColor)
    Q_PROPERTY(QString planned MEMBER planned)
    Q_PROPERTY(QString developed MEMBER developed)
    Q_PROPERTY(QString overlap MEMBER overlap)
    Q_PROPERTY(float overlapShare MEMBER overlapShare)

public:
    QString name;
    QString glyph;
    QColor groupColor;
    QString planned;
    QString developed;
    QString overlap;
    float overlapShare = 0; ///< From 0 to 1.
};

/// How much of the map is planned for each group, how much is built, and how well the two agree.
class PlanShares {
public:
    using Group = Model::Entities::Group;

    PlanShares(Model::MissionEntities& missionEntities, Model::AssignedTilesCollection& plan,
        Model::BuildCollection& builds, Model::MasterPlanGrid& grid);

    /// Those that are part of the master plan, in store order.
    Model::Entities::EntityList<Group> Groups() const;
    /// One for each of them.
    std::vector<GroupRow> Rows() const;

    /// The hexes that can be planned: those on which no function without a contract stands.
    int GetTotalTiles() const;
    /// Both are 0 where nothing can be planned.
    float GetPlannedProcent(const Group& group) const;
    float GetDevelopedProcent(const Group& group) const;
    /// The Sørensen–Dice coefficient of the planned and the built hexes.
    float GetOverlapProcent(const Group& group) const;

private:
    float ProcentOfArea(float tiles) const;

    Model::MissionEntities& missionEntities;
    Model::AssignedTilesCollection& plan;
    Model::BuildCollection& builds;
    Model::MasterPlanGrid& grid;
};

} // namespace Game::MasterPlan
