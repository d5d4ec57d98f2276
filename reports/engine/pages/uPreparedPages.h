#pragma once

#include "reports/engine/pages/uPageItems.h"
#include "reports/engine/pages/uPaper.h"

#include <QMarginsF>

#include <vector>

namespace harbane::reports {

struct TPreparedPage
{
    TPaper Paper;
    QMarginsF Margins;            ///< for exports that have margins; the items' bounds do not depend on them
    QColor Color;                 ///< invalid for bare paper
    std::vector<TPageItem> Items; ///< in the order of painting

    QSizeF Size() const { return Paper.PageSize(); }

    /// The contents of one kind, to read or change: `for (auto* text : page.All<TTextItem>())`.
    template <class TContent>
    std::vector<TContent*> All()
    {
        return Collect<TContent>(Items);
    }
    template <class TContent>
    std::vector<const TContent*> All() const
    {
        return Collect<const TContent>(Items);
    }

    bool operator==(const TPreparedPage&) const = default;

private:
    template <class TContent>
    static std::vector<TContent*> Collect(auto& items)
    {
        std::vector<TContent*> found;
        for (auto& item : items)
            if (auto* content = item.template As<std::remove_const_t<TContent>>())
                found.push_back(content);
        return found;
    }
};

/// An entry belongs to the nearest earlier one of a lower level.
struct TOutlineEntry
{
    QString Text;
    int Level = 0;
    int PageIndex = 0; ///< from 0
    qreal Top = 0;

    bool operator==(const TOutlineEntry&) const = default;
};

/// What a report comes to: plain values that need neither template nor data any more.
struct TPreparedPages
{
    QString Title; ///< names the print job
    std::vector<TPreparedPage> Pages;
    std::vector<TOutlineEntry> Outline;

    int PageCount() const { return static_cast<int>(Pages.size()); }

    // The .fp3 file. Loading throws EFileError or EFormatError, saving EFileError.
    static TPreparedPages FromBytes(const QByteArray& bytes, const TLimits& limits = {});
    static TPreparedPages LoadFromFile(const QString& fileName, const TLimits& limits = {});
    QByteArray ToBytes() const;
    void SaveToFile(const QString& fileName) const;

    bool operator==(const TPreparedPages&) const = default;
};

} // namespace harbane::reports
