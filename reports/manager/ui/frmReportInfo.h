#pragma once

#include "common/ui/forms/VXForm.h"

class QLineEdit;
class QPlainTextEdit;

namespace harbane::reports {

/// Asks for a report's name and description. Neither may stay empty.
class TFormReportInfo : public TVXForm
{
    Q_OBJECT

public:
    /// Mode 0 is for a new copy, mode 1 for the report's own name.
    TFormReportInfo(int editMode, const QString& name, const QString& description, QWidget* owner);

    QString ReportName() const;
    QString ReportDescription() const;

private:
    void Confirm();

    QLineEdit* FName;
    QPlainTextEdit* FDescription;
};

struct TReportDetails
{
    QString Name;
    QString Description;
};

/// Nothing when the user cancels.
std::optional<TReportDetails> PromptForReportDetails(int editMode, const QString& name, const QString& description,
                                                     QWidget* owner);

} // namespace harbane::reports
