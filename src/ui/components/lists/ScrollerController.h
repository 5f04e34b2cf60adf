#pragma once

#include "ui/components/lists/ScrollerControllerBase.h"
#include "ui/components/lists/ScrollerItemData.h"

#include <algorithm>

namespace kemu::ui {

/// The rows behind a `ScrollerList`. The view follows them on `ReDraw`, on `ClearAll` and after a pull.
template <IScrollerItemData TItemData>
class ScrollerController : public ScrollerControllerBase
{
public:
    using Data = std::vector<TItemData>;
    /// No rows leave the list as it is; a failure goes to the log handler.
    using Loader = std::function<Task<Data>()>;

    Loader PullToLoadNext;
    /// Gives the rows that replace the list.
    Loader PullToRefresh;

    virtual void ClearAll()
    {
        Empty();
        RemoveLoadingRow();
        ReDraw(0);
    }

    virtual void ReplaceData(Data data)
    {
        Empty();
        AddDataArray(std::move(data));
    }

    void AddDataArray(Data data)
    {
        for (TItemData& row : data) {
            _dataHeight += row.ItemHeight();
            _data.push_back(std::move(row));
        }
    }

    /// Puts rows before the one at `position`. The view, once redrawn in place, keeps the cells of the
    /// others.
    void InsertData(int position, Data data)
    {
        const int at = std::clamp(position, 0, GetNumberOfCells());
        for (const TItemData& row : data) {
            _dataHeight += row.ItemHeight();
        }
        // The view has a prefix of the rows, which stays one.
        if (!_wasEmptied && at <= static_cast<int>(_rows.Rows().size())) {
            _rows.Insert(at, data);
        }
        _data.insert(_data.begin() + at, std::make_move_iterator(data.begin()),
                     std::make_move_iterator(data.end()));
    }

    /// The first row that equals `data`, or -1.
    int FindDataIndex(const TItemData& data) const
    {
        const auto row = std::ranges::find(_data, data);
        return row != _data.end() ? static_cast<int>(row - _data.begin()) : -1;
    }

    const Data& Items() const { return _data; }
    RowModelBase* Rows() override { return &_rows; }
    int GetNumberOfCells() const override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(int dataIndex) const override { return At(_data, dataIndex).ItemHeight(); }

private:
    static Task<Data> Run(Loader loader) { co_return loader ? co_await loader() : Data(); }

    void Empty()
    {
        _data.clear();
        _dataHeight = 0;
        _wasEmptied = true;
    }

    float DataHeight() const override { return _dataHeight; }

    void Publish(bool keepsCells) override
    {
        if (std::exchange(_wasEmptied, false) || !keepsCells) {
            _rows.Reset(_data);
        }
        while (_rows.Rows().size() < _data.size()) {
            _rows.Append(_data[_rows.Rows().size()]);
        }
    }

    Task<> FetchRefreshedRows() override
    {
        if (Data rows = co_await Run(PullToRefresh); !rows.empty()) {
            ReplaceData(std::move(rows));
        }
    }

    Task<> FetchNextRows() override
    {
        Data rows = co_await Run(PullToLoadNext);
        if (!rows.empty() && ReplaceAllWhenLoadNext()) {
            ReplaceData(std::move(rows));
        } else {
            AddDataArray(std::move(rows));
        }
    }

    Data _data;
    /// Kept up to date, because it is asked for on every frame of a drag.
    float _dataHeight = 0;
    bool _wasEmptied = false;
    RowModel<TItemData> _rows;
};

} // namespace kemu::ui
