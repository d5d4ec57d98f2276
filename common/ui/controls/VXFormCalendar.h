#pragma once

#include <QDate>
#include <QFrame>

class QLineEdit;
class QPushButton;

namespace harbane {

class TMonthGrid;

/// The calendar that drops down from a date picker. It closes, and deletes itself, when a day is chosen, on Escape or
/// Cancel, and on a click beside it.
class TFormCalendar : public QFrame
{
    Q_OBJECT

public:
    TFormCalendar(QDate date, QWidget* parent);

    QDate Date() const;

    /// Opens below `field`, or as near to that as the screen allows.
    void DropDownFrom(const QWidget& field);

signals:
    void DaySelected(QDate date);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPushButton* NewArrow(const QString& name, Qt::ArrowType direction, const QString& hint);
    void FillMenus(QPushButton* years, QPushButton* quickDates);
    void ShowDate(QDate date);
    void SetYear(int year);
    void StepMonths(int months);
    void Select(QDate date);

    TMonthGrid* FGrid;
    QPushButton* FMonth;
    QLineEdit* FYear;
};

} // namespace harbane
