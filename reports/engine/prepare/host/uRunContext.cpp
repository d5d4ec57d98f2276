/*
 * Holds the state of one pass and answers from it what the script interpreter asks for: variables,
 * objects, fields and aggregates. The constructor compiles the script and indexes components and
 * variables under case-folded names. Compiled expressions, texts and component objects are added
 * when first needed and then reused. What the script makes the run store is reported to the
 * interpreter through Retain.
 */
#include "reports/engine/prepare/host/uRunContext.h"

#include "common/system/VXClock.h"
#include "reports/engine/prepare/host/uScriptObjects.h"
#include "reports/engine/prepare/uReportScript.h"

namespace harbane::reports {

TRunContext::TNesting::TNesting(TRunContext& run) : FRun(run)
{
    // Throws before counting, because the destructor does not run for an object whose constructor
    // threw. With a limit of 3, three levels fit and the fourth throws.
    if (run.FDepth >= run.Options.Limits.MaxDepth)
        throw ELimitError(tr("Child bands, groups and sub-reports are nested deeper than the limit of %1.")
                              .arg(run.Options.Limits.MaxDepth));
    ++run.FDepth;
}

// Structure and script are built from the member Report, not from the parameter, so they refer to
// the copy that the script changes. The interpreter keeps to the declared order too: it is built
// after the script and the limits it is given.
TRunContext::TRunContext(const TReportTemplate& report, const TDataSetList& dataSets, const TPrepareOptions& options,
                         const TPageTotals& totals)
    : Options(options),
      Report(report),
      Structure(Report),
      Cursors(dataSets),
      Numbers(totals),
      FStart(Now()),
      FScriptLimits(ScriptLimitsOf(options.Limits)),
      FScript(CompileScript(Report, options.Limits)),
      FInterpreter(*this, FScript, FScriptLimits)
{
    FInterpreter.SetDebugger(options.Debugger);
    // When names differ only in case, the later entry replaces the earlier one; the same holds for
    // variables.
    for (TComponent* component : Report.Descendants())
        FComponents.insert(component->Name.toCaseFolded(), component);
    for (const TVariableCategory& category : Report.Variables)
        for (const TReportVariable& variable : category.Variables)
            FDefinedVariables.insert(variable.Name.toCaseFolded(), variable.Expression);

    // Global looks in this table first, so these three names win over components called the same.
    FScriptObjects.insert("report", MakeReportObject(*this));
    FScriptObjects.insert("engine", MakeEngineObject(*this));
    FScriptObjects.insert("outline", MakeOutlineObject(*this));
}

const TExpression& TRunContext::Compiled(const QString& expression)
{
    // The returned reference stays valid while others are added, because an unordered_map does not
    // move its elements. That matters when evaluating one expression compiles another, as a
    // defined variable does.
    if (const auto known = FExpressions.find(expression); known != FExpressions.end())
        return known->second;
    FInterpreter.Retain(expression.size() * qsizetype(sizeof(QChar)));
    // The right side runs first, so a source that fails to compile leaves no empty entry behind.
    return FExpressions[expression] = TExpression::Compile(expression, FScriptLimits);
}

const TTextTemplate& TRunContext::Compiled(const QString& text, const QString& delimiters)
{
    // The same text can mean different things under other delimiters, hence a table for each pair.
    auto& texts = FTextsByDelimiters[delimiters];
    if (const auto known = texts.find(text); known != texts.end())
        return known->second;
    FInterpreter.Retain(text.size() * qsizetype(sizeof(QChar)));
    return texts[text] = TTextTemplate::Compile(text, delimiters, FScriptLimits);
}

TValue TRunContext::FieldValue(const QString& dataSet, const QString& field)
{
    const TDataCursor& cursor = Cursors.Named(dataSet);
    return TValue::FromVariant(cursor.Value(cursor.FieldIndex(field)));
}

TPicture TRunContext::FieldPicture(const QString& dataSet, const QString& field)
{
    const TValue value = FieldValue(dataSet, field);
    // A photo that a text field stands in for would otherwise vanish without a word.
    if (value.Kind() != TValueKind::Binary && !value.ToText().isEmpty()) {
        Note(tr("The picture in the field \"%1\" is left blank. The field holds no picture.").arg(field));
        return {};
    }
    const QByteArray bytes = value.ToBinary();
    // Each component keeps its own last picture. A failed decoding leaves it in place, so a bad
    // row between two equal logos does not cause the logo to be decoded again.
    TPicture& last = FLastPictures[FPlace];
    try {
        // A logo is the same on every page.
        if (bytes != last.Bytes())
            last = TPicture::FromBytes(bytes, Options.Limits);
        return last;
    } catch (const EError& error) {
        Note(tr("The picture in the field \"%1\" is left blank. %2").arg(field, error.Message()));
        return {};
    }
}

std::optional<TValue> TRunContext::SystemVariable(QStringView key)
{
    if (key == u"page" || key == u"page#") {
        ReadPageNumber = true;
        return key == u"page" ? Numbers.Page() : Numbers.PageOfReport();
    }
    if (key == u"copyname#") {
        // The answer is 1 for now; the flag tells that the text depends on the copy.
        ReadCopyNumber = true;
        return 1;
    }
    if (key == u"totalpages")
        return Numbers.TotalPages();
    if (key == u"totalpages#")
        return Numbers.TotalPagesOfReport();
    if (key == u"line")
        return Line.InGroup;
    if (key == u"line#")
        return Line.InReport;
    // Date and time both come from the start of the pass, so they stay the same on its first and
    // last page.
    if (key == u"date")
        return FStart.date().startOfDay();
    // Each time gets the same fixed date, so that times compare by the time of day alone.
    if (key == u"time")
        return QDateTime(QDate(1899, 12, 30), FStart.time());
    // With no highlighted value this finds nothing, and Variable goes on to look for an ordinary
    // variable of that name.
    return key == u"value" ? HighlightedValue : std::nullopt;
}

std::optional<TValue> TRunContext::Variable(const TScriptName& name)
{
    // System names come first, so a script that sets one of them still reads the system's value. A
    // value set by the script hides the definition in the template; until then the definition is
    // evaluated anew at each read, and so follows the current row.
    if (std::optional<TValue> value = SystemVariable(name.Key))
        return value;
    if (const auto set = FSetVariables.constFind(name.Key); set != FSetVariables.cend())
        return *set;
    if (const auto defined = FDefinedVariables.constFind(name.Key); defined != FDefinedVariables.cend())
        return Evaluate(*defined);
    return std::nullopt;
}

void TRunContext::SetVariable(const TScriptName& name, const TValue& value)
{
    // Asked before the next line, which creates the entry. A new name of 5 characters costs 10
    // bytes plus the size of a TValue; an existing one costs only the change in its text.
    const qint64 forNewEntry = FSetVariables.contains(name.Key) ? 0 : qint64(sizeof(TValue)) + 2 * name.Key.size();
    TValue& stored = FSetVariables[name.Key];
    FInterpreter.Retain(forNewEntry + value.TextBytes() - stored.TextBytes());
    stored = value;
}

std::optional<TValue> TRunContext::Global(const TScriptName& name)
{
    if (const auto known = FScriptObjects.constFind(name.Key); known != FScriptObjects.cend())
        return *known;
    // The object is made at the first request and kept, so later requests get the same one.
    if (TComponent* component = FComponents.value(name.Key))
        return FScriptObjects[name.Key] = std::make_shared<TComponentObject>(*this, *component);
    return std::nullopt;
}

void TRunContext::Fire(TComponent& sender, const QString& handler)
{
    if (handler.isEmpty())
        return;
    const std::array arguments{Global(sender.Name).value_or(TValue())};
    // A copy, because the handler may well replace itself.
    FInterpreter.Call(QString(handler), arguments);
}

void TRunContext::Note(const QString& message)
{
    const TReportError note{.Message = message, .ObjectName = FPlace ? FPlace->Name : QString()};
    // A problem that repeats on 500 rows of one component is noted once.
    if (std::ranges::find(FNotes, note) == FNotes.end())
        FNotes.push_back(note);
}

void TRunContext::Poll()
{
    // Without a callback the run is never cancelled here.
    if (Options.Progress && !Options.Progress(Pages.PageCount()))
        throw EScriptStopped();
}

} // namespace harbane::reports
