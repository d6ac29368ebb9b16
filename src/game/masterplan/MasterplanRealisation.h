#pragma once

#include "game/masterplan/PlanShares.h"
#include "platform/Log.h"
#include "widgets/RowModel.h"

namespace Game {

/// The report on how far the master plan was realised, as it stood when it was last shown.
class MasterplanRealisationCollection : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MasterplanRealisationModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* rows READ Rows CONSTANT)

public:
    explicit MasterplanRealisationCollection(MasterPlan::PlanShares& shares)
        : shares(shares)
    {
    }

    Widgets::Rows* Rows() { return &rows; }

    Q_INVOKABLE void Refresh()
    {
        Platform::Guarded([this] { rows.Set(shares.Rows()); });
    }

private:
    MasterPlan::PlanShares& shares;
    Widgets::RowModel<MasterPlan::GroupRow> rows;
};

} // namespace Game
