/*
 * Scales all columns by the largest finite value among them, so that both sides of every item
 * compare directly. The same value yields the axis labels.
 */
#include "widgets/chart/Chart.h"

#include <QLocale>

#include <cmath>

namespace CorvaneAssets::StackedColumnChart {
namespace {

constexpr int AxisLabels = 5;

double Largest(const std::vector<ColumnData>& items)
{
    double largest = 0;
    for (const ColumnData& item : items) {
        for (const auto* side : {&item.LeftValues, &item.RightValues}) {
            // Infinite and NaN values are passed over, as one of them would spoil the scale for
            // all.
            for (const auto& bar : *side)
                largest = std::isfinite(bar.Value) ? std::max(largest, bar.Value) : largest;
        }
    }
    return largest;
}

void SetValue(
    const std::vector<ColumnData::ColumnDataValues>& values, double maxValue, QList<qreal>& shares, QList<int>& types)
{
    for (const auto& bar : values) {
        // With a largest value of 80, a bar of 40 gets 0.5. Negative values and NaN get 0, and
        // infinity is capped at 1.
        shares << (bar.Value > 0 && maxValue > 0 ? std::min(bar.Value / maxValue, 1.0) : 0);
        types << static_cast<int>(bar.Type);
    }
}

} // namespace

void Chart::SetChart(
    const std::vector<ColumnData>& columnDatas, const QString& prefix, const QString& suffix, int focussed)
{
    // Emptying the rows first means that `Set` below keeps no old delegates, and that no old
    // columns stand beside the new labels.
    ClearChart();
    const double maxValue = Largest(columnDatas);

    // Without a value above 0 the scale has only its base line.
    const int labels = maxValue > 0 ? AxisLabels : 1;
    totalText.clear();
    for (int step = labels - 1; step >= 0; --step) {
        // A largest value of 10 gives 10, 8, 5, 3 and 0, since halves round up.
        const double value = std::round(maxValue / (AxisLabels - 1) * step);
        totalText << QString("%1 %2 %3").arg(prefix, QLocale().toString(value, 'f', 0), suffix);
    }
    Q_EMIT changed();

    std::vector<StackedColumn> columns;
    for (const ColumnData& item : columnDatas) {
        const int position = static_cast<int>(columns.size());
        StackedColumn& column = columns.emplace_back(position + 1, position == focussed);
        SetValue(item.LeftValues, maxValue, column.leftShares, column.leftTypes);
        SetValue(item.RightValues, maxValue, column.rightShares, column.rightTypes);
    }
    stackedColumns.Set(std::move(columns));
}

} // namespace CorvaneAssets::StackedColumnChart
