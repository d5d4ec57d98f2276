/*
 * Lets the user build up a block of text, one item a line, and hands it back as a list of strings.
 * AddItem appends from the single-line field, while typing and pasting go straight into the memo.
 * The memo's text is the only store: Lines reads it anew on each call, both for the duplicate
 * check and for the result.
 */
#include "checkin/people/fields/ui/frmBulkAdd.h"

#include "common/ui/VXActions.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

namespace harbane::checkin {
namespace {

constexpr int LongestLine = 100;

} // namespace

TFormBulkAdd::TFormBulkAdd(QWidget* owner)
    : TCheckInBaseForm(owner), FItem(Named<QLineEdit>("edItem")), FLines(Named<QPlainTextEdit>("memoItems"))
{
    setWindowTitle(tr("Bulk Add Item Utility"));
    FItem->setMaxLength(LongestLine);
    FItem->setAccessibleName(tr("Item"));
    // Without wrapping, a line on the screen is a whole item, which DeleteLine relies on when it
    // selects the line under the cursor.
    FLines->setLineWrapMode(QPlainTextEdit::NoWrap);
    FLines->setTabChangesFocus(true);
    FLines->setAccessibleName(tr("Items to add"));

    auto* add = Named<QPushButton>("btnAdd", tr("Add"));
    auto* remove = Named<QPushButton>("btnDelete", tr("Delete"));
    auto* ok = Named<QPushButton>("btnOK", tr("OK"));
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    SetContent(Column{
        tr("Enter the items you want to add and press enter or click \"Add\".  \n"
           "You can also paste text into the lower memo field.\nLines longer than 100 characters will be truncated."),
        Row{Grow(FItem), add},
        Grow(Row{Grow(FLines), Align(remove, Qt::AlignTop)}),
        Buttons{ok, cancel},
    });

    OnClick(add, [this] { AddItem(); });
    connect(FItem, &QLineEdit::returnPressed, this, &TFormBulkAdd::AddItem);
    OnClick(remove, [this] { DeleteLine(); });
    OnClick(ok, [this] { accept(); });
    OnClick(cancel, [this] { reject(); });
    SetKeyPreview([this](const QKeyEvent& key) { return PreviewKey(key); });
}

QStringList TFormBulkAdd::Lines() const
{
    QStringList lines = FLines->toPlainText().split('\n', Qt::SkipEmptyParts);
    // Pasted text does not pass through the length check on keys, so it is cut here: a line of 130
    // characters keeps its first 100.
    for (QString& line : lines)
        line.truncate(LongestLine);
    return lines;
}

void TFormBulkAdd::AddItem()
{
    // Case is ignored, so "choir" is not appended when "Choir" is there. The field is cleared
    // either way, ready for the next item.
    if (const QString item = FItem->text(); !item.isEmpty() && !Lines().contains(item, Qt::CaseInsensitive))
        FLines->appendPlainText(item);
    FItem->clear();
    FItem->setFocus();
}

void TFormBulkAdd::DeleteLine()
{
    QTextCursor line = FLines->textCursor();
    line.select(QTextCursor::LineUnderCursor);
    line.removeSelectedText();
    // Removing the text leaves an empty line, whose line break must go too. With a, b, c and the
    // cursor on b, the break after it is deleted and a, c remain. On c no break follows, so the
    // one before it is taken.
    if (line.atEnd())
        line.deletePreviousChar();
    else
        line.deleteChar();
}

bool TFormBulkAdd::PreviewKey(const QKeyEvent& key)
{
    // Backspace, arrows and shortcuts such as Ctrl+V carry no printable text, so they still work
    // on a full line.
    const bool types = !key.text().isEmpty() && key.text().front().isPrint();
    return types && focusWidget() == FLines && FLines->textCursor().block().text().size() >= LongestLine;
}

QStringList BulkAddItems(QWidget* owner)
{
    TFormBulkAdd form(owner);
    return form.ShowModal() == mrOk ? form.Lines() : QStringList();
}

} // namespace harbane::checkin
