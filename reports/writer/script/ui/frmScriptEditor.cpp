/*
 * Provides a plain text editor for scripts with a gutter for line numbers and marks, syntax
 * colours, completion and an error label. Breakpoints are kept as text cursors, so they move with
 * their lines while the script is edited. A click in the gutter is merely signalled, and the owner
 * answers by calling ToggleBreakpoint. Breakpoints, the paused line and the error place all meet
 * in FollowMarks, which rebuilds the coloured lines and has to be called after a change to any of
 * them. Line and column numbers count from 1 here, while Qt's blocks and positions count from 0.
 */
#include "reports/writer/script/ui/frmScriptEditor.h"

#include "common/ui/VXIcons.h"
#include "reports/engine/template/uReportTemplate.h"
#include "reports/writer/script/uScriptCompletion.h"
#include "reports/writer/script/uScriptHighlight.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QSyntaxHighlighter>
#include <QTextBlock>

namespace harbane::reports {

namespace {

// Holds the text that goes into the script, which may differ from the text shown in the list.
constexpr int InsertRole = Qt::UserRole + 1;
// Room at the gutter's left for the breakpoint and pause marks, which span 3 to 13. The line
// numbers start after it.
constexpr int MarkWidth = 16;

QColor SpanColor(TScriptSpanKind kind)
{
    switch (kind) {
    case TScriptSpanKind::Keyword:
        return QColor(0, 0, 160);
    case TScriptSpanKind::Comment:
        return QColor(0, 118, 0);
    case TScriptSpanKind::Text:
        return QColor(163, 21, 21);
    case TScriptSpanKind::Number:
        return QColor(9, 134, 88);
    case TScriptSpanKind::Reference:
        return QColor(128, 0, 128);
    }
    return {};
}

QString IconOf(TCompletionKind kind)
{
    switch (kind) {
    case TCompletionKind::Object:
        return "box";
    case TCompletionKind::Property:
        return "tag";
    case TCompletionKind::Procedure:
        return "lightning";
    case TCompletionKind::Function:
        return "braces";
    }
    return {};
}

} // namespace

class TScriptEditor::TGutter : public QWidget
{
public:
    explicit TGutter(TScriptEditor& editor) : QWidget(&editor), FEditor(editor) { setCursor(Qt::PointingHandCursor); }

