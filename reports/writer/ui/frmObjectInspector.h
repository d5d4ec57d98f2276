#pragma once

#include "reports/writer/uInspectorRows.h"

#include <QTableWidget>

namespace harbane::reports {

/// Every property of the selected objects, by name. A value typed here is written to all of them as one step; a
/// value that does not suit is refused with the reason, and the old one shows again. A double click on an event asks
/// for its handler in the script.
class TObjectInspector : public QTableWidget
{
    Q_OBJECT

public:
    explicit TObjectInspector(TDesignDocument& document, QWidget* parent = nullptr);

    /// Positions and sizes are shown and typed in these.
    void SetUnits(TDesignerUnits units);

signals:
    /// The event's handler is to be found in the script, or made there; the text is what the inspector shows.
    void HandlerRequested(const TProperty& event, const QString& handler);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void Fill();
    void Apply(QTableWidgetItem* item);

    TDesignDocument& FDocument;
    std::vector<TInspectorRow> FRows;
    TDesignerUnits FUnits = TDesignerUnits::Centimetres;
    bool FFilling = false;
};

} // namespace harbane::reports
