#pragma once

#include "game/masterplan/PlanShares.h"
#include "widgets/RowModel.h"

namespace Game {

/// The report on how far the master plan was realised, as it stood when the debriefing was last shown.
class MasterplanRealisationCollection : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MasterplanRealisationModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* rows READ Rows CONSTANT)

public:
    explicit MasterplanRealisationCollection(MasterPlan::PlanShares& shares) { rows.Set(shares.Rows()); }

    Widgets::Rows* Rows() { return &rows; }

private:
    Widgets::RowModel<MasterPlan::GroupRow> rows;
    Platform::EventHandle shown;
};

} // namespace Game