    QSize sizeHint() const override { return {FEditor.GutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { FEditor.PaintGutter(event); }
    void mousePressEvent(QMouseEvent* event) override
    {
        // LineAt gives 0 beside no line, as below the end of a short script, and such a click is
        // dropped.
        if (const int line = FEditor.LineAt(int(event->position().y())); line > 0)
            emit FEditor.BreakpointClicked(line);
    }

private:
    TScriptEditor& FEditor;
};

class TScriptEditor::THighlighter : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override
    {
        const int previous = previousBlockState();
        std::vector<TScriptSpan> spans;
        // A line starts in the state in which the one before it ended, so that a construct left
        // open there goes on here. Qt reports -1 where no state was stored, as for the first line,
        // and that counts as plain code.
        const TLineState end = HighlightLine(text, previous < 0 ? TLineState::Code : TLineState(previous), spans);
        for (const TScriptSpan& span : spans) {
            QTextCharFormat format;
            format.setForeground(SpanColor(span.Kind));
            if (span.Kind == TScriptSpanKind::Keyword)
                format.setFontWeight(QFont::Bold);
            if (span.Kind == TScriptSpanKind::Comment)
                format.setFontItalic(true);
            setFormat(int(span.Start), int(span.Length), format);
        }
        // Qt highlights the following line again when this value differs from the one stored
        // before, so an edit can recolour the lines below it.
        setCurrentBlockState(int(end));
    }
};

TScriptEditor::TScriptEditor(QWidget* parent)
    : QPlainTextEdit(parent),
      FGutter(new TGutter(*this)),
      FCompleter(new QCompleter(this)),
      FCompletions(new QStandardItemModel(this)),
      FError(new QLabel(viewport()))
{
    setObjectName(QStringLiteral("ScriptEditor"));
    setAccessibleName(tr("Script"));
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setMinimumHeight(200);
    // The span colours are dark ones, so the background stays white and the text black whatever
    // the theme.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    new THighlighter(document());

    // The label is a child of the viewport, so PlaceError can use the coordinates of cursorRect
    // unchanged.
    FError->setObjectName(QStringLiteral("ScriptError"));
    FError->setTextFormat(Qt::PlainText);
    FError->setStyleSheet(
        QStringLiteral("background: #fde7e9; color: #a4262c; border: 1px solid #a4262c; padding: 2px 6px;"));
    FError->hide();

    FCompleter->setModel(FCompletions);
    FCompleter->setWidget(this);
    // The prefix is compared with the text to insert, not with the caption shown in the list.
    FCompleter->setCompletionRole(InsertRole);
    FCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    FCompleter->setCompletionMode(QCompleter::PopupCompletion);
    FCompleter->popup()->setObjectName(QStringLiteral("ScriptCompletion"));
    connect(FCompleter, qOverload<const QModelIndex&>(&QCompleter::activated), this, &TScriptEditor::InsertCompletion);

    // The gutter widens when the number of lines gains a digit, as from 999 to 1000, and the text
    // has to move aside for it.
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { setViewportMargins(GutterWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        // A scroll shifts the pixels already painted in the gutter; any other update repaints the
        // same band beside the text. The error label then follows its place in the text.
        if (dy != 0)
            FGutter->scroll(0, dy);
        else
            FGutter->update(0, rect.y(), FGutter->width(), rect.height());
        PlaceError();
    });
    // An edit may cure the error or move its place, so the message goes away with the first one.
    connect(this, &QPlainTextEdit::textChanged, this, &TScriptEditor::ClearError);
    setViewportMargins(GutterWidth(), 0, 0, 0);
}

void TScriptEditor::Load(const QString& script)
{
    // The marks are cursors into the old text and mean nothing in the new one. Clearing the undo
    // steps as well keeps Undo from bringing back the script that was replaced.
    FBreakpoints.clear();
    setPlainText(script);
    document()->clearUndoRedoStacks();
    document()->setModified(false);
}

void TScriptEditor::ToggleBreakpoint(int line)
{
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    const auto set =
        std::ranges::find(FBreakpoints, line, [](const QTextCursor& mark) { return mark.blockNumber() + 1; });
    if (set != FBreakpoints.end())
        std::erase_if(FBreakpoints, [line](const QTextCursor& mark) { return mark.blockNumber() + 1 == line; });
    else
        FBreakpoints.emplace_back(block);
    FollowMarks();
}

QSet<int> TScriptEditor::Breakpoints() const
{
    // Marks that edits have brought together on one line count once.
    QSet<int> lines;
    for (const QTextCursor& mark : FBreakpoints)
        lines.insert(mark.blockNumber() + 1);
    return lines;
}

void TScriptEditor::SetPausedLine(std::optional<int> line)
{
    FPausedLine = line;
    // Without a line just the mark goes, and the caret stays where the user has it.
    if (line) {
        QTextCursor cursor(document()->findBlockByNumber(*line - 1));
        setTextCursor(cursor);
        centerCursor();
    }
    FollowMarks();
}

void TScriptEditor::ShowError(TSourcePosition position, const QString& reason)
{
    const QTextBlock block = document()->findBlockByNumber(std::max(position.Line, 1) - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    // The column is held inside the line. The block's length counts the line's end too, hence the
    // minus one: for column 12 in a line of 8 characters the length is 9, and the caret goes to
    // position 8, after the last character.
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                        std::clamp(position.Column - 1, 0, std::max(block.length() - 1, 0)));
    setTextCursor(cursor);
    centerCursor();
    FErrorAt = position;
    FError->setText(reason);
    FError->adjustSize();
    // Shown before it is placed, because PlaceError leaves a hidden label alone. The caret was set
    // further up for FollowMarks, which underlines the word found there.
    FError->show();
    PlaceError();
    FollowMarks();
    setFocus();
}

void TScriptEditor::ClearError()
{
    // Runs at each change of the text, so without an error it returns before the marks are
    // rebuilt.
    if (!FErrorAt)
        return;
    FErrorAt.reset();
    FError->hide();
    FollowMarks();
}

QString TScriptEditor::ErrorShown() const
{
    return FErrorAt ? FError->text() : QString();
}

int TScriptEditor::CaretLine() const
{
    return textCursor().blockNumber() + 1;
}

int TScriptEditor::CaretColumn() const
{
    return textCursor().positionInBlock() + 1;
}

void TScriptEditor::Complete()
{
    if (!FReport)
        return;
    QTextCursor cursor = textCursor();
    // Just the part of the line before the caret decides what is offered; earlier lines are not
    // looked at.
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    const TCompletions completions = CompletionsAt(*FReport, before);
    FCompletions->clear();
    for (const TCompletion& completion : completions.Items) {
        auto* item = new QStandardItem(Icon(IconOf(completion.Kind)), completion.Text);
        item->setData(completion.Insert, InsertRole);
        item->setEditable(false);
        FCompletions->appendRow(item);
    }
    if (completions.Items.empty()) {
        FCompleter->popup()->hide();
        return;
    }
    FTyped = completions.Typed;
    FCompleter->setCompletionPrefix(FTyped);
    QRect place = cursorRect();
    // The popup is made wide enough for its longest entry and the scroll bar beside it.
    place.setWidth(FCompleter->popup()->sizeHintForColumn(0)
                   + FCompleter->popup()->verticalScrollBar()->sizeHint().width() + 8);
    FCompleter->complete(place);
}

void TScriptEditor::InsertCompletion(const QModelIndex& index)
{
    QTextCursor cursor = textCursor();
    // Selects what was typed so far and replaces it, so that the spelling of the list wins: with
    // "pa" typed, an entry that inserts "Page" overwrites both letters. The prefix is asked of the
    // completer because typing on updates it there and not in FTyped.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(FCompleter->completionPrefix().size()));
    cursor.insertText(index.data(InsertRole).toString());
    setTextCursor(cursor);
}

bool TScriptEditor::event(QEvent* event)
{
    // The editing keys are the editor's, whatever the window binds to them for its pages.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        for (const auto standard : {QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
                                    QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Delete})
            if (key->matches(standard)) {
                // Accepting the override makes Qt deliver the key to the editor as an ordinary key
                // press instead of triggering a shortcut of the window.
                event->accept();
                return true;
            }
    }
    return QPlainTextEdit::event(event);
}

