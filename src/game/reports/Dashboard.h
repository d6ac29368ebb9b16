#pragma once

#include "game/popups/PopupManager.h"
#include "game/reports/RoundReport.h"
#include "widgets/RowModel.h"

namespace Game {

struct DashboardMoneyInfoView {
    Q_GADGET
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString amount MEMBER amount)

public:
    QString caption;
    QString amount;
};

/// A figure of the round just played beside that of the round before.
struct DashboardInfoView {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString oneRoundAgo MEMBER oneRoundAgo)
    Q_PROPERTY(QString twoRoundsAgo MEMBER twoRoundsAgo)
    Q_PROPERTY(double share MEMBER share)

public:
    QString name;
    QString icon;
    QString caption;
    QString oneRoundAgo;
    QString twoRoundsAgo;
    double share = 0;
};

struct CapacityIssue {
    Q_GADGET
    Q_PROPERTY(QString unitNameText MEMBER unitNameText)
    Q_PROPERTY(QString capacityShortageText MEMBER capacityShortageText)
    Q_PROPERTY(QString meaning MEMBER meaning)

public:
    QString unitNameText;
    QString capacityShortageText;
    QString meaning;
};

/// The report on the round just played, made anew each time it is shown.
class Dashboard : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DashboardModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(int played MEMBER played NOTIFY changed)
    Q_PROPERTY(QString oneRoundAgoRevenue MEMBER oneRoundAgoRevenue NOTIFY changed)
    Q_PROPERTY(QString twoRoundsAgoRevenue MEMBER twoRoundsAgoRevenue NOTIFY changed)
    Q_PROPERTY(QString dashboardView MEMBER dashboardView NOTIFY changed)
    Q_PROPERTY(Widgets::Rows* money READ Money CONSTANT)
    Q_PROPERTY(Widgets::Rows* indicators READ Indicators CONSTANT)
    Q_PROPERTY(Widgets::Rows* capacityIssues READ CapacityIssues CONSTANT)

public:
    Dashboard(Popups::PopupManager& popupManager, RoundReport& report);

    Widgets::Rows* Money() { return &money; }
    Widgets::Rows* Indicators() { return &indicators; }
    Widgets::Rows* CapacityIssues() { return &capacityIssues; }

Q_SIGNALS:
    void changed();

private:
    void Fill();
    DashboardInfoView IndicatorField(Model::KPIHelper::KPI kpi, const QString& caption) const;
    std::vector<CapacityIssue> TopFiveIssues() const;

    RoundReport& report;
    int played = 0;
    QString oneRoundAgoRevenue;
    QString twoRoundsAgoRevenue;
    QString dashboardView;
    Widgets::RowModel<DashboardMoneyInfoView> money;
    Widgets::RowModel<DashboardInfoView> indicators;
    Widgets::RowModel<CapacityIssue> capacityIssues;
    Platform::EventHandle shown;
};

} // namespace Game
