#pragma once

#include "platform/Checked.h"

#include <QAbstractListModel>
#include <QMetaProperty>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <vector>

namespace kemu::ui {

/// What QML sees of a `RowModel`: use it as the type of the property.
class RowModelBase : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged FINAL)

public:
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void countChanged();

protected:
    explicit RowModelBase(const QMetaObject& rowType);

private:
    virtual const void* RowAddress(int index) const = 0;

    const QMetaObject* _rowType;
};

/// A list of `Q_GADGET` records. Each property of `Row` is a role, which a delegate takes as a
/// `required property`.
template <typename Row>
class RowModel final : public RowModelBase
{
public:
    RowModel() : RowModelBase(Row::staticMetaObject) {}

    const std::vector<Row>& Rows() const { return _rows; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(_rows.size());
    }

    void Reset(std::vector<Row> rows = {})
    {
        beginResetModel();
        _rows = std::move(rows);
        endResetModel();
    }

    /// As `Reset`, but the rows that were there keep their delegates, and a list keeps its position.
    void Update(std::vector<Row> rows)
    {
        const int count = static_cast<int>(rows.size());
        const int kept = std::min(count, rowCount());
        if (count < rowCount()) {
            beginRemoveRows({}, count, rowCount() - 1);
            _rows = std::move(rows);
            endRemoveRows();
        } else if (count > rowCount()) {
            beginInsertRows({}, kept, count - 1);
            _rows = std::move(rows);
            endInsertRows();
        } else {
            _rows = std::move(rows);
        }
        if (kept > 0) {
            emit dataChanged(index(0), index(kept - 1));
        }
    }

    /// Puts rows before the one at `position`; the others keep their delegates.
    void Insert(int position, std::vector<Row> rows)
    {
        if (rows.empty()) {
            return;
        }
        const auto at = _rows.begin() + std::clamp(position, 0, rowCount());
        const int first = static_cast<int>(at - _rows.begin());
        beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
        _rows.insert(at, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        endInsertRows();
    }

    void Append(Row row)
    {
        beginInsertRows({}, rowCount(), rowCount());
        _rows.push_back(std::move(row));
        endInsertRows();
    }

    /// Redraws one row without recreating its delegate.
    void Replace(int position, Row row)
    {
        At(_rows, position) = std::move(row);
        emit dataChanged(index(position), index(position));
    }

private:
    const void* RowAddress(int index) const override { return &_rows[static_cast<std::size_t>(index)]; }

    std::vector<Row> _rows;
};

} // namespace kemu::ui
