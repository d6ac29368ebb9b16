#pragma once

#include "widgets/RowModel.h"

namespace CorvaneAssets::StackedColumnChart {

/// One item of a chart. The bars of a side all stand on the base line, so a stack is given as running totals.
struct ColumnData {
    struct ColumnDataValues {
        enum class ColumnDataValueType { Positive, Negative, Neutral };

        double Value = 0;
        ColumnDataValueType Type = ColumnDataValueType::Neutral;
    };

    std::vector<ColumnDataValues> LeftValues;
    std::vector<ColumnDataValues> RightValues;
};

/// An item as it is drawn: each bar's height as a share of the scale, and its `ColumnDataValueType`.
struct StackedColumn {
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(bool focussed MEMBER focussed)
    Q_PROPERTY(QList<qreal> leftShares MEMBER leftShares)
    Q_PROPERTY(QList<int> leftTypes MEMBER leftTypes)
    Q_PROPERTY(QList<qreal> rightShares MEMBER rightShares)
    Q_PROPERTY(QList<int> rightTypes MEMBER rightTypes)

public:
    int number = 0;
    bool focussed = false;
    QList<qreal> leftShares;
    QList<int> leftTypes;
    QList<qreal> rightShares;
    QList<int> rightTypes;
};

/// Pairs of stacked columns on one scale.
class Chart : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChartModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList totalText READ TotalText NOTIFY changed)
    Q_PROPERTY(Widgets::Rows* stackedColumns READ StackedColumns CONSTANT)

public:
    /// The labels of the axis, from the largest value down to 0; only 0 when there is nothing larger.
    const QStringList& TotalText() const { return totalText; }
    Widgets::RowModel<StackedColumn>* StackedColumns() { return &stackedColumns; }

    /// `focussed` counts from 0; outside the items, none is marked.
    void SetChart(
        const std::vector<ColumnData>& columnDatas, const QString& prefix, const QString& suffix, int focussed);
    void ClearChart() { stackedColumns.Set({}); }

Q_SIGNALS:
    void changed();

private:
    QStringList totalText;
    Widgets::RowModel<StackedColumn> stackedColumns;
};

} // namespace CorvaneAssets::StackedColumnChart
