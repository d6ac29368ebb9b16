#pragma once

#include "platform/Color.h"

#include <QLocale>
#include <QString>

namespace Game::Model {

/// How money and the three indicators are shown.
class KPIHelper {
public:
    enum class KPI { People, Profit, Planet };

    static QString GetName(KPI kpi);
    static QString GetPrefix(KPI kpi);
    static QString GetSuffix(KPI kpi);
    /// One glyph of the icon font.
    static QString GetIcon(KPI kpi);

    /// The number format of the game's texts, which the game scene makes the default. Money is written in it
    /// whatever the default is, so that the same amount never reads two ways.
    static QLocale NumberFormat();
    /// "€1.234,-", grouped as `NumberFormat` says.
    static QString FormatMoney(std::int64_t amount);
    /// A trend: the icon one to three times, marked up in red for a fall and otherwise in green.
    static QString Format(double amount, KPI kpi);

    /// Opaque, from red at 0 through yellow at 50 to green at 100.
    static Platform::Color GetKPIColor(
        double amount, const Platform::Color& red, const Platform::Color& yellow, const Platform::Color& green);
    /// From 0 at `min` to 1 at `max`; 0.5 when they are equal.
    static float Normalize(double number, float min, float max);
};

} // namespace Game::Model
