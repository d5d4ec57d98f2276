#pragma once

#include "reports/engine/data/uReportDataSet.h"
#include "reports/engine/template/uReportTemplate.h"

namespace harbane::reports {

/// The pages of what an expression can be built from.
enum class TExpressionPage { Fields, Variables, Functions };

/// Which pages an expression editor offers, and what it says: "Insert Data Fields" offers the fields alone.
struct TExpressionEditorSetup
{
    QString Caption;
    QString Label;
    std::array<bool, 3> Pages{true, true, true};
};

/// One thing that a double click or a drag puts into the expression.
struct TExpressionSource
{
    QString Caption;
    QString Insert; ///< `<Kids."Allergy">`, `<Page#>`, `IIF(`
    QString Hint;
};

struct TExpressionSourceGroup
{
    QString Caption;
    std::vector<TExpressionSource> Items;
};

/// The fields of the report's data sets, as the attached data sets name them. A data set that is not attached shows no
/// fields; `caption` gives a field the church's own word for it, or an empty text.
std::vector<TExpressionSourceGroup> FieldSources(
    const TReportTemplate& report, const TDataSetList& attached,
    const std::function<QString(const QString& dataSet, const QString& field)>& caption = {});
/// The system variables, then the report's own by category.
std::vector<TExpressionSourceGroup> VariableSources(const TReportTemplate& report);
/// The language's functions by category, with their descriptions, and the aggregates.
std::vector<TExpressionSourceGroup> FunctionSources();

} // namespace harbane::reports
