#pragma once

#include "domain/social/News.h"
#include "ui/navigation/viewmodel/RowModel.h"
#include "ui/navigation/viewmodel/ViewModel.h"

namespace kemu::ui {

/// What one `NewsItem` shows.
struct NewsRow
{
    Q_GADGET
    Q_PROPERTY(int newsId MEMBER Id)
    Q_PROPERTY(QString imageAddress MEMBER ImageAddress)
    Q_PROPERTY(bool hasLink MEMBER HasLink)

public:
    int Id = 0;
    QString ImageAddress;
    bool HasLink = false;
};

/// The banners of the news screen.
class EnhancedNewsScrollController : public kemu::ui::ViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(kemu::ui::RowModelBase* rows READ Rows CONSTANT FINAL)

public:
    RowModelBase* Rows() { return &_rows; }

    /// Replaces all banners, and has the view start from the top.
    void Init(std::vector<domain::News> news);
    void ClearContent();
    NewsRow GetCellView(int index) const;

    /// Only a web page is opened, whatever address the server gave.
    Q_INVOKABLE void GoLink(int index) const;

signals:
    void rebuilt();

private:
    std::vector<domain::News> _data;
    RowModel<NewsRow> _rows;
};

} // namespace kemu::ui
