#pragma once

#include "checkin/people/actioncodes/ciActionCodeSystem.h"
#include "checkin/people/lists/ciScheduleLists.h"

#include <QTreeWidget>

namespace harbane::checkin {

/// A list in columns that keeps the values behind its rows.
template <class TLine>
class TLineView
{
public:
    using TTexts = QStringList (*)(const TLine&);

    /// The view goes into a window, which then owns it.
    TLineView(QTreeWidget* view, TTexts textsOf) : FView(view), FTextsOf(textsOf) {}

    QTreeWidget* View() const { return FView; }
    const QList<TLine>& Lines() const { return FLines; }

    void SetLines(const QList<TLine>& lines)
    {
        FView->clear();
        FLines.clear();
        for (const TLine& line : lines)
            Append(line);
    }

    void Append(const TLine& line)
    {
        FLines.append(line);
        FView->addTopLevelItem(new QTreeWidgetItem(FTextsOf(line)));
    }

    void RemoveSelected()
    {
        for (QTreeWidgetItem* item : FView->selectedItems()) {
            FLines.removeAt(FView->indexOfTopLevelItem(item));
            delete item;
        }
        FView->clearSelection();
    }

private:
    QTreeWidget* FView;
    TTexts FTextsOf;
    QList<TLine> FLines;
};

TLineView<TActionCode> NewActionCodeView();
TLineView<TPersonLine> NewAuthorizedView();
TLineView<TScheduleLine> NewEventView();
/// With a first column for check boxes.
TLineView<TScheduleLine> NewTaggedEventView();

/// Explains the star in a list of authorised people.
QWidget* NewOutsiderNote();

} // namespace harbane::checkin
