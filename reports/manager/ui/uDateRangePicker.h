#pragma once

#include "reports/manager/uDateRange.h"

#include <QGroupBox>

class QComboBox;
class QDateEdit;
class QLabel;
class QToolButton;

namespace harbane::reports {

/// Chooses the period of a report: a menu of named periods, and the boxes or dates that the chosen one needs.
/// Quarters and the fiscal year begin in the month that the user keeps in the fiscal settings file.
class TDateRangePicker : public QGroupBox
{
    Q_OBJECT

public:
    /// `now` is asked whenever a period is computed.
    explicit TDateRangePicker(std::function<QDateTime()> now, QWidget* parent = nullptr);

    TDateType DateType() const { return FDateType; }
    void SetDateType(TDateType type);
    const TDateRange& Range() const { return FRange; }
    QString Text() const;

signals:
    void DateChanged();

private:
    void Recompute();
    void ShowControls();
    void ShowInformation();
    void ChooseFiscalYear();
    TPeriodChoice Choice() const;

    std::function<QDateTime()> FNow;
    TDateType FDateType = TDateType::dtAllDates;
    TDateRange FRange;
    TFiscalYear FFiscal;
    QToolButton* FDateButton;
    QLabel* FPanel;
    QComboBox* FMonths;
    QComboBox* FQuarters;
    QComboBox* FYears;
    QLabel* FStartLabel;
    QLabel* FEndLabel;
    QDateEdit* FStart;
    QDateEdit* FEnd;
    QToolButton* FInfo;
    QToolButton* FChooseFiscal;
};

} // namespace harbane::reports
