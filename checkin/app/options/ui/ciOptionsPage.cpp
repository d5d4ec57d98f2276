/*
 * Supplies the controls and layout that the option pages share. Each factory gives a control its
 * option's value first and connects it afterwards, so building a page emits nothing; from then on
 * edits go through Change, which emits OptionsChanged only when the value differs. The connections
 * hold references to the options, which must therefore live as long as the page.
 */
#include "checkin/app/options/ui/ciOptionsPage.h"

#include "common/ui/theme/VXSkin.h"

namespace harbane::checkin {
namespace {

/// Asks for three lines only, so that a page with several fits a small screen.
class TMemo : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

    // With a line spacing of 16 this is 16 * 3 + 12 = 60 pixels high.
    QSize minimumSizeHint() const override { return {120, fontMetrics().lineSpacing() * 3 + 12}; }
    QSize sizeHint() const override { return minimumSizeHint(); }
};

} // namespace

QCheckBox* TOptionsPage::OptionBox(const QString& name, const QString& caption, bool& option)
{
    auto* box = Named<QCheckBox>(name, caption);
    box->setChecked(option);
    connect(box, &QCheckBox::toggled, this, [this, &option](bool checked) { Change(option, checked); });
    return box;
}

QLineEdit* TOptionsPage::OptionField(const QString& name, QString& option)
{
    auto* field = Named<QLineEdit>(name, option);
    // A text longer than the field then shows its beginning, not its end.
    field->setCursorPosition(0);
    connect(field, &QLineEdit::textChanged, this, [this, &option](const QString& text) { Change(option, text); });
    return field;
}

QPlainTextEdit* TOptionsPage::OptionMemo(const QString& name, QString& option)
{
    auto* memo = Named<TMemo>(name, option);
    // Tab moves on to the next control instead of being typed into the text.
    memo->setTabChangesFocus(true);
    // This signal carries no text, unlike the one of QLineEdit, so the memo is asked for it.
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, &option] { Change(option, memo->toPlainText()); });
    return memo;
}

void TOptionsPage::Arrange(const QString& introduction, const TLayoutItem& content)
{
    SetContent(this, Column{Text(introduction), Grow(content)}.Spacing(12).Margins({20, 0, 20, 4}));
}

QLabel* TOptionsPage::Text(const QString& text)
{
    QLabel* label = PlainLabel(text);
    label->setWordWrap(true);
    return label;
}

QLabel* TOptionsPage::Note(const QString& text)
{
    QLabel* label = Text(text);
    QPalette colors = label->palette();
    // Mixes the text colour with the background from the label's own palette, so the note is toned
    // down in light and dark themes alike.
    colors.setColor(QPalette::WindowText,
                    BlendColors(colors.color(QPalette::WindowText), colors.color(QPalette::Window), 30));
    label->setPalette(colors);
    return label;
}

void TOptionsPage::Follow(const QAbstractButton* box, QWidget* control, void (QWidget::*set)(bool))
{
    (control->*set)(box->isChecked());
    // A connection acts only from the next toggle on, which is why the present state is applied
    // first. With the control as receiver, the connection ends when the control is destroyed.
    connect(box, &QAbstractButton::toggled, control, set);
}

} // namespace harbane::checkin
