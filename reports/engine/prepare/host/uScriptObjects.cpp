/*
 * Supplies the objects that a script reaches as Report, Engine and Outline, and the data sets that
 * Report hands out. Tables pair the description of each method with the function that runs it.
 * CallMethod answers calls from these tables and HostClasses lists their members, so a new table
 * entry appears in both. The objects hold references to the run, a cursor or a table and own none
 * of them, so they must not outlive these.
 */
#include "reports/engine/prepare/host/uScriptObjects.h"

namespace harbane::reports {

namespace {

using TArguments = std::span<const TValue>;
using enum TMemberKind;

// Free functions have no translation context of their own, so the messages here share this one.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ScriptObjects", text);
}

/// A member as the reference lists it, with what it does.
template <class TTarget>
struct TMethod
{
    TMemberInfo Info;
    // A plain function pointer, so a lambda in the tables cannot capture anything and gets all it
    // needs through the target.
    TValue (*Run)(TTarget& target, TArguments arguments);
};

template <class TTarget>
using TMethods = std::vector<TMethod<TTarget>>;

template <class TTarget>
std::optional<TValue> CallMethod(const TMethods<TTarget>& methods, TTarget& target, const TScriptName& name,
                                 TArguments arguments)
{
    // An unknown name gives no value, which leaves the error to the caller, while a known name
    // with the wrong number of arguments throws here.
    for (const auto& [info, run] : methods) {
        if (!name.Is(info.Name))
            continue;
        // Counts parameters by their colons: "Field: String; Row: Integer" takes two arguments.
        // Each parameter therefore needs a type of its own in the description. The functions index
        // their arguments without a check because this one has been made.
        if (std::ssize(arguments) != info.Parameters.count(u':'))
            throw EError(Tr("The arguments do not match \"%1\".").arg(info.Text()));
        return run(target, arguments);
    }
    return std::nullopt;
}

template <class TTarget>
TClassInfo ClassOf(const QString& name, const TMethods<TTarget>& methods)
{
    TClassInfo info{.Name = name};
    for (const auto& method : methods)
        info.Members.append(method.Info);
    return info;
}

/// An object that has nothing but its methods.
template <class TTarget>
class TMethodObject : public TScriptObject
{
public:
    TMethodObject(QString className, const TMethods<TTarget>& methods, TTarget& target)
        : FClassName(std::move(className)), FMethods(methods), FTarget(target)
    {
    }

    QString ClassName() const override { return FClassName; }
    std::optional<TValue> Call(const TScriptName& name, TArguments arguments) override
    {
        return CallMethod(FMethods, FTarget, name, arguments);
    }

private:
    QString FClassName;
    // Kept by reference, so the table must live longer than the object, as the constants below do.
    const TMethods<TTarget>& FMethods;
    TTarget& FTarget;
};

/// `Report.Variables['Name']`
class TVariablesObject : public TScriptObject
{
public:
    explicit TVariablesObject(TRunContext& run) : FRun(run) {}

    QString ClassName() const override { return "TVariables"; }
    std::optional<TValue> Item(const TValue& index) override
    {
        // Uses the same lookup as expressions, so system variables and those defined in the
        // template can be read here too.
        if (std::optional<TValue> value = FRun.Variable(index.ToText()))
            return value;
        throw EError(Tr("The variable \"%1\" does not exist.").arg(index.ToText()));
    }
    bool SetItem(const TValue& index, const TValue& value) override
    {
        // A name that does not exist yet is created, whereas reading such a name throws.
        FRun.SetVariable(index.ToText(), value);
        return true;
    }

private:
    TRunContext& FRun;
};

// Reads a row without moving the cursor. Rows are numbered from 1 within the cursor's own list,
// which holds row indexes of the data set: if the list is 4, 7, 9, row 2 reads index 7, while 0
// and 4 throw.
TValue ValueAt(TDataCursor& cursor, TArguments arguments)
{
    const int field = cursor.FieldIndex(arguments[0].ToText());
    const qint64 row = arguments[1].ToInteger();
    const std::span<const int> rows = cursor.Rows();
    // Compared as a 64-bit number, so that a huge row number is refused and not cut down to a
    // valid one.
    if (row < 1 || row > std::ssize(rows))
        throw EError(Tr("The data set \"%1\" has no row %2.").arg(cursor.DataSet().Name()).arg(row));
    return TValue::FromVariant(cursor.DataSet().Value(rows[row - 1], field));
}

// Value reads at the cursor's current position, whereas RowCount and ValueAt go by its list of
// rows.
const TMethods<TDataCursor> DataSetMethods{
    {{Function, "Name", "String"}, [](TDataCursor& cursor, TArguments) -> TValue { return cursor.DataSet().Name(); }},
    {{Function, "RowCount", "Integer"},
     [](TDataCursor& cursor, TArguments) -> TValue { return int(cursor.Rows().size()); }},
    {{Function, "Value", "Variant", "Field: String"},
     [](TDataCursor& cursor, TArguments arguments) {
         return TValue::FromVariant(cursor.Value(cursor.FieldIndex(arguments[0].ToText())));
     }},
    {{Function, "ValueAt", "Variant", "Field: String; Row: Integer"}, ValueAt},
};

// FindObject gives an empty value for an unknown name, so a script can test for an object. It also
// finds the built-in objects, because Global knows them.
const TMethods<TRunContext> ReportMethods{
    {{Function, "DataSet", "TDataSet", "Name: String"},
     [](TRunContext& run, TArguments arguments) {
         // Must be a reference to the run's own cursor, because the object made from it goes on
         // using it after this call.
         TDataCursor& cursor = run.Cursors.Named(arguments[0].ToText());
         return TValue(std::make_shared<TMethodObject<TDataCursor>>("TDataSet", DataSetMethods, cursor));
     }},
    {{Function, "FindObject", "TComponent", "Name: String"},
     [](TRunContext& run, TArguments arguments) { return run.Global(arguments[0].ToText()).value_or(TValue()); }},
};

// Presents the run's copy of the template as a component and adds the variables and the methods
// from the table.
class TReportObject : public TComponentObject
{
public:
    explicit TReportObject(TRunContext& run) : TComponentObject(run, run.Report), FRun(run) {}

