/*
 * The lists from which a user picks parts of an expression are built here as groups of items, each
 * with a caption, the text to insert and a hint. Fields come from the report's data sets matched
 * with the attached ones, variables from the system and the report, functions from the script
 * language's tables. Each call builds its groups afresh and keeps no state.
 */
#include "reports/writer/editors/uExpressionSources.h"

#include "reports/engine/prepare/uReportScript.h"
#include "reports/engine/script/uBuiltIns.h"
#include "reports/writer/editors/uMemoFields.h"

namespace harbane::reports {

std::vector<TExpressionSourceGroup> FieldSources(
    const TReportTemplate& report, const TDataSetList& attached,
    const std::function<QString(const QString& dataSet, const QString& field)>& caption)
{
    std::vector<TExpressionSourceGroup> groups;
    for (const TDataSetUse& use : report.DataSets) {
        // The reference is good only until the next emplace_back, which may move the groups; each
        // group is therefore filled before another is added.
        TExpressionSourceGroup& group = groups.emplace_back(TExpressionSourceGroup{use.Name, {}});
        const TReportDataSet* dataSet = attached.Find(use.Name);
        // The group was added already, so a data set that is not attached still appears, by name
        // and without items.
        if (!dataSet)
            continue;
        for (const TReportField& field : dataSet->Fields()) {
            const QString own = caption ? caption(use.Name, field.Name) : QString();
            // The caption may be the church's word, but the inserted text always uses the real
            // names: field Allergy of Kids gives <Kids."Allergy">. The real name is also the hint,
            // so a renamed field can still be recognised.
            group.Items.push_back({own.isEmpty() ? field.Name : own,
                                   QStringLiteral("<%1.\"%2\">").arg(use.Name, field.Name), field.Name});
        }
    }
    return groups;
}

std::vector<TExpressionSourceGroup> VariableSources(const TReportTemplate& report)
{
    std::vector<TExpressionSourceGroup> groups;
    TExpressionSourceGroup& system = groups.emplace_back(
        TExpressionSourceGroup{QCoreApplication::translate("TExpressionSource", "System Variables"), {}});
    // This loop must finish before the report's categories are added, as their emplace_back may
    // invalidate `system`.
    for (const QString& name : SystemVariables())
        system.Items.push_back({name, u'<' + name + u'>', {}});
    for (const TVariableCategory& category : report.Variables) {
        // A category without a name gets a general heading, so that its variables do not stand
        // under an empty one.
        TExpressionSourceGroup& group = groups.emplace_back(TExpressionSourceGroup{
            category.Name.isEmpty() ? QCoreApplication::translate("TExpressionSource", "Variables") : category.Name,
            {}});
        for (const TReportVariable& variable : category.Variables)
            group.Items.push_back({variable.Name, u'<' + variable.Name + u'>', variable.Expression});
    }
    return groups;
}

std::vector<TExpressionSourceGroup> FunctionSources()
{
    std::vector<TExpressionSourceGroup> groups;
    for (const TBuiltInCategory& category : BuiltInCategories()) {
        TExpressionSourceGroup& group = groups.emplace_back(TExpressionSourceGroup{category.Name, {}});
        // Just the opening parenthesis is inserted, leaving the arguments to the user; the hint
        // puts the signature above the description.
        for (const TBuiltIn& function : category.Functions)
            group.Items.push_back({function.Name, function.Name + u'(',
                                   function.Signature + u'\n' + QString::fromUtf8(function.Description)});
    }
    TExpressionSourceGroup& aggregates =
        groups.emplace_back(TExpressionSourceGroup{QCoreApplication::translate("TExpressionSource", "Aggregates"), {}});
    for (const QString& name : AggregateNames())
        aggregates.Items.push_back({name, name + u'(', {}});
    return groups;
}

} // namespace harbane::reports
