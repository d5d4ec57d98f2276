#pragma once

#include <QObject>

namespace harbane {

/// Pages through a list of which it knows only the length. Pages and items count from 1.
class TVXListIterator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Both take effect with Initialize.
    void SetTotalItems(int count) { FTotalItems = count; }
    void SetPageSize(int size) { FPageSize = size; }

    /// Goes to the first page. An empty list has none: the numbers below become 0 and nothing is signalled.
    void Initialize();
    /// Forgets the list and the page size.
    void Reset();

    int TotalItems() const { return FTotalItems; }
    int PageSize() const { return FPageSize; }
    int TotalPages() const { return FTotalPages; }
    int CurrentPage() const { return FCurrentPage; }
    int RangeStart() const { return FRangeStart; }
    int RangeEnd() const { return FRangeEnd; }
    int RangeCount() const { return FCurrentPage == 0 ? 0 : FRangeEnd - FRangeStart + 1; }

    /// Ignores a page that does not exist, where GoPage takes the nearest one.
    void SetCurrentPage(int page);
    void GoPage(int page);
    void First() { SetCurrentPage(1); }
    void Previous() { SetCurrentPage(FCurrentPage - 1); }
    void Next() { SetCurrentPage(FCurrentPage + 1); }
    void Last() { SetCurrentPage(FTotalPages); }

signals:
    /// After Reset and every move to a page, even to the current one.
    void Changed();

private:
    bool HasItems() const { return FTotalItems > 0 && FPageSize > 0; }

    int FTotalItems = 0;
    int FPageSize = 0;
    int FTotalPages = 0;
    int FCurrentPage = 0;
    int FRangeStart = 0;
    int FRangeEnd = 0;
};

} // namespace harbane
