/*
 * Edits a two-level list of categories and their variables, addressed by pairs of indexes. The
 * list keeps one form: at most one category without a name, at the front and never empty. The
 * constructor and SetLines() restore that form through Normalize(), and the other changes keep it
 * themselves. Places are plain indexes that are not checked against the list, so one held across
 * Delete(), SetLines() or Load() may point elsewhere or past the end.
 */
#include "reports/writer/editors/uVariableList.h"

namespace harbane::reports {

namespace {

/// The stem and the lowest number from 1 that `isFree` accepts.
QString FreeName(const QString& stem, const std::function<bool(const QString&)>& isFree)
{
    // Ends because the list is finite: with 1 and 2 taken, the third round returns the stem with
    // 3.
    for (int number = 1;; ++number)
        if (const QString name = stem + QString::number(number); isFree(name))
            return name;
}

} // namespace

TVariableList::TVariableList(TVariables variables) : FVariables(std::move(variables))
{
    Normalize();
}

// Takes the list apart and rebuilds it, keeping the order of the named categories and of the
// variables within the merged one: A, unnamed, B, unnamed becomes unnamed, A, B.
void TVariableList::Normalize()
{
    TVariableCategory loose;
    TVariables named;
    for (TVariableCategory& category : FVariables) {
        if (category.Name.isEmpty())
            std::ranges::move(category.Variables, std::back_inserter(loose.Variables));
        else
            named.push_back(std::move(category));
    }
    // An unnamed category without variables is dropped here, which lets IsEmpty() look at the
    // categories alone.
    if (!loose.Variables.empty())
        named.insert(named.begin(), std::move(loose));
    FVariables = std::move(named);
}

bool TVariableList::IsEmpty() const
{
    return FVariables.empty();
}

// A blank name counts as taken, and letter case makes no difference.
bool TVariableList::IsFreeCategory(const QString& name) const
{
    return !name.trimmed().isEmpty() && std::ranges::none_of(FVariables, [&name](const TVariableCategory& category) {
        return category.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Variable names are unique over the whole list, not just within their category, so every category
// is searched.
bool TVariableList::IsFreeVariable(const QString& name) const
{
    if (name.trimmed().isEmpty())
        return false;
    for (const TVariableCategory& category : FVariables)
        for (const TReportVariable& variable : category.Variables)
            if (variable.Name.compare(name, Qt::CaseInsensitive) == 0)
                return false;
    return true;
}

// The new category goes to the end, so as the third one it is returned as {2, -1}.
TVariableList::TPlace TVariableList::NewCategory()
{
    TVariableCategory category;
    category.Name =
        FreeName(QStringLiteral("New Category"), [this](const QString& name) { return IsFreeCategory(name); });
    FVariables.push_back(std::move(category));
    return {int(FVariables.size()) - 1, -1};
}

std::optional<TVariableList::TPlace> TVariableList::NewVariable(TPlace selected)
{
    if (FVariables.empty())
        return std::nullopt;
    // With the root selected the last category takes the variable, which may be the unnamed one if
    // there is no other.
    const int category = selected.IsRoot() ? int(FVariables.size()) - 1 : selected.Category;
    TReportVariable variable;
    variable.Name =
        FreeName(QStringLiteral("New Variable"), [this](const QString& name) { return IsFreeVariable(name); });
    auto& variables = FVariables[size_t(category)].Variables;
    variables.push_back(std::move(variable));
    return TPlace{category, int(variables.size()) - 1};
}

// The place must exist in the list; only the root and the unnamed category are turned away.
bool TVariableList::Rename(TPlace place, const QString& name)
{
    if (place.IsRoot() || name.trimmed().isEmpty())
        return false;
    auto& category = FVariables[size_t(place.Category)];
    // The variables of no category have no node to rename.
    if (place.IsCategory() && category.Name.isEmpty())
        return false;
    // A reference, so that the assignment below writes into the list for either kind of place.
    QString& own = place.IsCategory() ? category.Name : category.Variables[size_t(place.Variable)].Name;
    // Its own name in other letters is no clash.
    const bool free = own.compare(name, Qt::CaseInsensitive) == 0
                      || (place.IsCategory() ? IsFreeCategory(name) : IsFreeVariable(name));
    if (free)
        own = name;
    return free;
}

// After a variable its category is selected, after a category the root.
TVariableList::TPlace TVariableList::Delete(TPlace place)
{
    if (place.IsRoot())
        return place;
    if (place.IsCategory()) {
        FVariables.erase(FVariables.begin() + place.Category);
        return {};
    }
    auto& variables = FVariables[size_t(place.Category)].Variables;
    variables.erase(variables.begin() + place.Variable);
    // The unnamed category may not stay behind empty, and it has no node to select, so the root is
    // returned.
    if (variables.empty() && FVariables[size_t(place.Category)].Name.isEmpty()) {
        FVariables.erase(FVariables.begin() + place.Category);
        return {};
    }
    return {place.Category, -1};
}

// Empty for the root and also for the unnamed category.
QString TVariableList::Name(TPlace place) const
{
    if (place.IsRoot())
        return {};
    const auto& category = FVariables[size_t(place.Category)];
    return place.IsCategory() ? category.Name : category.Variables[size_t(place.Variable)].Name;
}

QString TVariableList::Value(TPlace place) const
{
    return place.IsVariable() ? FVariables[size_t(place.Category)].Variables[size_t(place.Variable)].Expression
                              : QString();
}

void TVariableList::SetValue(TPlace place, const QString& value)
{
    if (place.IsVariable())
        FVariables[size_t(place.Category)].Variables[size_t(place.Variable)].Expression = value;
}

// Variables of the unnamed category come out first with no heading above them: x in no category
// and y in A give " x", "A", " y". SetLines() reads the same form back.
QStringList TVariableList::Lines() const
{
    QStringList lines;
    for (const TVariableCategory& category : FVariables) {
        if (!category.Name.isEmpty())
            lines.append(category.Name);
        for (const TReportVariable& variable : category.Variables)
            lines.append(u' ' + variable.Name);
    }
    return lines;
}

void TVariableList::SetLines(const QStringList& lines)
{
    // Collected over all categories before the list is replaced, so a variable keeps its value
    // when its line moves to another category. Keys are in lower case because names match
    // regardless of case.
    QHash<QString, QString> values;
    for (const TVariableCategory& category : FVariables)
        for (const TReportVariable& variable : category.Variables)
            values.insert(variable.Name.toLower(), variable.Expression);

    // Starts with one unnamed category, so that replaced.back() exists for variables that stand
    // above the first heading.
    TVariables replaced(1);
    QSet<QString> taken;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        if (!line.startsWith(u' ')) {
            const auto existing = std::ranges::find_if(replaced, [&line](const TVariableCategory& category) {
                return category.Name.compare(line, Qt::CaseInsensitive) == 0;
            });
            if (existing == replaced.end()) {
                replaced.emplace_back().Name = line;
            } else {
                // Later variables of a repeated category join the first one of that name.
                TVariableCategory moved = std::move(*existing);
                // The category goes to the back because variable lines are added to
                // replaced.back(). Its place is thus that of its last mention: A, B, A ends up as
                // B, A.
                replaced.erase(existing);
                replaced.push_back(std::move(moved));
            }
            continue;
        }
        const QString name = line.mid(1);
        // Checked across all categories: the first line with the name decides where the variable
        // goes.
        if (taken.contains(name.toLower()))
            continue;
        taken.insert(name.toLower());
        TReportVariable variable;
        variable.Name = name;
        // Empty for a name that the old list did not have, so a variable renamed in the lines
        // loses its value.
        variable.Expression = values.value(name.toLower());
        replaced.back().Variables.push_back(std::move(variable));
    }
    FVariables = std::move(replaced);
    // Removes the unnamed category from the start again if no variable went into it.
    Normalize();
}

void TVariableList::Load(const QString& fileName)
{
    // Read and normalized in a list of its own, so that an exception leaves this one untouched.
    TVariableList loaded(LoadVariables(fileName));
    FVariables = std::move(loaded.FVariables);
}

void TVariableList::Save(const QString& fileName) const
{
    SaveVariables(FVariables, fileName);
}

} // namespace harbane::reports
