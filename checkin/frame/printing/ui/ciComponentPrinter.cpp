/*
 * Opens the print preview for a grid or for a tree widget. A grid's own model is printed directly,
 * so changes made in the preview reach the grid, while a tree widget is first copied into a
 * temporary model. Both wait for the preview to close, which keeps the models alive for as long as
 * it refers to them.
 */
#include "checkin/frame/printing/ui/ciComponentPrinter.h"

#include "checkin/frame/printing/ui/ciCompPrinterPreview.h"
#include "common/grid/ui/VXGrid.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace harbane::checkin {

namespace {

/// What the list view shows. Its check boxes become a column of their own.
void CopyListView(QTreeWidget& listView, TGridModel& list)
{
    const QHeaderView& header = *listView.header();
    TGridColumns columns{{.Name = "checked", .Kind = TColumnKind::Boolean, .Width = 30, .Visible = false}};
    TFieldDefs fields{{"checked"}};
    std::vector<int> sections;
    for (int position = 0; position < header.count(); ++position) {
        // Goes by position on the screen, so columns that the user has moved are printed in that
        // order.
        const int section = header.logicalIndex(position);
        if (header.isSectionHidden(section))
            continue;
        // The last one may have grown with the window, and would then push itself on to a page of its own.
        const bool stretch = header.stretchLastSection() && position == header.count() - 1;
        constexpr int LeastStretch = 150;
        sections.push_back(section);
        fields.append({QString::number(section)});
        columns.push_back({.Name = fields.last().Name,
                           .Caption = listView.isHeaderHidden() ? QString() : listView.headerItem()->text(section),
                           .Width = stretch ? LeastStretch : std::max(header.sectionSize(section), NarrowestColumn),
                           .Stretch = stretch});
    }

    THBVirtualTable table(fields);
    // Children of collapsed items are included, only hidden items are not.
    for (QTreeWidgetItemIterator item(&listView, QTreeWidgetItemIterator::NotHidden); *item; ++item) {
        // The column for check boxes stays hidden unless at least one item has a check state.
        columns.front().Visible |= (*item)->data(0, Qt::CheckStateRole).isValid();
        // The values must follow the order of the fields: the check mark first, then the sections.
        QVariantList values{(*item)->checkState(0) == Qt::Checked};
        for (const int section : sections)
            values.append((*item)->text(section));
        table.Append(values);
    }
    list.Load(std::move(columns), std::move(table));
}

} // namespace

void PrintGrid(const QString& title, const QString& fileTitle, int recordCount, TGrid& grid, int tagColumnIndex)
{
    TFormCompPrinterPreview preview(grid.Model(), {title, recordCount, grid.Look().Lines}, fileTitle, grid.window());
    if (tagColumnIndex >= 0 && tagColumnIndex < grid.Model().columnCount())
        preview.OfferGridCommands(grid, tagColumnIndex);
    preview.ShowModal();
}

void PrintListView(const QString& title, const QString& fileTitle, int recordCount, QTreeWidget& listView)
{
    TGridModel list;
    CopyListView(listView, list);
    // The size comes from the font in use, as a font that is set in pixels has no point size of
    // its own.
    const reports::TFont font{.Name = listView.font().family(), .Size = listView.fontInfo().pointSizeF()};
    TFormCompPrinterPreview(list, {.Title = title, .RecordCount = recordCount, .Font = font}, fileTitle,
                            listView.window())
        .ShowModal();
}

} // namespace harbane::checkin
