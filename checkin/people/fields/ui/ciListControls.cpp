/*
 * Fills drop-downs and list views from TValueList and attaches the handlers that let the user
 * change a list from its control. The control names its list in DBKeyColumn, while DBFieldID leads
 * to the caption or to the fixed values. LoadReferenceCombo ties the right click to EditListValues
 * and the Left signal to ComboAddNewValue. A value that is added there reaches the drop-down by a
 * reload, after which its text is selected.
 */
#include "checkin/people/fields/ui/ciListControls.h"

#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ui/ciMessages.h"
#include "checkin/people/fields/ui/frmEditSingleListItems.h"
#include "checkin/people/fields/ui/frmSelectListItems.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QApplication>
#include <QLineEdit>

namespace harbane::checkin {
namespace {

class TEnterAsTab : public QObject
{
public:
    // The control is the parent, so the filter lives exactly as long as the control does.
    explicit TEnterAsTab(QWidget& control) : QObject(&control) { control.installEventFilter(this); }

    bool eventFilter(QObject* control, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (const int key = static_cast<QKeyEvent*>(event)->key(); key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // sendEvent delivers at once, so the event may live on the stack. The Tab passes through
        // this filter as well, and gets by because its key is neither Return nor Enter.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(control, &tab);
        return true;
    }
};

} // namespace

void LoadComboItems(const TFieldContext& context, TComboEdit& combo)
{
    combo.SetItems(TValueList(context, TListKeys::Text, combo.DBKeyColumn).Load());
}

void LoadReferenceCombo(const TFieldContext& context, TComboEdit& combo)
{
    LoadComboItems(context, combo);

    // Dropping the earlier handlers lets a combo be loaded again without one click or one exit
    // being handled twice. This comes before the return, so that a combo whose DBKeyColumn has
    // become empty keeps no handlers either.
    QObject::disconnect(&combo, &TComboEdit::RightClicked, &combo, nullptr);
    QObject::disconnect(&combo, &TComboEdit::Left, &combo, nullptr);
    if (combo.DBKeyColumn.isEmpty())
        return;

    // The text field inside would show its own menu.
    if (combo.isEditable())
        combo.lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    OnSignal(&combo, &TComboEdit::RightClicked, &combo, [context, &combo] { EditListValues(context, combo, &combo); });
    // Queued, because no window may open while the focus is still on its way.
    OnSignal(
        &combo, &TComboEdit::Left, &combo,
        [context, &combo] {
            // The window may have closed before the queued call runs, and then the question must
            // not appear.
            if (combo.window()->isVisible())
                ComboAddNewValue(context, combo);
        },
        Qt::QueuedConnection);
}

void LoadFixedComboItems(const TDataDictionary& dictionary, TComboEdit& combo)
{
    combo.SetItems(FixedListValues(dictionary, combo.DBFieldID));
}

bool ComboAddNewValue(const TFieldContext& context, TComboEdit& combo)
{
    const QString text = combo.NewText();
    if (text.isEmpty() || combo.DBKeyColumn.isEmpty())
        return true;

    const TValueList list(context, TListKeys::Text, combo.DBKeyColumn);
    bool listed = list.Find(text).has_value();
    // While the question is open the text is out of the field, or leaving the field would ask it a second time.
    combo.SelectText({});
    if (!listed
        && TaskDialogTwoButtons(QObject::tr("Add New %1").arg(context.Dictionary.GetDescription(combo.DBFieldID)),
                                QObject::tr("Do you want to add the new item \"%1\" to the list?").arg(text), {},
                                QObject::tr("Save"), QObject::tr("Cancel"), TTaskDialogIcon::tiQuestion, &combo,
                                FirstButton)
               == FirstButton) {
        // When saving fails, `listed` is false and the field stays empty. The result of Add is
        // ignored: if the text has turned up in the list meanwhile, it can be selected just the
        // same.
        listed = RunAction(
            &combo, [&] { std::ignore = list.Add(text); }, DataErrorMessage(&combo));
    }
    if (listed) {
        // The items come first, because the text can only be matched to its key once the list
        // holds it.
        LoadComboItems(context, combo);
        combo.SelectText(text);
    }
    return listed;
}

void LoadPersonAttributeList(const TFieldContext& context, const QString& indID, TListEdit& list)
{
    list.LoadItems(TValueList(context, list.Keys, list.DBKeyColumn).LoadForPerson(indID));
}

void ChooseOnRightClick(const TFieldContext& context, TListEdit& list)
{
    OnSignal(&list, &TListEdit::RightClicked, &list, [context, &list] { SelectListValues(context, list, &list); });
}

void EnterAsTab(QWidget& control)
{
    new TEnterAsTab(control);
}

} // namespace harbane::checkin
