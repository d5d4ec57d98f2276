#pragma once

#include "reports/engine/script/uScriptErrors.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QTextCursor>

#include <optional>

class QCompleter;
class QLabel;
class QStandardItemModel;

namespace harbane::reports {

class TReportTemplate;

/// The editor of a report's script: its words coloured, a gutter with line numbers, breakpoints and the line where
/// the debugger waits, completion of the report's objects and their members, and a compile or run error shown at
/// its place. It keeps its own undo list, apart from the design's.
class TScriptEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TScriptEditor(QWidget* parent = nullptr);

    /// Whose objects completion offers; it must outlive the editor, or be replaced first.
    void SetReport(const TReportTemplate* report) { FReport = report; }
    /// Replaces the text and forgets the undo list, as for another report.
    void Load(const QString& script);

    /// Breakpoints stay with their lines when lines are added or removed above them.
    void ToggleBreakpoint(int line);
    QSet<int> Breakpoints() const;
    /// Marks the line and scrolls to it; none clears the mark.
    void SetPausedLine(std::optional<int> line);
    /// Puts the caret at the place and shows the reason beside it, until the text changes.
    void ShowError(TSourcePosition position, const QString& reason);
    void ClearError();
    /// The message that is shown at the error's place, or empty.
    QString ErrorShown() const;

    /// Counted from 1.
    int CaretLine() const;
    int CaretColumn() const;

    /// Offers what may follow the text before the caret.
    void Complete();

signals:
    /// The gutter was clicked beside that line.
    void BreakpointClicked(int line);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class TGutter;
    class THighlighter;

    int GutterWidth() const;
    void PaintGutter(QPaintEvent* event);
    int LineAt(int y) const;
    void FollowMarks();
    void PlaceError();
    void InsertCompletion(const QModelIndex& index);

    TGutter* FGutter;
    QCompleter* FCompleter;
    QStandardItemModel* FCompletions;
    QLabel* FError;
    const TReportTemplate* FReport = nullptr;
    std::vector<QTextCursor> FBreakpoints; ///< each at the start of its line, so that it moves with the line
    std::optional<int> FPausedLine;
    std::optional<TSourcePosition> FErrorAt;
    QString FTyped;
};

} // namespace harbane::reports
