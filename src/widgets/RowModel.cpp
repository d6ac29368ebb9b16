/*
 * Offers the properties of a gadget as model roles: property 2 is role `Qt::UserRole + 2`, and
 * `data` subtracts the offset again.
 */
#include "widgets/RowModel.h"

#include <QMetaProperty>

namespace Widgets {

Rows::Rows(const QMetaObject& rowType)
    : rowType(rowType)
{
}

QHash<int, QByteArray> Rows::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < rowType.propertyCount(); ++i)
        names[Qt::UserRole + i] = rowType.property(i).name();
    return names;
}

QVariant Rows::data(const QModelIndex& index, int role) const
{
    // Keeps rows out of range from reaching `RowAt`.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return rowType.property(role - Qt::UserRole).readOnGadget(RowAt(index.row()));
}

} // namespace Widgets