void TScriptEditor::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect inside = contentsRect();
    // Fills the strip that the viewport's left margin leaves free, so both have to use
    // GutterWidth.
    FGutter->setGeometry(inside.left(), inside.top(), GutterWidth(), inside.height());
    PlaceError();
}

void TScriptEditor::keyPressEvent(QKeyEvent* event)
{
    QAbstractItemView* popup = FCompleter->popup();
    if (popup->isVisible()) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Escape:
            // The completer takes these.
            event->ignore();
            return;
        default:
            break;
        }
    }
    if (event->key() == Qt::Key_Escape) {
        // Escape puts away the error message; it must not reach the window, which would close.
        ClearError();
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ControlModifier) {
        Complete();
        return;
    }
    // The character has to be in the text before the completion is worked out, which reads the
    // line up to the caret.
    QPlainTextEdit::keyPressEvent(event);
    if (event->text() == QStringLiteral(".")) {
        Complete();
    } else if (popup->isVisible() && FReport) {
        // Typing narrows the list; anything that leaves the word closes it.
        QTextCursor cursor = textCursor();
        const QString before = cursor.block().text().left(cursor.positionInBlock());
        const TCompletions completions = CompletionsAt(*FReport, before);
        // An empty word closes the list unless the text before the caret ends in a dot or is
        // blank. After "Memo." the list stays open; a space or a bracket after the word closes it.
        if (completions.Typed.isEmpty() && !before.endsWith(u'.') && !before.trimmed().isEmpty()) {
            popup->hide();
        } else {
            // The entries stay those that Complete gathered and are merely filtered by the longer
            // or shorter word. The first match is made current so that Enter can take it.
            FCompleter->setCompletionPrefix(completions.Typed);
            popup->setCurrentIndex(FCompleter->completionModel()->index(0, 0));
        }
    }
}

void TScriptEditor::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* cut = menu.addAction(Icon("scissors"), tr("Cut"), this, &QPlainTextEdit::cut);
    QAction* copy = menu.addAction(Icon("files"), tr("Copy"), this, &QPlainTextEdit::copy);
    QAction* paste = menu.addAction(Icon("clipboard"), tr("Paste"), this, &QPlainTextEdit::paste);
    // Cut and Copy need a selection, and Cut also a script that may be changed.
    const bool selected = textCursor().hasSelection();
    cut->setEnabled(selected && !isReadOnly());
    copy->setEnabled(selected);
    paste->setEnabled(canPaste());
    menu.exec(event->globalPos());
}

