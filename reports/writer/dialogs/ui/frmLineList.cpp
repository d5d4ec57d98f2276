/*
 * Edits a list of strings in a plain text box, one entry to a line: the entries are joined with
 * line breaks on opening and split again whenever Lines() is called. EditLines runs the form
 * modally and reads it only after OK.
 */
#include "reports/writer/dialogs/ui/frmLineList.h"

#include "common/ui/VXLayout.h"
#include "reports/writer/editors/ui/uEditorButtons.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace harbane::reports {

TLineListForm::TLineListForm(const QString& title, const QStringList& lines, QWidget* owner)
    : TVXForm(owner), FLines(Named<QPlainTextEdit>(QStringLiteral("Lines")))
{
    setWindowTitle(title);
    SetDefaultSize({360, 320});
    setSizeGripEnabled(true);
    FLines->setAccessibleName(title);
    FLines->setPlainText(lines.join(u'\n'));
    // The Tab key moves on to the next control instead of typing a tab into an entry.
    FLines->setTabChangesFocus(true);
    FLines->setLineWrapMode(QPlainTextEdit::NoWrap);
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    auto* count = PlainLabel();
    const auto follow = [this, count] { count->setText(tr("%n line(s)", nullptr, int(Lines().size()))); };
    SetContent(Column{Grow(FLines), Row{count, Stretch(), buttons}});
    connect(FLines, &QPlainTextEdit::textChanged, this, follow);
    // The text was set before the signal was connected, so the first count is made by hand.
    follow();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

QStringList TLineListForm::Lines() const
{
    QStringList lines = FLines->toPlainText().split(u'\n');
    // Blank lines are dropped at the end only: "A", "", "B", "" gives "A", "", "B". An empty box
    // gives an empty list, not one empty entry.
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QStringList> EditLines(const QString& title, const QStringList& lines, QWidget* owner)
{
    TLineListForm form(title, lines, owner);
    if (form.ShowModal() != mrOk)
        return std::nullopt;
    return form.Lines();
}

} // namespace harbane::reports
