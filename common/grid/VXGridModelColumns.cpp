/*
 * Looks after the column layout and works out texts, sort values and ranks for whole columns.
 * Texts and Ranks fill a column's cache on first use and serve sorting, filtering, the list of
 * distinct values and the search by prefix. Ranks are built from SortValue, which turns a cell
 * into something that can be compared by size or as text.
 */
#include "common/grid/VXGridModel.h"

namespace harbane {

std::optional<int> TGridModel::FindColumn(const QString& name) const
{
    const auto found = std::ranges::find(FColumns, name, &TGridColumn::Name);
    return found == FColumns.end() ? std::nullopt : std::optional(int(found - FColumns.begin()));
}

bool TGridModel::IsColumnShown(int column) const
{
    return FColumns[column].Visible && !IsGroupedBy(FColumns[column].Name);
}

std::vector<int> TGridModel::ShownColumns() const
{
    std::vector<int> columns = FColumnOrder;
    std::erase_if(columns, [this](int column) { return !IsColumnShown(column); });
    return columns;
}

void TGridModel::MoveColumn(int column, int position)
{
    // The column is taken out first, so the position counts among the others. With the order 0, 1,
    // 2, 3, moving column 0 to position 2 gives 1, 2, 0, 3. A position past the end puts it last.
    std::erase(FColumnOrder, column);
    FColumnOrder.insert(FColumnOrder.begin() + std::clamp(position, 0, int(FColumnOrder.size())), column);
    emit ColumnLayoutChanged();
}

void TGridModel::SetColumnWidth(int column, int width)
{
    FColumns[column].Width = std::clamp(width, NarrowestColumn, WidestColumn);
    emit ColumnLayoutChanged();
}

void TGridModel::SetColumnVisible(int column, bool visible)
{
    if (std::exchange(FColumns[column].Visible, visible) == visible)
        return;
    // The find text looks only into visible columns, so showing or hiding one can change which
    // records match. Column filters and the sort apply to hidden columns too and need no new
    // layout.
    if (!FArrangement.FindText.isEmpty())
        Rearrange([] {});
    emit ColumnLayoutChanged();
}

const std::vector<QString>& TGridModel::Texts(int column) const
{
    auto& texts = FCaches[column].Texts;
    if (!texts) {
        texts.emplace().reserve(RecordCount());
        for (int record = 0; record < RecordCount(); ++record)
            texts->push_back(Text(record, column));
    }
    return *texts;
}

QVariant TGridModel::SortValue(int record, int column) const
{
    const TGridColumn& definition = FColumns[column];
    if (definition.SortValue)
        return Read(definition.SortValue, record);

    QVariant value = Value(record, column);
    // Tested before null, so an empty cell in a check box column ranks by what ValueAsBoolean
    // makes of it.
    if (definition.HasCheckBox())
        return ValueAsBoolean(value);
    if (value.isNull() || definition.Kind == TColumnKind::Text)
        return value;
    return definition.Kind == TColumnKind::DateTime ? QVariant(ValueAsDateTime(value)) : QVariant(value.toDouble());
}

const TRanks& TGridModel::Ranks(int column) const
{
    auto& ranks = FCaches[column].Ranks;
    if (!ranks)
        ranks.emplace(RecordCount(), [&](int record) { return SortValue(record, column); });
    return *ranks;
}

QStringList TGridModel::ColumnValues(int column) const
{
    const auto& texts = Texts(column);
    const TRanks ranks = Ranks(column).ByText(texts);
    // The map does both jobs: records with the same text share a rank and collapse into one entry,
    // and the entries come out by rank. The empty text has the highest rank and so stands at the
    // end.
    QMap<int, QString> values;
    for (int record = 0; record < RecordCount(); ++record)
        values.insert(ranks.Of(record), texts[record]);
    return values.values();
}

std::optional<int> TGridModel::FindPrefix(int column, const QString& prefix) const
{
    if (!FColumns[column].HasValues())
        return std::nullopt;
    const auto& texts = Texts(column);
    // FListed is in the order shown, so the topmost match wins, even inside a closed group. Blanks
    // before the cell's text are skipped, those in the prefix are not.
    const auto found = std::ranges::find_if(FListed, [&](int record) {
        return QStringView(texts[record]).trimmed().startsWith(prefix, Qt::CaseInsensitive);
    });
    return found == FListed.end() ? std::nullopt : std::optional(*found);
}

} // namespace harbane
