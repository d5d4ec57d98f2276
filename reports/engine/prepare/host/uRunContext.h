#pragma once

#include "reports/engine/pages/uTextMeasurer.h"
#include "reports/engine/prepare/host/uAggregates.h"
#include "reports/engine/prepare/host/uPageNumbers.h"
#include "reports/engine/prepare/uPrepare.h"
#include "reports/engine/script/uInterpreter.h"
#include "reports/engine/script/uTextTemplate.h"

#include <map>

namespace harbane::reports {

/// What the script's `Engine` can ask of the page being filled.
class TPageControl
{
public:
    virtual ~TPageControl() = default;

    virtual void NewPage() = 0;
    virtual void NewColumn() = 0;
    virtual qreal FreeSpace() const = 0;
};

/// Where the bands go that the rows call for: down a page, into a sub-report or across a band.
class TBandOutput
{
public:
    virtual ~TBandOutput() = default;

    virtual void Show(TBand& band) = 0;
    /// A header stays with what follows it, and can be repeated until `EndHeader`.
    virtual void ShowHeader(TBand& header) = 0;
    virtual void EndHeader() = 0;
};

/// The numbers of the row being printed.
struct TLineNumbers
{
    int InGroup = 0;
    int InReport = 0;
};

/// Everything that one pass over a template works with, and all that its script can reach.
class TRunContext : private TScriptHost
{
    Q_DECLARE_TR_FUNCTIONS(TRunContext)
    Q_DISABLE_COPY_MOVE(TRunContext)

public:
    /// Counts a level of bands within bands while it lives. Throws ELimitError.
    class TNesting
    {
        Q_DISABLE_COPY_MOVE(TNesting)

    public:
        explicit TNesting(TRunContext& run);
        ~TNesting() { --FRun.FDepth; }

    private:
        TRunContext& FRun;
    };

    /// Compiles the script. Throws EError.
    TRunContext(const TReportTemplate& report, const TDataSetList& dataSets, const TPrepareOptions& options,
                const TPageTotals& totals);

    const TPrepareOptions& Options;
    TReportTemplate Report; ///< a copy, for the script to change
    const TReportStructure Structure;
    TDataCursors Cursors;
    TAggregates Aggregates{*this};
    TTextMeasurer Measurer;
    TStylePool Styles;
    TPreparedPages Pages;

    TPageNumbers Numbers;
    TLineNumbers Line;
    QHash<const TBand*, int> RowsSoFar;
    std::optional<TValue> HighlightedValue;
    /// Set when an expression reads a number that is certain only once its text has been placed, or printed.
    bool ReadPageNumber = false;
    bool ReadCopyNumber = false;

    TPageControl* Page = nullptr;
    TBandOutput* Output = nullptr;
    std::vector<TOutlineEntry> WaitingOutline; ///< these will point at the next band
    bool Stopped = false;

    TInterpreter& Interpreter() { return FInterpreter; }
    const TScript& Script() const { return FScript; }

    // Each source is compiled once.
    const TExpression& Compiled(const QString& expression);
    const TTextTemplate& Compiled(const QString& text, const QString& delimiters);
    TValue Evaluate(const QString& expression) { return FInterpreter.Evaluate(Compiled(expression)); }

    TValue FieldValue(const QString& dataSet, const QString& field);
    /// What cannot be decoded is noted, and gives the empty picture.
    TPicture FieldPicture(const QString& dataSet, const QString& field);
    std::optional<TValue> Variable(const TScriptName& name) override;
    void SetVariable(const TScriptName& name, const TValue& value) override;

    /// Throws EError when the template has nothing of that name and class.
    template <class T>
    T& Named(const QString& name) const
    {
        auto* component = dynamic_cast<T*>(FComponents.value(name.toCaseFolded()));
        if (!component)
            throw EError(tr("The report has no suitable object named \"%1\".").arg(name));
        return *component;
    }
    std::optional<TValue> Global(const TScriptName& name) override;

    /// Calls the handler, unless its name is empty.
    void Fire(TComponent& sender, const QString& handler);

    /// Does work on behalf of a component. After a failure `Place` still names it.
    void Within(const TComponent& component, std::invocable auto work)
    {
        const TComponent* outer = std::exchange(FPlace, &component);
        work();
        FPlace = outer;
    }
    const TComponent* Place() const { return FPlace; }
    const std::vector<TReportError>& Notes() const { return FNotes; }

    /// Reports progress. Throws EScriptStopped when the caller cancels.
    void Poll() override;

private:
    TValue Field(const TFieldReference& field) override { return FieldValue(field.DataSet.Text, field.Field.Text); }
    TValue Aggregate(const TAggregateCall& call) override { return Aggregates.Evaluate(call); }
    std::optional<TValue> SystemVariable(QStringView key);
    void Note(const QString& message);

    const QDateTime FStart;
    const TScriptLimits FScriptLimits;
    const TScript FScript;
    TInterpreter FInterpreter;

    QHash<QString, TComponent*> FComponents;
    QHash<QString, TScriptObjectPtr> FScriptObjects;
    QHash<QString, QString> FDefinedVariables;
    QHash<QString, TValue> FSetVariables;
    std::unordered_map<QString, TExpression> FExpressions;
    std::map<QString, std::unordered_map<QString, TTextTemplate>> FTextsByDelimiters;
    QHash<const TComponent*, TPicture> FLastPictures;

    const TComponent* FPlace = nullptr;
    int FDepth = 0;
    std::vector<TReportError> FNotes;
};

} // namespace harbane::reports
