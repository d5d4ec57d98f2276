#pragma once

#include "reports/writer/uDesignDocument.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace harbane::reports {

/// The report's outline: its pages, bands and objects. It follows the designer's selection, and a click selects the
/// object in the designer.
class TReportTreeForm : public QWidget
{
    Q_OBJECT

public:
    explicit TReportTreeForm(TDesignDocument& document, QWidget* parent = nullptr);

    void UpdateItems();
    void UpdateSelection();
    void SetColor(const QColor& color);

signals:
    void SelectionChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TreeChange();

    TDesignDocument& FDocument;
    QTreeWidget* FTree;
    std::unordered_map<const TComponent*, QTreeWidgetItem*> FItems;
    bool FUpdating = false;
};

} // namespace harbane::reports
