/*
 * Declares the QML model behind the Dashboard popup and the row types that it lists. The rows hold
 * finished texts, so QML has nothing to format. The three row models stay the same objects for the
 * model's whole life and only their contents are replaced, while the plain properties share one
 * changed signal that Fill emits after setting them all.
 */
#pragma once

#include "game/popups/PopupManager.h"
#include "game/reports/RoundReport.h"
#include "widgets/RowModel.h"

namespace Game {

// The overview's share of RoundReport::MoneyLine. It leaves out setApart, which only matters to
// the full report.
struct DashboardMoneyInfoView {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(bool isTotal MEMBER isTotal)
    Q_PROPERTY(bool ruled MEMBER ruled)

public:
    QString key;
    QString caption;
    QString amount;
    bool isTotal = false;
    bool ruled = false;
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
    Q_PROPERTY(bool hasRevenue MEMBER hasRevenue)
    Q_PROPERTY(QString oneRoundAgoRevenue MEMBER oneRoundAgoRevenue)
    Q_PROPERTY(QString twoRoundsAgoRevenue MEMBER twoRoundsAgoRevenue)

public:
    QString name;
    QString icon;
    QString caption;
    QString oneRoundAgo;
    QString twoRoundsAgo;
    // The latest amount as a fraction: 75 percent gives 0.75. It is not clamped here.
    double share = 0;
    // Set when the indicator line came with a revenue text, which is the case for Profit only. The
    // two revenue texts below have meaning only then.
    bool hasRevenue = false;
    QString oneRoundAgoRevenue;
    QString twoRoundsAgoRevenue;
};

struct CapacityIssue {
    Q_GADGET
    Q_PROPERTY(QString unitNameText MEMBER unitNameText)
    Q_PROPERTY(QString capacityShortageText MEMBER capacityShortageText)
    Q_PROPERTY(QString meaning MEMBER meaning)

public:
    // Rank and name together, as in "1. " followed by the unit's name.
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
    Q_PROPERTY(QString continueText MEMBER continueText NOTIFY changed)
    Q_PROPERTY(QString budgetTitle READ BudgetTitle CONSTANT)
    Q_PROPERTY(QString capacityTitle READ CapacityTitle CONSTANT)
    Q_PROPERTY(QString dashboardView MEMBER dashboardView NOTIFY changed)
    Q_PROPERTY(Widgets::Rows* money READ Money CONSTANT)
    Q_PROPERTY(Widgets::Rows* indicators READ Indicators CONSTANT)
    Q_PROPERTY(Widgets::Rows* capacityIssues READ CapacityIssues CONSTANT)

public:
    Dashboard(Popups::PopupManager& popupManager, RoundReport& report);

    static QString BudgetTitle() { return RoundReport::BudgetTitle; }
    static QString CapacityTitle() { return RoundReport::CapacityTitle; }
    Widgets::Rows* Money() { return &money; }
    Widgets::Rows* Indicators() { return &indicators; }
    Widgets::Rows* CapacityIssues() { return &capacityIssues; }

Q_SIGNALS:
    void changed();

private:
    void Fill();
    DashboardInfoView IndicatorField(const RoundReport::IndicatorLine& line) const;
    // Takes its own copy of the balances, since it erases and sorts them while the caller's list
    // must keep store order.
    static std::vector<CapacityIssue> TopFiveIssues(std::vector<RoundReport::UnitBalance> balances);

    RoundReport& report;
    // The round that the last Fill reported on. Real reports start at round 1, so 0 means none yet
    // and the first showing never counts as a repeat.
    int played = 0;
    /// What closing it does: it leads on to the next round only as the round has just changed.
    QString continueText;
    // The full report as one text, in the game's markup.
    QString dashboardView;
    Widgets::RowModel<DashboardMoneyInfoView> money;
    Widgets::RowModel<DashboardInfoView> indicators;
    Widgets::RowModel<CapacityIssue> capacityIssues;
    // Declared last, so it is set up after the models that its handler fills, and destroyed before
    // them.
    Platform::EventHandle shown;
};

} // namespace Game
