/*
 * Lets the user move fields between a list of available ones and a list of selected ones, and put
 * the latter in order. Buttons, double clicks, the Enter key and drops all lead to the same few
 * methods, which move lines between the lists and note in one flag whether anything changed. The
 * lists themselves are the only record of the choice: each line carries its field's number, and
 * the result is read from the lines on demand. The caller gets a result only if the form was saved
 * and that flag is set.
 */
#include "checkin/frame/grids/ui/frmSelectFields.h"

#include "checkin/frame/grids/ciFieldTexts.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/controls/VXListItems.h"

#include <QDropEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace harbane::checkin {
namespace {

const QString RequiredMark = "asterisk";

/// Sorts without regard to case, whatever the locale.
class TFieldLine : public QTreeWidgetItem
{
public:
    TFieldLine(QTreeWidget* list, const TFieldInfo& field) : QTreeWidgetItem({field.userdesc})
    {
        // The number is what SelectedFields reads back later; the text serves only for display and
        // sorting.
        setData(0, ItemIDRole, field.lbl_id);
        list->addTopLevelItem(this);
    }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        return text(0).compare(other.text(0), Qt::CaseInsensitive) < 0;
    }
};

/// One of the two lists. It leaves to the form what a drop does.
class TFieldListView : public QTreeWidget
{
public:
    TFieldListView(TFormSelectFields& form, const QString& caption) : FForm(form)
    {
        setAccessibleName(caption);
        setHeaderHidden(true);
        setRootIsDecorated(false);
        setSelectionMode(ExtendedSelection);
        setDragDropMode(DragDrop);
        setDropIndicatorShown(false);
    }

protected:
    // The base class handles scrolling and then decides by its own rules whether to accept, so the
    // answer is set after it. A drag from another program has no source widget, the cast gives
    // null, and the drag is refused.
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        QTreeWidget::dragMoveEvent(event);
        event->setAccepted(dynamic_cast<TFieldListView*>(event->source()) != nullptr);
    }

    // The base class is not called, since it would insert copies of the dragged lines by itself,
    // while the form moves the lines that exist.
    void dropEvent(QDropEvent* event) override
    {
        if (auto* source = dynamic_cast<TFieldListView*>(event->source()))
            FForm.Drop(*this, *source, event->position().toPoint());
        // After a move the source would delete what is selected in it.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // The base class would normally end the drag. As it is bypassed, the scrolling and the
        // dragging state have to be ended here.
        stopAutoScroll();
        setState(NoState);
    }

private:
    TFormSelectFields& FForm;
};

QToolButton* OrderButton(const QString& name, const QString& caption, const QString& icon)
{
    auto* button = Named<QToolButton>(name);
    button->setText(caption);
    button->setIcon(Icon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMinimumSize(65, 50);
    return button;
}

} // namespace

