#pragma once

#include "reports/engine/template/uReportTemplate.h"

namespace harbane::reports {

/// The report's variables as the variable editor changes them, before OK gives them back. Variables of no category
/// come first, in a category without a name that the tree does not show.
class TVariableList
{
    Q_DECLARE_TR_FUNCTIONS(TVariableList)

public:
    /// A category, or a variable in it. The list's order is the tree's.
    struct TPlace
    {
        int Category = -1; ///< -1 for the root
        int Variable = -1; ///< -1 for the category itself

        bool IsRoot() const { return Category < 0; }
        bool IsCategory() const { return Category >= 0 && Variable < 0; }
        bool IsVariable() const { return Variable >= 0; }
        bool operator==(const TPlace&) const = default;
    };

    explicit TVariableList(TVariables variables = {});

    const TVariables& Variables() const { return FVariables; }
    /// Neither a category nor a variable.
    bool IsEmpty() const;

    /// "New Category1", or the next number that is free.
    TPlace NewCategory();
    /// "New Variable1" or the next free number, with an empty value, in the category selected or that of the variable
    /// selected, else in the last one. Nothing happens in an empty list.
    std::optional<TPlace> NewVariable(TPlace selected);
    /// False for an empty name or one that is taken: categories are named apart from variables, so a category may
    /// share a variable's name.
    bool Rename(TPlace place, const QString& name);
    /// A category goes with its variables. Returns the place to select then.
    TPlace Delete(TPlace place);

    QString Name(TPlace place) const;
    /// The expression of a variable; empty for the root and a category.
    QString Value(TPlace place) const;
    void SetValue(TPlace place, const QString& value);

    /// One line for each category and, below it and indented by one blank, one for each variable.
    QStringList Lines() const;
    /// Replaces the list with the lines: an indented line is a variable, any other a category, and blank lines are
    /// left out. Variables keep their values by name; a name that comes again is taken once.
    void SetLines(const QStringList& lines);

    /// Reads a variables file in place of the list. Throws what reading the file throws, leaving the list as it was.
    void Load(const QString& fileName);
    void Save(const QString& fileName) const;

private:
    bool IsFreeCategory(const QString& name) const;
    bool IsFreeVariable(const QString& name) const;
    /// Categories without a name are merged into one, which comes first.
    void Normalize();

    TVariables FVariables;
};

} // namespace harbane::reports
