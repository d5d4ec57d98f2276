/*
 * Shows a dialog page as a modal window and keeps widgets and controls in step. The constructor
 * makes one widget for each control; ShowValues copies the page to the widgets, and StoreValues
 * copies the user's input back. A click stores the input, runs the handler and shows the page
 * again, so that the handler sees what was entered and the user sees what it changed. Ask runs the
 * window, and is where an exception from a handler comes out.
 */
#include "reports/engine/prepare/ui/frmReportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace harbane::reports {

namespace {

/// A control whose font was left alone has that of the theme.
void ApplyLook(QWidget& widget, const TFont& font, const QColor& background)
{
    QPalette palette;
    if (font != TFont()) {
        QFont shown(font.Name);
        shown.setPointSizeF(font.Size);
        shown.setBold(font.Bold);
        shown.setItalic(font.Italic);
        shown.setUnderline(font.Underline);
        shown.setStrikeOut(font.StrikeOut);
        widget.setFont(shown);
    }
    // A control with a background of its own also gets its own text color, since that of a dark
    // theme might not be readable on it.
    if (font.Color != TFont().Color || background.isValid())
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, font.Color);
    if (background.isValid())
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, background);
    widget.setAutoFillBackground(background.isValid());
    widget.setPalette(palette);
}

// The casts rely on CreateWidget, which picks the widget's class by the control's class; the two
// must be changed together.
void ShowValue(QWidget& widget, const TDialogControl& control)
{
    if (auto* list = qobject_cast<QComboBox*>(&widget)) {
        const auto& choices = static_cast<const TChoiceListControl&>(control);
        list->clear();
        list->addItems(choices.Choices());
        // A text that is not among the choices gives -1 and an empty selection. StoreValues then
        // leaves the control's text alone.
        list->setCurrentIndex(list->findText(choices.Text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        // Setting the same text again would move the cursor to the end and lose the undo history.
        if (const QString& text = static_cast<const TTextBoxControl&>(control).Text; text != edit->text())
            edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(static_cast<const TLabelControl&>(control).Caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        // Qt takes a single ampersand as the mark of a shortcut key: "Save & Close" has to be
        // passed as "Save && Close".
        button->setText(control.Property("Caption").toString().replace(u'&', "&&"));
        button->setChecked(button->isCheckable() && control.Property("Checked").toBool());
    }
}

/// Labels and text boxes have no signal for a click.
class TClickWatcher : public QObject
{
public:
    TClickWatcher(QWidget* widget, std::function<void()> clicked) : QObject(widget), FClicked(std::move(clicked))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QWidget*>(parent())->isEnabled())
            FClicked();
        // The event goes on to the widget, so a text box still places its cursor.
        return false;
    }

private:
    std::function<void()> FClicked;
};

} // namespace

TFormReportDialog::TFormReportDialog(TDialogPage& page, TDialogPresenter::TClick click, QWidget* owner)
    : TVXForm(owner), FPage(page), FClick(std::move(click)), FSurface(new QWidget)
{
    SetContent(Column{FSurface}.Margins(0));
    for (TDialogControl* control : page.Controls()) {
        QWidget* widget = CreateWidget(*control);
        widget->setObjectName(control->Name);
        if (!FControls.empty())
            setTabOrder(FControls.back().second, widget);
        FControls.emplace_back(control, widget);
    }
    ShowValues();
}

bool TFormReportDialog::Ask()
{
    const bool accepted = ShowModal() == mrOk;
    // After a failure the widgets may lag behind what the handler has changed, so they are not
    // stored.
    if (FFailure)
        std::rethrow_exception(FFailure);
    StoreValues();
    return accepted;
}

QWidget* TFormReportDialog::CreateWidget(TDialogControl& control)
{
    const auto clicked = [this, &control] { Clicked(control); };
    if (const auto* designed = dynamic_cast<TButtonControl*>(&control)) {
        auto* button = new QPushButton(FSurface);
        button->setDefault(designed->Result == TButtonResult::OK);
        connect(button, &QPushButton::clicked, this, clicked);
        return button;
    }
    if (dynamic_cast<TCheckBoxControl*>(&control)) {
        auto* box = new QCheckBox(FSurface);
        connect(box, &QCheckBox::clicked, this, clicked);
        return box;
    }
    if (dynamic_cast<TChoiceListControl*>(&control)) {
        auto* list = new QComboBox(FSurface);
        // Sent only when the user picks an entry, not when ShowValue sets the index, so that
        // filling the list runs no handler.
        connect(list, &QComboBox::activated, this, clicked);
        return list;
    }

    QWidget* widget = dynamic_cast<TTextBoxControl*>(&control) ? new QLineEdit : static_cast<QWidget*>(PlainLabel());
    widget->setParent(FSurface);
    // The widget owns the watcher and deletes it.
    new TClickWatcher(widget, clicked);
    return widget;
}

void TFormReportDialog::Clicked(TDialogControl& control)
{
    try {
        StoreValues();
        FClick(control);
        ShowValues();
    } catch (...) {
        // An exception must not pass through Qt's event loop, so it is kept until Ask has left
        // that loop.
        FFailure = std::current_exception();
        done(mrCancel);
        return;
    }
    // Reached only when the handler did not throw; a button without a result leaves the window
    // open.
    if (const auto* button = dynamic_cast<TButtonControl*>(&control); button && button->Result != TButtonResult::None)
        done(button->Result == TButtonResult::OK ? mrOk : mrCancel);
}

void TFormReportDialog::ShowValues()
{
    setWindowTitle(FPage.Caption);
    FSurface->setFixedSize(FPage.Bounds().size().toSize().boundedTo(screen()->availableSize()));
    ApplyLook(*FSurface, FPage.Font, FPage.Color);
    for (const auto& [control, widget] : FControls) {
        widget->setGeometry(control->Bounds().toRect());
        widget->setHidden(!control->Visible);
        widget->setEnabled(control->Enabled);
        ApplyLook(*widget, control->EffectiveFont(), control->Color);
        ShowValue(*widget, *control);
    }
}

void TFormReportDialog::StoreValues()
{
    for (const auto& [control, widget] : FControls) {
        if (const auto* edit = qobject_cast<QLineEdit*>(widget))
            control->SetProperty("Text", edit->text());
        else if (const auto* box = qobject_cast<QCheckBox*>(widget))
            control->SetProperty("Checked", box->isChecked());
        else if (const auto* list = qobject_cast<QComboBox*>(widget); list && list->currentIndex() >= 0)
            control->SetProperty("Text", list->currentText());
    }
}

} // namespace harbane::reports
