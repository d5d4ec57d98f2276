#pragma once

#include "reports/engine/script/uScriptHost.h"

#include <QCoreApplication>

namespace harbane::reports {

/// What an expression reaches when no report runs: nothing but the built-in functions. A field, a variable or a
/// total is an EError that says so.
class TNoReport : public TScriptHost
{
    Q_DECLARE_TR_FUNCTIONS(TNoReport)

public:
    TValue Field(const TFieldReference& field) override
    {
        throw EError(tr("%1.\"%2\" has a value only while the report runs.").arg(field.DataSet.Text, field.Field.Text));
    }
    std::optional<TValue> Variable(const TScriptName& name) override
    {
        throw EError(tr("\"%1\" has a value only while the report runs.").arg(name.Text));
    }
    void SetVariable(const TScriptName& name, const TValue&) override { Variable(name); }
    std::optional<TValue> Global(const TScriptName& name) override { return Variable(name); }
    TValue Aggregate(const TAggregateCall&) override
    {
        throw EError(tr("Totals have a value only while the report runs."));
    }
};

} // namespace harbane::reports
