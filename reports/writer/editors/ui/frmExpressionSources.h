#pragma once

#include "reports/writer/editors/uEditorContext.h"

#include <QTabWidget>

class QLabel;
class QTreeWidget;

namespace harbane::reports {

/// The fields, variables and functions from which an expression is built, a page for each. A double click offers the
/// item's text through `Chosen`, and an item can be dragged into any text box.
class TExpressionSources : public QTabWidget
{
    Q_OBJECT

public:
    TExpressionSources(TEditorContext& context, const std::array<bool, 3>& pages, QWidget* parent = nullptr);

    /// What the selected item puts in; empty for a group or nothing.
    QString Selected() const;

    /// The page shown and how far it is scrolled, to come back to.
    struct TPosition
    {
        int Page = 0;
        int Scroll = 0;
    };
    TPosition Position() const;
    void SetPosition(const TPosition& position);

signals:
    void Chosen(const QString& text);

private:
    QTreeWidget* AddPage(const QString& caption, const std::vector<TExpressionSourceGroup>& groups);

    QLabel* FHint = nullptr;
};

} // namespace harbane::reports