TFormSelectFields::TFormSelectFields(const TDataDictionary& dictionary, TSelectFieldsType type, TFieldList fields,
                                     QWidget* owner, TFieldList required)
    : TCheckInBaseForm(owner),
      FAvailable(Named<TFieldListView>("lboxFields", *this, tr("Available Fields"))),
      FSelected(Named<TFieldListView>("lboxSelected", *this, tr("Selected Fields"))),
      FRequiredFields(std::move(required))
{
    setWindowTitle(tr("Select Fields to Display"));
    SetDefaultSize({704, 376});
    SetShowSizeGrip(true);
    SetSaveFormSize(true);

    auto* add = Named<QPushButton>("btnAdd", Icon("chevron-right"), tr("Add "));
    add->setLayoutDirection(Qt::RightToLeft);
    auto* remove = Named<QPushButton>("btnRemove", Icon("chevron-left"), tr(" Remove"));
    auto* up = OrderButton("btnUp", tr("Up"), "chevron-up");
    auto* down = OrderButton("btnDown", tr("Down"), "chevron-down");
    auto* save = Named<QPushButton>("btnSave", tr("&Save"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("&Cancel"));

    auto* mark = new QLabel;
    mark->setPixmap(Icon(RequiredMark).pixmap(12));
    auto* legend = Named<QWidget>("panelRequiredIndicator");
    harbane::SetContent(legend, Row{mark, tr(" Required Field"), Stretch()}.Margins(0));

    SetContent(Column{
        Grow(Row{
            Grow(Column{FAvailable->accessibleName(), Grow(FAvailable)}),
            Column{Stretch(), add, remove, Stretch()},
            Grow(Column{FSelected->accessibleName(), Grow(FSelected), legend}),
            Column{Stretch(), up, down, Stretch()},
        }),
        Buttons{save, cancel},
    });
    legend->setVisible(!FRequiredFields.isEmpty());
    // An empty list opens with the default fields. They do not count as a change, so saving
    // without touching them returns nothing to the caller.
    Fill(dictionary, type, fields.isEmpty() ? DefaultFieldList(type) : fields);

    OnClick(add, [this] { Add(); });
    OnClick(remove, [this] { Remove(); });
    OnClick(up, [this] { Move(-1); });
    OnClick(down, [this] { Move(1); });
    OnClick(save, [this] { accept(); });
    OnClick(cancel, [this] { reject(); });
    OnSignal(FAvailable, &QTreeWidget::doubleClicked, this, [this] { Add(); });
    OnSignal(FSelected, &QTreeWidget::doubleClicked, this, [this] { Remove(); });
    SetKeyPreview([this](const QKeyEvent& key) { return KeyPressed(key); });
}

// Row order is column order, so the first line becomes the leftmost of these fields.
TFieldList TFormSelectFields::SelectedFields() const
{
    TFieldList fields;
    for (int row = 0; row < FSelected->topLevelItemCount(); ++row)
        fields += FSelected->topLevelItem(row)->data(0, ItemIDRole).toInt();
    return fields;
}

// A drop on the selected list may come from either list, so it can add a field at that point or
// reorder the list. A drop from there on the available list is a removal, where the point does not
// matter because that list is sorted afterwards. Dragging within the available list does nothing.
void TFormSelectFields::Drop(QTreeWidget& target, QTreeWidget& source, QPoint point)
{
    if (&target == FSelected)
        FFieldsChanged |= DragSelectedItems(target, source, point);
    else if (&source == FSelected)
        Remove();
}

void TFormSelectFields::Fill(const TDataDictionary& dictionary, TSelectFieldsType type, const TFieldList& fields)
{
    for (const int fieldID : fields) {
        // A field that the dictionary does not know, or does not display, gets no line. The loop
        // below leaves it out of the available list as well, so it is gone from the result.
        if (const TFieldInfo* field = dictionary.GetData(fieldID); field && field->display) {
            auto* line = new TFieldLine(FSelected, *field);
            if (FRequiredFields.contains(fieldID))
                line->setIcon(0, Icon(RequiredMark));
        }
    }
    for (const TFieldInfo* field : DisplayFields(dictionary, type)) {
        if (!fields.contains(field->lbl_id))
            new TFieldLine(FAvailable, *field);
    }
}

void TFormSelectFields::Add()
{
    // The flag is only ever added to: a later move that does nothing cannot erase an earlier
    // change.
    FFieldsChanged |= MoveSelectedListItems(*FSelected, *FAvailable);
}

void TFormSelectFields::Remove()
{
    FFieldsChanged |= MoveSelectedListItemsExcept(*FAvailable, *FSelected, FRequiredFields, {.RefuseWhenAll = true});
    // Only the available list is sorted, as the order of the other is the user's choice. Sorting
    // can carry the current line out of view, hence the scrolling after it.
    FAvailable->sortItems(0, Qt::AscendingOrder);
    FAvailable->scrollToItem(FAvailable->currentItem());
}

// Moves the current line only, even when several are selected.
void TFormSelectFields::Move(int step)
{
    const int row = FSelected->currentIndex().row();
    // The row is -1 when there is no current line, and a row outside the list has no item. With
    // three lines, moving row 2 down asks for row 3, and moving row 0 up asks for row -1; both
    // find nothing and leave the list alone.
    if (row < 0 || !FSelected->topLevelItem(row + step))
        return;
    SwapListItems(*FSelected, row, row + step);
    FSelected->setFocus();
    // Changes are not compared with the starting order, so moving a line up and down again still
    // counts as a change.
    FFieldsChanged = true;
}

// Returns true when the key was used here. Enter on any other control returns false and is left to
// the form's usual handling.
bool TFormSelectFields::KeyPressed(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if (focusWidget() == FAvailable)
        Add();
    else if (focusWidget() == FSelected)
        Remove();
    else
        return false;
    return true;
}

std::optional<TFieldList> SelectGridFields(const TDataDictionary& dictionary, TSelectFieldsType type,
                                           const TFieldList& fields, QWidget* owner)
{
    TFormSelectFields form(dictionary, type, fields, owner);
    // Saving an untouched form is treated like cancelling, which spares the caller a reload.
    if (form.ShowModal() != mrOk || !form.FieldsChanged())
        return std::nullopt;
    return form.SelectedFields();
}

} // namespace harbane::checkin
