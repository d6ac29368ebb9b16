#pragma once

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace Widgets {

/// The type under which a `RowModel` is a property of a view.
class Rows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;

Q_SIGNALS:
    void countChanged();

protected:
    explicit Rows(const QMetaObject& rowType);

private:
    virtual const void* RowAt(int index) const = 0;

    const QMetaObject& rowType;
};

/// Plain rows for a `Repeater` or `ListView`. `Row` is a `Q_GADGET`; a delegate asks for its properties by name, as
/// `required property`.
template <class Row>
class RowModel : public Rows {
public:
    RowModel()
        : Rows(Row::staticMetaObject)
    {
    }

    const std::vector<Row>& Values() const { return rows; }

    /// Rows that stay keep their delegates, and with them the scroll position, the focus and a press under way.
    void Set(std::vector<Row> next)
    {
        const int before = rowCount();
        const int after = static_cast<int>(next.size());
        if (after > before)
            beginInsertRows({}, before, after - 1);
        else if (after < before)
            beginRemoveRows({}, after, before - 1);
        rows = std::move(next);
        if (after > before)
            endInsertRows();
        else if (after < before)
            endRemoveRows();

        if (const int kept = std::min(before, after); kept > 0)
            Q_EMIT dataChanged(index(0), index(kept - 1));
        if (after != before)
            Q_EMIT countChanged();
    }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows.size()); }

private:
    const void* RowAt(int index) const override { return &rows[index]; }

    std::vector<Row> rows;
};

} // namespace Widgets
