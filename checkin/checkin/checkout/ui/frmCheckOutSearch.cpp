/*
 * Asks for what a check-out search needs: one item from a list, or a name typed in. The two
 * functions at the end each run their form modally and read the answer while the form still
 * exists. The item comes back by its row, so the list must keep the order of the items it was
 * given.
 */
#include "checkin/checkin/checkout/ui/frmCheckOutSearch.h"

#include "checkin/checkin/checkout/ui/ciCheckOutControls.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/VXActions.h"
#include "common/ui/keyboard/VXTouchKeyboard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace harbane::checkin {
namespace {

QFont LargeFont(const QWidget& widget)
{
    QFont font = widget.font();
    font.setPointSize(14);
    return font;
}

// A free function has no tr of its own, so the captions are looked up in the translation context
// of QObject.
TKioskButton* NewOKButton(QDialog* form)
{
    return NewLargeButton("btnOK", QObject::tr("OK"), TButtonUseType::OK, [form] { form->accept(); });
}

TKioskButton* NewCancelButton(QDialog* form)
{
    return NewLargeButton("btnCancel", QObject::tr("Cancel"), TButtonUseType::Cancel, [form] { form->reject(); });
}

} // namespace

TFormCheckOutChooseSearchItem::TFormCheckOutChooseSearchItem(const TItemDataList& items, QWidget* owner)
    : TCustomCheckInForm(owner), FList(Named<QListWidget>("items"))
{
    setWindowTitle(tr("Choose Item"));
    SetDefaultSize({480, 500});

    FList->setAccessibleName(windowTitle());
    FList->setFont(LargeFont(*this));
    FList->setUniformItemSizes(true);
    for (const TItemData& item : items)
        (new QListWidgetItem(item.Description, FList))->setSizeHint({0, TFlatControl::TouchTarget});

    TKioskButton* ok = NewOKButton(this);
    ok->setEnabled(false);
    SetContent(Column{tr("Choose the item to search by."), Grow(FList), Row{Grow(ok), Grow(NewCancelButton(this))}});

    OnSignal(FList, &QListWidget::itemSelectionChanged, this, [this, ok] { ok->setEnabled(SelectedRow() >= 0); });
    // The double click goes through the button, whose click() does nothing while it is disabled.
    // Both ways of accepting thus need a selected row.
    OnSignal(FList, &QListWidget::itemDoubleClicked, this, [ok] { ok->click(); });
}

int TFormCheckOutChooseSearchItem::SelectedRow() const
{
    // With nothing selected value(0) is null and row() gives -1, which is what keeps OK disabled.
    return FList->row(FList->selectedItems().value(0));
}

TFormCheckOutKeyboardInput::TFormCheckOutKeyboardInput(QWidget* owner)
    : TCustomCheckInForm(owner), FText(Named<QLineEdit>("text"))
{
    setWindowTitle(tr("Search by Name"));
    SetDefaultSize({900, 460});

    FText->setAccessibleName(tr("Name"));
    FText->setFont(LargeFont(*this));
    auto* keyboard = Named<TVXTouchKeyboard>("keyboard");
    AppStyle().SetKeyboardColors(keyboard);
    SetContent(Column{tr("Enter the name to search."), FText, Grow(keyboard),
                      Buttons{NewOKButton(this), NewCancelButton(this)}});
    FText->setFocus();

    // Return and the Enter key of the number pad accept the form once there is text. With none the
    // form stays open, and the result is still true.
    SetKeyPreview([this](const QKeyEvent& key) {
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (enter && !Text().isEmpty())
            accept();
        return enter;
    });
}

QString TFormCheckOutKeyboardInput::Text() const
{
    return FText->text();
}

std::optional<TItemData> ChooseCheckOutSearchItem(QWidget* owner, const TItemDataList& items)
{
    TFormCheckOutChooseSearchItem form(items, owner);
    // OK needs a selection, so the row is a valid index here: with three items it is 0, 1 or 2.
    return form.ShowModal() == mrOk ? std::optional(items.at(form.SelectedRow())) : std::nullopt;
}

std::optional<QString> InputCheckOutSearchText(QWidget* owner)
{
    TFormCheckOutKeyboardInput form(owner);
    return form.ShowModal() == mrOk ? std::optional(form.Text()) : std::nullopt;
}

} // namespace harbane::checkin