void TScriptEditor::dropEvent(QDropEvent* event)
{
    // A field or a snippet dragged in lands where the caret shows, and the editor takes the focus for more typing.
    QPlainTextEdit::dropEvent(event);
    setFocus();
}

int TScriptEditor::GutterWidth() const
{
    int digits = 1;
    for (int count = std::max(1, blockCount()); count >= 10; count /= 10)
        ++digits;
    return MarkWidth + fontMetrics().horizontalAdvance(u'9') * std::max(digits, 3) + 6;
}

void TScriptEditor::PaintGutter(QPaintEvent* event)
{
    QPainter painter(FGutter);
    painter.fillRect(event->rect(), QColor(240, 240, 240));
    painter.setRenderHint(QPainter::Antialiasing);
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int height = fontMetrics().height();
    const QSet<int> breakpoints = Breakpoints();
    // Starts at the first line in view and stops below the area to be painted, so the cost does
    // not grow with the length of the script.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int line = block.blockNumber() + 1;
        if (block.isVisible()) {
            painter.setPen(line == CaretLine() ? Qt::black : Qt::gray);
            painter.drawText(MarkWidth, top, FGutter->width() - MarkWidth - 4, height, Qt::AlignRight,
                             QString::number(line));
            // Centred on the line's height: with a font 18 high the mark of 10 starts 4 below the
            // line's top.
            const QRectF mark(3, top + (height - 10) / 2.0, 10, 10);
            if (breakpoints.contains(line)) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(196, 43, 28));
                painter.drawEllipse(mark);
            }
            // Painted after the breakpoint, so on a line with both the arrow lies over the dot.
            if (FPausedLine == line) {
                painter.setPen(QColor(80, 80, 0));
                painter.setBrush(QColor(255, 214, 0));
                painter.drawPolygon(QPolygonF{mark.topLeft(), {mark.right(), mark.center().y()}, mark.bottomLeft()});
            }
        }
        block = block.next();
        // The block has already moved on, so the height to add is that of the one before it, which
        // was just drawn.
        top += qRound(blockBoundingRect(block.previous()).height());
    }
}

int TScriptEditor::LineAt(int y) const
{
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF place = blockBoundingGeometry(block).translated(contentOffset());
        // The lines are walked downwards, so a place above the current one belongs to none of
        // them.
        if (y < place.top())
            return 0;
        if (y <= place.bottom())
            return block.blockNumber() + 1;
    }
    return 0;
}

void TScriptEditor::FollowMarks()
{
    // The list is built anew each time because setExtraSelections replaces all earlier marks.
    QList<QTextEdit::ExtraSelection> marks;
    const auto line = [&](int number, const QColor& colour) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(document()->findBlockByNumber(number - 1));
        mark.format.setBackground(colour);
        // Colours the line across the whole width of the editor, although the cursor selects
        // nothing.
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    };
    for (const int breakpoint : Breakpoints())
        line(breakpoint, QColor(250, 219, 216));
    if (FErrorAt) {
        line(FErrorAt->Line, QColor(253, 231, 233));
        QTextEdit::ExtraSelection word;
        // Relies on the caret standing at the error, where ShowError has put it.
        word.cursor = textCursor();
        word.cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        // On a bracket or another character that ends no word there may be nothing to underline,
        // so one character is taken instead.
        if (!word.cursor.hasSelection())
            word.cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
        word.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        word.format.setUnderlineColor(Qt::red);
        marks.append(word);
    }
    if (FPausedLine)
        line(*FPausedLine, QColor(255, 241, 150));
    setExtraSelections(marks);
    FGutter->update();
}

void TScriptEditor::PlaceError()
{
    // The label also counts as not visible while the editor itself is hidden; a later update or
    // resize then places it.
    if (!FErrorAt || !FError->isVisible())
        return;
    // Just below the place, and inside the editor however far it is scrolled.
    const QTextBlock block = document()->findBlockByNumber(FErrorAt->Line - 1);
    QTextCursor at(block);
    at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                    std::clamp(FErrorAt->Column - 1, 0, std::max(block.length() - 1, 0)));
    const QRect caret = cursorRect(at);
    // Moves the label left when it would stick out: in a viewport of 500 a label of 200 for a
    // caret at 450 goes to 300. A label wider than the viewport starts at 0.
    const int left = std::clamp(caret.left(), 0, std::max(0, viewport()->width() - FError->width()));
    FError->move(left, caret.bottom() + 2);
}

} // namespace harbane::reports
