/*
 * Holds the property tables of a report and its parts, and the copying, lookup and naming for the
 * report itself. Each Kind() builds its table on the first call, in function-local statics, and
 * returns the same object from then on. Template files are read and written by walking these
 * tables, so a property's name here is also its name in the file.
 */
#include "reports/engine/template/uReportTemplate.h"

#include "common/text/VXStrings.h"
#include "reports/engine/script/uScript.h"
#include "reports/engine/template/uPropertyTable.h"
#include "reports/engine/template/uViews.h"

#include <QSet>

namespace harbane::reports {

using namespace table;

const TKind& TStyle::Kind() const
{
    static const TProperties own{Member("Name", &TStyle::Name)};
    static const TKind kind =
        DeclareItem<TStyle>("Style", {own, FontOf(&TStyle::Font), FrameOf(&TStyle::Frame), FillOf(&TStyle::Fill)});
    return kind;
}

const TKind& TReportVariable::Kind() const
{
    static const TProperties own{
        Member("Name", &TReportVariable::Name),
        Member("Expression", &TReportVariable::Expression).As(TPropertyType::Expression),
    };
    static const TKind kind = DeclareItem<TReportVariable>("Variable", {own});
    return kind;
}

const TKind& TVariableCategory::Kind() const
{
    static const TProperties own{
        Member("Name", &TVariableCategory::Name),
        Member("Variables", &TVariableCategory::Variables),
    };
    static const TKind kind = DeclareItem<TVariableCategory>("Category", {own});
    return kind;
}

const TKind& TDataSetUse::Kind() const
{
    static const TProperties own{Member("Name", &TDataSetUse::Name).As(DataSetName)};
    static const TKind kind = DeclareItem<TDataSetUse>("DataSet", {own});
    return kind;
}

TReportTemplate::TReportTemplate() : Language(ScriptLanguage), Script(EmptyScript)
{
    Name = QStringLiteral("Report");
    // This has to be the first insertion: CanHold takes a data page while there are no children
    // and refuses one afterwards.
    Insert(std::make_unique<TDataPage>()).Name = QStringLiteral("Data");
}

TReportTemplate::TReportTemplate(const TReportTemplate& other) : TReportTemplate()
{
    CopyProperties(other);
    // The pages are taken from a temporary clone, because `other` is const and keeps its own.
    AdoptChildren(*other.Clone());
}

TReportTemplate::TReportTemplate(TReportTemplate&& other) : TReportTemplate()
{
    CopyProperties(other);
    AdoptChildren(other);
}

TReportTemplate& TReportTemplate::operator=(TReportTemplate other)
{
    // The parameter is a separate object, so its children can be taken without touching the
    // source, even when a report is assigned to itself.
    CopyProperties(other);
    AdoptChildren(other);
    return *this;
}

const TStyle* TReportTemplate::FindStyle(QStringView name) const
{
    // The result points into Styles, so it must not be kept across a change of that vector.
    const auto found = std::ranges::find_if(Styles, [name](const TStyle& style) { return SameText(style.Name, name); });
    return found == Styles.end() ? nullptr : &*found;
}

TSubreportView* TReportTemplate::SubreportOf(const TReportPage& page) const
{
    // When several objects name the page, the first that Descendants() yields counts.
    for (TComponent* component : Descendants())
        if (auto* subreport = dynamic_cast<TSubreportView*>(component);
            subreport && SameText(subreport->Page, page.Name))
            return subreport;
    return nullptr;
}

bool TReportTemplate::IsFreeName(const QString& name) const
{
    return IsIdentifier(name) && !Find(name);
}

QString TReportTemplate::UniqueName(const QString& stem) const
{
    // The names are gathered once, so that each try costs a lookup and not a walk through the
    // tree. Case is folded on both sides: with "Memo1" and "MEMO2" in the report, the stem "Memo"
    // gives "Memo3"; with "Memo1" and "Memo3" it fills the gap with "Memo2".
    QSet<QString> taken;
    for (const TComponent* component : Descendants())
        taken.insert(component->Name.toCaseFolded());
    for (int number = 1;; ++number)
        if (QString name = stem + QString::number(number); !taken.contains(name.toCaseFolded()))
            return name;
}

bool TReportTemplate::CanHold(const TComponent& child) const
{
    // Comparing the two flags covers both cases: a report without children takes no page but a
    // data page, and one with children takes no data page.
    const bool isDataPage = dynamic_cast<const TDataPage*>(&child) != nullptr;
    return child.Kind().Family == TFamily::Page && isDataPage == Children().empty();
}

const TKind& TReportTemplate::Kind() const
{
    static const TProperties own{
        Member("Options.Name", &TReportTemplate::Options, &TReportOptions::Name),
        Member("Options.Author", &TReportTemplate::Options, &TReportOptions::Author),
        Member("Options.Description", &TReportTemplate::Options, &TReportOptions::Description).As(LongText),
        Member("Options.LastChange", &TReportTemplate::Options, &TReportOptions::LastChange),
        Member("DataSets", &TReportTemplate::DataSets),
        Member("Styles", &TReportTemplate::Styles),
        Member("Variables", &TReportTemplate::Variables),
        Member("Language", &TReportTemplate::Language),
        Member("Script", &TReportTemplate::Script).As(LongText),
    };
    static const TKind kind =
        Declare<TReportTemplate>("Report", tr("Report"), TFamily::Report, {own, HandlerProperties()});
    return kind;
}

} // namespace harbane::reports
