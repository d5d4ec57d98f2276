#pragma once

#include "reports/engine/template/uDialogPage.h"
#include "reports/writer/uDesignDocument.h"

namespace harbane::reports {

/// A size of label stock that the page settings offer, with the margins that suit a label printer.
struct TLabelSize
{
    QString Name;
    QSizeF Size; ///< in report units, as the printer feeds it
    qreal Margin = 0;
};

/// Badge, claim-ticket and name-tag sizes of the common label printers and sheets.
const std::vector<TLabelSize>& LabelSizes();
/// The page properties that give a page the label's size and margins.
QVariantMap PageValuesOf(const TLabelSize& label);

/// The dialog page's controls in the order in which the user tabs through them.
std::vector<TDialogControl*> TabOrderOf(const TDialogPage& page);
/// Numbers the controls from 0 in the order given, as one step; the others keep theirs after them.
void SetTabOrder(TDesignDocument& document, const std::vector<TDialogControl*>& order);

/// Makes the data sets of these names the ones that the report uses, as one step. Says whether that changed them.
bool SetReportDataSets(TDesignDocument& document, const QStringList& names);

/// Replaces the report's styles as one step. Throws EError, changing nothing, when a name is empty or used twice.
bool SetReportStyles(TDesignDocument& document, const std::vector<TStyle>& styles);

/// Adds a dialog page with a free name, as one step, and shows it.
TDialogPage& NewDialogPage(TDesignDocument& document);

/// The templates offered for a new report: the template files in the folder, by name.
QStringList TemplateFiles(const QString& folder);

} // namespace harbane::reports
