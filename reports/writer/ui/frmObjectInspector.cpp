/*
 * Shows the properties of the selection in a two-column table and writes edits back to the
 * document. SelectionChanged and Changed rebuild the table through Fill, while itemChanged goes to
 * Apply, which hands the new text to ApplyInspectorText. FRows ties the two together: its index is
 * the table row, so Apply finds the property by the row of the edited item.
 */
#include "reports/writer/ui/frmObjectInspector.h"

#include "common/ui/VXActions.h"

#include <QHeaderView>

namespace harbane::reports {

TObjectInspector::TObjectInspector(TDesignDocument& document, QWidget* parent)
    : QTableWidget(0, 2, parent), FDocument(document)
{
    setObjectName(QStringLiteral("ObjectInspector"));
    setAccessibleName(tr("Object Inspector"));
    setHorizontalHeaderLabels({tr("Property"), tr("Value")});
    // Names and values share the pane, so that a long name does not push the values out of a narrow one. A cut text
    // keeps both its ends ("Restrictions.DontMove" and "...DontSize" differ at the end) and shows whole in its tip.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setTextElideMode(Qt::ElideMiddle);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    connect(&document, &TDesignDocument::SelectionChanged, this, &TObjectInspector::Fill);
    connect(&document, &TDesignDocument::Changed, this, &TObjectInspector::Fill);
    connect(this, &QTableWidget::itemChanged, this, &TObjectInspector::Apply);
    Fill();
}

void TObjectInspector::SetUnits(TDesignerUnits units)
{
    // Fill and Apply both pass FUnits on, so the text shown and the text typed are read in the
    // same units.
    FUnits = units;
    Fill();
}

void TObjectInspector::Fill()
{
    // Filling the cells emits itemChanged, which is connected to Apply. Without this flag the
    // values just shown would be written back to the document.
    FFilling = true;
    FRows = InspectorRows(FDocument.Selection(), FUnits);
    setRowCount(int(FRows.size()));
    for (int index = 0; index < int(FRows.size()); ++index) {
        const TInspectorRow& row = FRows[size_t(index)];
        auto* name = new QTableWidgetItem(row.Property->Name);
        name->setFlags(Qt::ItemIsEnabled);
        name->setToolTip(row.Property->Name);
        setItem(index, 0, name);

        auto* value = new QTableWidgetItem;
        if (row.Property->Type == TPropertyType::Boolean) {
            value->setFlags(row.ReadOnly ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // Mixed wins over Text, so objects that differ give a half-checked box. A click turns
            // that into Checked, and Apply then sends "true" for the whole selection.
            value->setCheckState(row.Mixed ? Qt::PartiallyChecked : row.Text == u"true" ? Qt::Checked : Qt::Unchecked);
        } else {
            value->setText(row.Text);
            value->setToolTip(row.Text);
            value->setFlags(row.ReadOnly ? Qt::ItemIsEnabled
                                         : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        }
        setItem(index, 1, value);
    }
    FFilling = false;
}

bool TObjectInspector::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (trigger == DoubleClicked && index.column() == 1 && index.row() < int(FRows.size())) {
        const TInspectorRow& row = FRows[size_t(index.row())];
        // Returning false keeps the cell editor closed. Other triggers go on to the base class, so
        // a key press can still edit the handler's text in the cell.
        if (row.Property->Type == TPropertyType::Handler) {
            emit HandlerRequested(*row.Property, row.Text);
            return false;
        }
    }
    return QTableWidget::edit(index, trigger, event);
}

void TObjectInspector::Apply(QTableWidgetItem* item)
{
    if (FFilling || item->column() != 1 || item->row() >= int(FRows.size()))
        return;
    const TProperty& property = *FRows[size_t(item->row())].Property;
    const QString text = property.Type == TPropertyType::Boolean
                             ? QString(item->checkState() == Qt::Checked ? "true" : "false")
                             : item->text();
    const bool applied = RunAction(this, [&] { ApplyInspectorText(FDocument, property, text, FUnits); });
    // A refused value shows the old one again; an accepted one has refilled the table already.
    if (!applied)
        QMetaObject::invokeMethod(this, &TObjectInspector::Fill, Qt::QueuedConnection);
}

} // namespace harbane::reports
