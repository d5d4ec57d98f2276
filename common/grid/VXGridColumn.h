#pragma once

#include "common/data/VXVirtualTable.h"

#include <functional>

namespace harbane {

enum class TColumnKind {
    Text,
    Integer,
    DateTime,
    Boolean, ///< a check box that cannot be changed
    Picture, ///< the value is the bytes of a picture file
    Tag      ///< a check box that the user toggles; the grid holds its values
};

enum class TGridLines { None, Both, Horizontal, Vertical };

inline constexpr int NarrowestColumn = 20;
inline constexpr int WidestColumn = 4000;

struct TGridColumn
{
    using TCellReader = std::function<QVariant(const TRecord&)>;

    QString Name; ///< unique in its grid; sorting, grouping, filters and saved layouts go by it
    QString Caption;
    TColumnKind Kind = TColumnKind::Text;
    QString Field; ///< of the table; when empty, the one called `Name`
    int Width = 100;
    bool Visible = true;
    bool Sizable = true;
    bool Stretch = false; ///< also takes the room that the other columns leave
    bool CenterCaption = false;
    int Number = 0; ///< for the host's own use

    /// Makes the cell in place of `Field`. It is asked only for the cells that are needed, and perhaps more than once.
    TCellReader Value;
    /// What to sort by in place of the cell: a number, a date or a text. NULL comes last in either direction.
    TCellReader SortValue;

    bool HasCheckBox() const { return Kind == TColumnKind::Boolean || Kind == TColumnKind::Tag; }
    /// Whether rows can be grouped, filtered and searched by what it shows.
    bool HasValues() const { return Kind != TColumnKind::Picture && Kind != TColumnKind::Tag; }
};

using TGridColumns = std::vector<TGridColumn>;

/// The usual tag column.
TGridColumn TagColumn(const QString& name);

/// As a cell of that kind shows the value. Check boxes read "True" or "False", and a picture has no text.
QString CellText(TColumnKind kind, const QVariant& value);

struct TSortKey
{
    QString Column;
    Qt::SortOrder Order = Qt::AscendingOrder;

    TSortKey Reversed() const
    {
        return {Column, Order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder};
    }
    bool operator==(const TSortKey&) const = default;
};

} // namespace harbane
