#pragma once

#include "common/text/VXDateEntry.h"

#include <QLineEdit>

namespace harbane {

/// A masked field for one date, with a pop-up calendar. F2 empties it, F3 enters today, F4 opens the calendar, and
/// Up and Down (or the numeric pad's plus and minus) step by a day. Leaving it completes what was typed.
class TVXSingleDatePicker : public QLineEdit
{
    Q_OBJECT

public:
    explicit TVXSingleDatePicker(QWidget* parent = nullptr);

    /// "MM", "DD" and "YYYY" in any order, with "/" between them. The date that is shown stays.
    void SetDateFormat(const QString& format);

    /// Invalid when the text names no day.
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value);

    /// Keeps its blanks: an empty picker gives eight, and a date without a year begins with four.
    QString AsYYYYMMDD() const { return Entry().AsYYYYMMDD(); }
    /// Takes YYYYMMDD, MMDD and the empty text, and ignores any other length.
    void SetAsYYYYMMDD(const QString& value);
    QString GetDateStr() const { return AsYYYYMMDD().trimmed(); }
    /// The completed text; empty when it cannot be read or has no year.
    QString AsString() const;

    /// Keeps the user in the field until it holds a date.
    void SetDateRequired(bool required) { FDateRequired = required; }
    /// Lets a month and day count as a date.
    void SetOptionalYear(bool optional) { FOptionalYear = optional; }
    bool HasValidDate() const;
    /// Tells the user that `typed` is no date.
    void ShowDateError(const QString& typed);

    void ShowCalendar();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TDateEntry Entry() const { return TDateEntry(displayText(), FDateFormat); }
    void Show(const TDateEntry& entry);
    /// Shows what the user has chosen, and so marks the field modified.
    void Enter(const TDateEntry& entry);
    void EnterDate(QDate date) { Enter(TDateEntry::FromDate(date, FDateFormat)); }
    void StepDays(int days);
    void Complete();
    void RefuseToLeave(const QString& typed);
    void UpdateButton();

    QAction* FButton;
    QString FDateFormat = TDateEntry::MonthFirst;
    bool FDateRequired = false;
    bool FOptionalYear = false;
    bool FEntered = false;
};

} // namespace harbane
