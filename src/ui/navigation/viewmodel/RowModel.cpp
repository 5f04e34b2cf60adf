/*
 * Serves the rows of a model to QML by reflection: the properties of the row type become the
 * roles, and a value is read through the address that the derived model gives for its row.
 */
#include "ui/navigation/viewmodel/RowModel.h"

namespace kemu::ui {

RowModelBase::RowModelBase(const QMetaObject& rowType) : _rowType(&rowType)
{
    connect(this, &QAbstractItemModel::modelReset, this, &RowModelBase::countChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &RowModelBase::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RowModelBase::countChanged);
}

QHash<int, QByteArray> RowModelBase::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int property = 0; property < _rowType->propertyCount(); ++property) {
        // The role carries the property's index, which `data` takes back out: property 2 is
        // `Qt::UserRole + 2`.
        names.insert(Qt::UserRole + property, _rowType->property(property).name());
    }
    return names;
}

QVariant RowModelBase::data(const QModelIndex& index, int role) const
{
    // `RowAddress` does not check its index, so a row out of range has to be turned away here.
    if (role < Qt::UserRole || !hasIndex(index.row(), index.column())) {
        return {};
    }
    return _rowType->property(role - Qt::UserRole).readOnGadget(RowAddress(index.row()));
}

} // namespace kemu::ui
