// The drop-down list of a selected text's fields, from the button at its top right corner.

#include "reports/writer/ui/frmDesignerWorkspace.h"

#include "common/ui/VXActions.h"
#include "reports/engine/template/uBands.h"
#include "reports/engine/template/uTextViews.h"
#include "reports/writer/editors/ui/frmDesignerPopup.h"
#include "reports/writer/uDesignCommands.h"

#include <QListWidget>

namespace harbane::reports {

// Gives the data set whose fields the list offers, and doubles as the test for having a button at
// all: an empty result means none. The text needs a DataField and a band above it that names a
// data set, and FFieldsOf must be set.
QString TDesignerWorkspace::ListButtonDataSet(const TComponent& object) const
{
    const auto* text = dynamic_cast<const TTextView*>(&object);
    const auto* band = text ? text->Ancestor<TBand>() : nullptr;
    return FFieldsOf && band && !text->DataField.isEmpty() ? band->DataSet : QString();
}

// The result is in workspace pixels, not paper units. The corner follows the zoom but the size
// does not: a corner at x = 200 gives a button from 184 to 200.
QRectF TDesignerWorkspace::ListButton(const TComponent& object) const
{
    const QRectF bounds = PaperBounds(object);
    const QPointF corner = FromPaper(bounds.topRight());
    return {corner.x() - 16, corner.y(), 16, 16};
}

TTextView* TDesignerWorkspace::SelectedListText() const
{
    const auto& selection = FDocument.Selection();
    if (!FDocument.Page() || selection.size() != 1 || ListButtonDataSet(*selection.front()).isEmpty())
        return nullptr;
    // The cast needs no check, because ListButtonDataSet returns a name for nothing but a
    // TTextView.
    return static_cast<TTextView*>(selection.front());
}

TTextView* TDesignerWorkspace::ListButtonAt(const QPointF& point) const
{
    TTextView* text = SelectedListText();
    return text && ListButton(*text).contains(point) ? text : nullptr;
}

void TDesignerWorkspace::ShowFieldList(TTextView& text)
{
    const QString dataSet = ListButtonDataSet(text);
    auto* popup = new TDesignerPopup(FPopupSettingsFile, this);
    popup->setObjectName(QStringLiteral("FieldList"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* fields = new QListWidget;
    fields->setObjectName(QStringLiteral("Fields"));
    fields->setAccessibleName(tr("Fields of %1").arg(dataSet));
    fields->addItems(FFieldsOf(dataSet));
    // MatchFixedString ignores case, so a text bound to "name" still finds the entry "NAME".
    if (const auto chosen = fields->findItems(text.DataField, Qt::MatchFixedString); !chosen.isEmpty())
        fields->setCurrentItem(chosen.front());
    popup->SetContent(fields);
    // Right edge on the text's, unless that puts its left edge outside the page.
    const QRectF button = ListButton(text);
    QRect place(0, 0, 140, 162);
    // A button whose right edge is at 100 would put the list's left edge at -39, which is then
    // moved to 0.
    place.moveTopRight(QPoint(qRound(button.right()), qRound(button.top()) + 18));
    if (place.left() < 0)
        place.moveLeft(0);
    popup->setGeometry(QRect(mapToGlobal(place.topLeft()), place.size()));
    // The text is looked up again by its name when a field is chosen.
    connect(fields, &QListWidget::itemActivated, popup,
            [this, popup, name = text.Name, dataSet](QListWidgetItem* item) {
                // The name is read before closing, since closing schedules the popup for deletion.
                const QString field = item->text();
                popup->close();
                RunAction(this, [&] {
                    auto* chosen = dynamic_cast<TTextView*>(FDocument.Report().Find(name));
                    if (!chosen || chosen->DataField == field)
                        return;
                    TDesignEdit edit(FDocument);
                    // Touch comes before the assignments and Commit after them, so that the edit
                    // spans both fields. Choosing the field already set returned above, before any
                    // edit began.
                    edit.Touch(*chosen);
                    chosen->DataSet = dataSet;
                    chosen->DataField = field;
                    edit.Commit();
                });
            });
    // Makes a single click choose a field just as Enter does.
    connect(fields, &QListWidget::itemClicked, fields, &QListWidget::itemActivated);
    popup->show();
    fields->setFocus();
}

} // namespace harbane::reports
