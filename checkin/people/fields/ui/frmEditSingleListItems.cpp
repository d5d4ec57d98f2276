/*
 * Shows one list in a dialog where it can be changed and one value picked, and opens that dialog
 * for a drop-down. Each change is stored at once, and Reload then fetches the list again and
 * selects by key. OK therefore decides only which value is picked, and EditListValues refreshes
 * the drop-down on Cancel too. TPlacer moves the dialog near the mouse when it is shown.
 */
#include "checkin/people/fields/ui/frmEditSingleListItems.h"

#include "checkin/frame/ciDataDictionary.h"
#include "checkin/people/fields/ui/ciListControls.h"
#include "common/ui/VXActions.h"
#include "common/ui/forms/VXFormSize.h"

#include <QPushButton>

namespace harbane::checkin {
namespace {

/// Moves a form after it has placed itself, and before it appears.
class TPlacer : public QObject
{
public:
    TPlacer(QWidget& form, QPoint corner) : QObject(&form), FForm(form), FCorner(corner)
    {
        form.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // A spontaneous Show comes from the window system, as when a minimized window is restored,
        // and must not undo a move by the user. The size is read only now, when the form has
        // settled it.
        if (event->type() == QEvent::Show && !event->spontaneous())
            FForm.setGeometry(FitOnScreen({FCorner, FForm.size()}, FrameMargins(FForm)));
        return false;
    }

private:
    QWidget& FForm;
    const QPoint FCorner;
};

} // namespace

TFormEditSingleListItems::TFormEditSingleListItems(TValueList list, const QString& title, const QString& selectedKey,
                                                   QWidget* owner)
    : TListForm(std::move(list), title, owner),
      FItems(Named<TListEdit>("lvItems")),
      FOK(Named<QPushButton>("btnOK", tr("&OK")))
{
    setWindowTitle(tr("Edit %1").arg(title));
    FItems->setAccessibleName(title);
    auto* close = Named<QPushButton>("btnClose", tr("&Close"));
    SetContent(Row{Grow(FItems), Column{FAdd, FEdit, FDelete, FBulkAdd, Stretch(), FOK, close}});
    SetDefaultSize({380, 360});
    PlaceNearMouse(*this, {41, 30});

    OnChange(FAdd, [this] {
        if (const auto added = AddValue())
            Reload(added->Key);
    });
    OnChange(FEdit, [this] { EditValue(); });
    OnChange(FDelete, [this] {
        if (DeleteValue(FItems->SelectedValues().value(0), tr("Canel")))
            Reload({});
    });
    OnChange(FBulkAdd, [this] {
        // SelectedKey returns a copy, taken before Reload replaces the items, so the selection
        // survives.
        if (BulkAddValues())
            Reload(SelectedKey());
    });
    OnClick(FOK, [this] { accept(); });
    OnClick(close, [this] { reject(); });
    // Going through the button means that a double click does nothing while OK is disabled.
    connect(FItems, &QListWidget::itemDoubleClicked, FOK, &QPushButton::click);
    connect(FItems, &QListWidget::itemSelectionChanged, this, &TFormEditSingleListItems::UpdateButtons);
    Reload(selectedKey);
}

void TFormEditSingleListItems::Reload(const QString& selectedKey)
{
    FItems->SetItems(FList.Load());
    FItems->SetItemIndex(selectedKey);
    // Called directly, since filling the list need not signal a change when nothing is selected
    // before or after.
    UpdateButtons();
}

void TFormEditSingleListItems::EditValue()
{
    const TListValue value = FItems->SelectedValues().value(0);
    const QString text = AskForText(tr("Edit the %1").arg(FTitle), tr("Edit the existing %1").arg(FTitle), value.Text);
    // The comparison is exact, so a change of case alone, from "choir" to "Choir", is passed on to
    // be stored.
    if (!text.isEmpty() && text != value.Text && RenameValue(value, text))
        Reload(value.Key);
}

void TFormEditSingleListItems::UpdateButtons()
{
    for (QPushButton* button : {FEdit, FDelete, FOK})
        button->setEnabled(!FItems->selectedItems().isEmpty());
}

bool EditListValues(const TFieldContext& context, TComboEdit& combo, QWidget* owner)
{
    // Both are read before the dialog opens, because LoadComboItems leaves nothing selected. The
    // key is preferred afterwards, as it finds the value under a new name; a text without a key is
    // put back as it was typed.
    const QString ownKey = combo.GetComboDataString();
    const QString ownText = combo.currentText();
    TFormEditSingleListItems form({context, TListKeys::Text, combo.DBKeyColumn},
                                  context.Dictionary.GetDescription(combo.DBFieldID), ownKey, owner);
    const bool picked = form.ShowModal() == mrOk;

    LoadComboItems(context, combo);
    if (picked || !ownKey.isEmpty())
        combo.SelectKey(picked ? form.SelectedKey() : ownKey);
    else
        combo.setEditText(ownText);
    return picked;
}

void PlaceNearMouse(TVXForm& form, QPoint offset)
{
    // With the offset {41, 30} and the mouse at (500, 400) the corner is (459, 370). At x = 41 or
    // less the corner would not be above 0, and the form keeps its usual place. The form owns the
    // placer. This has to run before the form is shown.
    if (const QPoint corner = QCursor::pos() - offset; corner.x() > 0 && corner.y() > 0)
        new TPlacer(form, corner);
}

} // namespace harbane::checkin
