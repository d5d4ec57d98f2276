/*
 * Text fields that adjust what is typed and change the form of what is loaded. Text and memo
 * fields pass each key through WithCapital together with the text before it, then copy the
 * accepted state back to the original event. The mask field reports a blank mask as empty, and
 * phone numbers are formatted whenever a value is set.
 */
#include "checkin/frame/ui/editors/ciTextEdits.h"

#include "common/text/VXStrings.h"
#include "common/text/VXValidateEmail.h"
#include "common/ui/VXInk.h"

#include <QMimeData>

#include <limits>

namespace harbane::checkin {

QString TextBeforeCaret(const QLineEdit& field)
{
    // Typing replaces a selection, so the text ends where the selection starts, on whichever side
    // the caret is. With "Smith" selected in "John Smith" the result is "John ".
    return field.text().left(field.hasSelectedText() ? field.selectionStart() : field.cursorPosition());
}

TTextEdit::TTextEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TTextEdit::UpdateDisplayStyle);
}

void TTextEdit::SetEditValue(const QString& value)
{
    setText(value);
    setCursorPosition(0);
}

void TTextEdit::SetText(const QString& text, bool markModified)
{
    SetEditValue(text);
    if (markModified)
        MarkModified();
    else
        AcceptValue();
}

void TTextEdit::UpdateDisplayStyle()
{
    if (DBEditStyle != TEditStyle::esEmail)
        return;
    if (IsValidEmailAddress(text())) {
        // The linked check box is optional; when there is one and it is ticked, even a valid
        // address is red.
        SetInk(this, LinkedCheckBox && LinkedCheckBox->isChecked() ? TInk::Red : TInk::Blue);
        return;
    }
    // Only the text colour is set in this new palette, so the other colours are still inherited.
    QPalette grey;
    grey.setColor(QPalette::Text, palette().color(QPalette::PlaceholderText));
    setPalette(grey);
}

void TTextEdit::keyPressEvent(QKeyEvent* event)
{
    QKeyEvent key = WithCapital(*event, WordFormat, TextBeforeCaret(*this));
    QLineEdit::keyPressEvent(&key);
    event->setAccepted(key.isAccepted());
}

void TTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

TMaskEdit::TMaskEdit(const QString& mask, QWidget* parent) : TTextEdit(parent)
{
    setInputMask(mask);
    // With a mask, text() returns the fixed separators even when nothing has been entered:
    // 99/99/9999 gives "//". This is kept so that EditValue can tell a blank field.
    FEmptyText = text();
}

QString TMaskEdit::EditValue() const
{
    return text() == FEmptyText ? QString() : text();
}

QString FormatPhoneNumber(const QString& text, const QString& areaCode)
{
    // A number that already has punctuation is returned unchanged, so formatting twice does no
    // harm.
    if (DigitsOnly(text) != text)
        return text;

    // Used only for the three lengths below. 5551234567 becomes "(555) 123-4567", 15551234567
    // becomes "1 (555) 123-4567", and 1234567 becomes "123-4567" or gets the given area code.
    const QString local = text.right(7).left(3) + '-' + text.right(4);
    const auto inArea = [&](const QString& area) { return QString("(%1) %2").arg(area, local); };
    switch (text.size()) {
    case 7:
        return areaCode.isEmpty() ? local : inArea(areaCode);
    case 10:
        return inArea(text.first(3));
    case 11:
        return text.first(1) + ' ' + inArea(text.sliced(1, 3));
    default:
        return text;
    }
}

TPhoneEdit::TPhoneEdit(QWidget* parent) : QLineEdit(parent)
{
    setInputMethodHints(Qt::ImhDialableCharactersOnly);
}

void TPhoneEdit::SetEditValue(const QString& value)
{
    setText(FormatPhoneNumber(value, AreaCode));
}

void TPhoneEdit::SetUnlisted(bool unlisted)
{
    FUnlisted = unlisted;
    if (unlisted)
        SetInk(this, TInk::Red);
    else
        setPalette({});
}

void TPhoneEdit::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Update();
    QLineEdit::focusOutEvent(event);
}

TMemoEdit::TMemoEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

qsizetype TMemoEdit::Room() const
{
    if (MaxLength == 0)
        return std::numeric_limits<qsizetype>::max();
    // Selected text is about to be replaced, so it counts as room: with a limit of 100, 98
    // characters and 5 of them selected, 7 may come in. A text already over the limit gives 0, not
    // a negative number.
    return std::max<qsizetype>(MaxLength - toPlainText().size() + textCursor().selectedText().size(), 0);
}

void TMemoEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Keys such as Backspace carry unprintable text and must work in a full field too. Enter is
    // tested by itself because it adds a character without being printable.
    if (!typed.isEmpty() && (typed[0].isPrint() || typed[0] == '\r') && Room() < typed.size())
        return;

    QKeyEvent key = WithCapital(*event, WordFormat, toPlainText().left(textCursor().selectionStart()));
    QPlainTextEdit::keyPressEvent(&key);
    event->setAccepted(key.isAccepted());
}

void TMemoEdit::insertFromMimeData(const QMimeData* source)
{
    // Takes plain text only, and cuts off what does not fit instead of refusing it all.
    insertPlainText(source->text().left(Room()));
}

} // namespace harbane::checkin