    std::optional<TValue> Property(const TScriptName& name) override
    {
        // Checked before the component's properties, so this name leads to the variables of the
        // run.
        if (name.Is(u"Variables"))
            return TValue(std::make_shared<TVariablesObject>(FRun));
        return TComponentObject::Property(name);
    }
    std::optional<TValue> Call(const TScriptName& name, TArguments arguments) override
    {
        return CallMethod(ReportMethods, FRun, name, arguments);
    }

private:
    TRunContext& FRun;
};

// Checks both pointers although it returns only one, so that ShowBand can use Output after calling
// it.
TPageControl& PageOf(TRunContext& run)
{
    if (!run.Page || !run.Output)
        throw EError(Tr("This can be done only while a band is printed."));
    return *run.Page;
}

TValue ShowBand(TRunContext& run, TArguments arguments)
{
    const auto object = std::dynamic_pointer_cast<TComponentObject>(arguments[0].ToObject());
    auto* band = object ? dynamic_cast<TBand*>(&object->Component()) : nullptr;
    // Refuses everything that is not a band, including an object for another kind of component.
    if (!band || band->Vertical)
        throw EError(Tr("Only a horizontal band can be shown."));
    // Called only for its check; the page itself is not needed here.
    PageOf(run);
    run.Output->Show(*band);
    return {};
}

const TMethods<TRunContext> EngineMethods{
    {{Procedure, "NewPage"},
     [](TRunContext& run, TArguments) {
         PageOf(run).NewPage();
         return TValue();
     }},
    {{Procedure, "NewColumn"},
     [](TRunContext& run, TArguments) {
         PageOf(run).NewColumn();
         return TValue();
     }},
    {{Function, "FreeSpace", "Real"}, [](TRunContext& run, TArguments) -> TValue { return PageOf(run).FreeSpace(); }},
    {{Procedure, "ShowBand", {}, "Band: TComponent"}, ShowBand},
    {{Procedure, "Stop"},
     [](TRunContext& run, TArguments) {
         // Sets a flag and returns, so the script continues after the call. Unlike the other
         // methods of this table, it needs no page.
         run.Stopped = true;
         return TValue();
     }},
};

TValue AddOutlineEntry(TRunContext& run, TArguments arguments)
{
    const QString text = arguments[0].ToText();
    // Clamped before it is narrowed to int. With a depth limit of 20, level 50 becomes 20 and
    // level -3 becomes 0.
    const auto level = int(std::clamp<qint64>(arguments[1].ToInteger(), 0, run.Options.Limits.MaxDepth));
    // Accounted for before the entry is added, at 2 bytes for each character of the text.
    run.Interpreter().Retain(qint64(sizeof(TOutlineEntry)) + 2 * text.size());
    run.WaitingOutline.push_back({.Text = text, .Level = level});
    return {};
}

const TMethods<TRunContext> OutlineMethods{{{Procedure, "Add", {}, "Text: String; Level: Integer"}, AddOutlineEntry}};

} // namespace

TScriptObjectPtr MakeReportObject(TRunContext& run)
{
    return std::make_shared<TReportObject>(run);
}

TScriptObjectPtr MakeEngineObject(TRunContext& run)
{
    return std::make_shared<TMethodObject<TRunContext>>("TEngine", EngineMethods, run);
}

TScriptObjectPtr MakeOutlineObject(TRunContext& run)
{
    return std::make_shared<TMethodObject<TRunContext>>("TOutline", OutlineMethods, run);
}

// Describes the classes from the tables alone, so it needs no run.
QList<TClassInfo> HostClasses()
{
    TClassInfo report = ClassOf("TReport", ReportMethods);
    // Added by hand because Variables is answered by Property and has no entry in the method
    // table.
    report.Members.append({IndexProperty, "Variables", "Variant", "Name: String"});
    return {report, ClassOf("TEngine", EngineMethods), ClassOf("TOutline", OutlineMethods),
            ClassOf("TDataSet", DataSetMethods)};
}

} // namespace harbane::reports
