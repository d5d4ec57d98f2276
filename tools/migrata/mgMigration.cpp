#include "tools/migrata/mgMigration.h"

#include "checkin/people/ciIndividual.h"
#include "common/labels/ciLabelData.h"
#include "tools/migrata/mgAccessSource.h"

#include <QHash>
#include <QObject>

#include <algorithm>
#include <optional>

namespace harbane::migrata {
namespace {

constexpr qint64 ProgressStep = 250;

const QStringList& NeverCopied()
{
    static const QStringList columns{"CreatedBy", "CreatedDate", "ModifiedBy", "ModifiedDate", "REC_ID", "CONDITION"};
    return columns;
}

/// Rows of other tables point at these ids, so they are kept.
bool KeepsRecordIDs(const QString& target)
{
    return target == "ciactioncodes" || target == "cireference" || target == "cieventschedule";
}

struct TRename
{
    QString Target;
    QString SourceColumn; ///< empty: the target column is filled afterwards, not copied
    QString TargetColumn;
};

const QList<TRename>& Renames()
{
    static const QList<TRename> renames{
        {"ciactioncodes", "codeid", "code"},
        {"ciattributes", "", "typeid"},
        {"ciindividualevents", "hbindid", "hbpersonid"},
        {"ciindividuals", "hbindid", "hbpersonid"},
        {"ciindividuals", "hbfamid", "hbfamilyid"},
    };
    return renames;
}

/// The source column that fills a target column; empty when none does.
QString SourceColumnOf(const QString& target, const QString& targetColumn)
{
    for (const TRename& rename : Renames()) {
        if (rename.Target == target && rename.TargetColumn.compare(targetColumn, Qt::CaseInsensitive) == 0)
            return rename.SourceColumn;
    }
    return targetColumn;
}

bool IsNeverCopied(const QString& column, const QString& target)
{
    if (KeepsRecordIDs(target) && column.compare("rec_id", Qt::CaseInsensitive) == 0)
        return false;
    return NeverCopied().contains(column, Qt::CaseInsensitive);
}

std::optional<qsizetype> IndexOfColumn(const QList<TSourceColumn>& columns, const QString& name)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

QVariant TargetValue(const TSourceColumn& column, const QVariant& value)
{
    if (value.isNull())
        return value;
    switch (column.Kind) {
    case TSourceKind::Memo:
        return value.toString().trimmed();
    case TSourceKind::Boolean:
        return value.toBool() ? 1 : 0;
    case TSourceKind::Other:
        return {};
    default:
        return value;
    }
}

/// Which source column fills which target column.
struct TColumnPlan
{
    QStringList TargetColumns;
    QList<qsizetype> SourceIndexes;
};

TColumnPlan PlanColumns(TVXData& target, const QString& targetTable, const QList<TSourceColumn>& sourceColumns)
{
    TColumnPlan plan;
    const THBQuery shape = target.Query(QString("select * from %1 where 1 = 0").arg(targetTable));
    for (const TFieldDef& field : shape.Fields()) {
        if (IsNeverCopied(field.Name, targetTable))
            continue;
        const QString sourceName = SourceColumnOf(targetTable, field.Name);
        if (sourceName.isEmpty())
            continue;
        // A column that the source lacks takes the target's default.
        if (const auto index = IndexOfColumn(sourceColumns, sourceName)) {
            plan.TargetColumns.append(field.Name);
            plan.SourceIndexes.append(*index);
        }
    }
    return plan;
}

class TMigration
{
public:
    TMigration(const TSourceDatabase& source, TVXData& target, TMigrationObserver* observer)
        : FSource(source), FTarget(target), FObserver(observer)
    {
    }

    void Run()
    {
        CheckSource(FSource);
        TWriteTransaction transaction(FTarget);
        for (int index = 0; index < TableMap().size(); ++index) {
            const TTableMapping& table = TableMap()[index];
            Guarded(table.Target, 0, [&] {
                if (table.Source == "authorized")
                    RebuildAuthorizations(index);
                else
                    CopyTable(index);
            });
            if (FObserver)
                FObserver->TableDone(index);
        }
        // Once every table is in, so that the attributes find the reference items that they point at.
        Guarded("ciattributes", 0, [&] { FixUpAttributes(); });
        Guarded("cieventschedule", 0, [&] { FixUpEvents(); });
        Guarded("", 0, [&] { transaction.Commit(); });
    }

private:
    /// Gives an error the table and row that it came from.
    template <typename Work>
    void Guarded(const QString& table, qint64 row, Work work)
    {
        try {
            work();
        } catch (const EMigrationError&) {
            throw;
        } catch (const std::exception& error) {
            throw EMigrationError(table, row, QString::fromUtf8(error.what()));
        }
    }

    QString SourceNameOf(const QString& lowerName) const
    {
        for (const QString& name : FSource.TableNames()) {
            if (name.compare(lowerName, Qt::CaseInsensitive) == 0)
                return name;
        }
        return lowerName;
    }

    void Started(int index, qint64 rows)
    {
        if (FObserver)
            FObserver->TableStarted(index, rows);
    }

    void Copied(qint64 done, qint64 total)
    {
        if (FObserver && (done % ProgressStep == 0 || done == total))
            FObserver->RowsCopied(done);
    }

    void CopyTable(int index)
    {
        const TTableMapping& table = TableMap()[index];
        const QString sourceName = SourceNameOf(table.Source);
        const QList<TSourceColumn> columns = FSource.Columns(sourceName);
        const qint64 total = FSource.RowCount(sourceName);
        Started(index, total);

        FTarget.Execute(QString("delete from %1").arg(table.Target));
        if (table.Target == "cieventschedule")
            FTarget.Execute("delete from cieventrooms");

        const TColumnPlan plan = PlanColumns(FTarget, table.Target, columns);
        if (plan.TargetColumns.isEmpty())
            return;
        QStringList markers;
        for (const QString& column : plan.TargetColumns)
            markers.append(':' + column);
        const QString insert = QString("insert into %1 (%2) values (%3)")
                                   .arg(table.Target, plan.TargetColumns.join(','), markers.join(','));

        TParams params(plan.TargetColumns.size());
        for (qsizetype i = 0; i < plan.TargetColumns.size(); ++i)
            params[i].Name = plan.TargetColumns[i];

        qint64 row = 0;
        FSource.ReadRows(sourceName, [&](const QVariantList& values) {
            ++row;
            Guarded(table.Target, row, [&] {
                for (qsizetype i = 0; i < plan.SourceIndexes.size(); ++i) {
                    const qsizetype from = plan.SourceIndexes[i];
                    params[i].Value = TargetValue(columns[from], values[from]);
                }
                FTarget.Execute(insert, params);
            });
            Copied(row, total);
        });
    }

    void RebuildAuthorizations(int index)
    {
        const QString sourceName = SourceNameOf("authorized");
        const QList<TSourceColumn> columns = FSource.Columns(sourceName);
        const auto familyColumn = IndexOfColumn(columns, "hbfamilyid");
        const auto adultColumn = IndexOfColumn(columns, "hbpersonid");
        const auto authorizedColumn = IndexOfColumn(columns, "authorized");
        if (!familyColumn || !adultColumn || !authorizedColumn)
            throw EError(NotAVersion1DatabaseMessage());
        const qint64 total = FSource.RowCount(sourceName);
        Started(index, total);

        // Members who are neither head nor spouse, by family. People without a family are nobody's relatives.
        QHash<QString, QStringList> members;
        const THBQuery people =
            FTarget.Query("select ind_id, family_id from csind where family_id is not null and family_id <> '' "
                          "and (relat_cd is null or relat_cd not in (:head, :spouse)) order by family_id, ind_id",
                          {{"head", checkin::HeadRelationCode}, {"spouse", checkin::SpouseRelationCode}});
        for (const TRecord& person : people)
            members[person.FieldAsString("family_id")].append(person.FieldAsString("ind_id"));

        struct TPair
        {
            QString Adult;
            QString Person;
            bool Authorized;
        };
        QList<TPair> pairs;
        QHash<QString, qsizetype> places;
        const auto add = [&](const QString& adult, const QString& person, bool authorized) {
            const QString key = adult + '\n' + person;
            if (const auto found = places.constFind(key); found != places.constEnd()) {
                pairs[*found].Authorized = pairs[*found].Authorized && authorized;
                return;
            }
            places.insert(key, pairs.size());
            pairs.append({adult, person, authorized});
        };

        qint64 row = 0;
        FSource.ReadRows(sourceName, [&](const QVariantList& values) {
            ++row;
            const QString family = values[*familyColumn].toString().trimmed();
            const QString adult = values[*adultColumn].toString().trimmed();
            if (!family.isEmpty() && !adult.isEmpty()) {
                const bool authorized = values[*authorizedColumn].toInt() == 1;
                for (const QString& person : members.value(family))
                    add(adult, person, authorized);
            }
            Copied(row, total);
        });

        // A withdrawal in the target is what keeps the bulk routines from granting the pair again.
        const THBQuery withdrawn =
            FTarget.Query("select authpersonid, hbpersonid from ciauthorized where authorized = 0");
        for (const TRecord& pair : withdrawn)
            add(pair.FieldAsString("authpersonid"), pair.FieldAsString("hbpersonid"), false);

        FTarget.Execute("delete from ciauthorized");
        for (const TPair& pair : pairs) {
            FTarget.Execute("insert into ciauthorized (authpersonid, hbpersonid, authorized) "
                            "values (:adult, :person, :authorized)",
                            {{"adult", pair.Adult}, {"person", pair.Person}, {"authorized", pair.Authorized ? 1 : 0}});
        }
    }

    void FixUpAttributes()
    {
        FTarget.Execute("update ciattributes set typeid = "
                        "(select typeid from cireference where ciattributes.referenceid = cireference.rec_id)");
    }

    void FixUpEvents()
    {
        FTarget.Execute("update cieventschedule set usesignature = 0, usestaff = 0, mobileevent = 0, staffcount = 0");

        // An event that prints badges but names no template would print none.
        const QVariant badge = FTarget.QueryValue(
            "select reportid from csreportlist where categoryid = :category order by sortorder, reportid",
            {{"category", BadgeCategory}});
        if (!badge.isNull()) {
            FTarget.Execute("update cieventschedule set badgeid = :badge "
                            "where usebadge <> 0 and (badgeid is null or badgeid = 0)",
                            {{"badge", badge}});
        }
    }

    const TSourceDatabase& FSource;
    TVXData& FTarget;
    TMigrationObserver* FObserver;
};

} // namespace

const QList<TTableMapping>& TableMap()
{
    // The trailing blank of the check-out log's name does no harm in a statement.
    static const QList<TTableMapping> map{
        {"actioncodelookup", "ciactioncodelookup"},
        {"actioncodes", "ciactioncodes"},
        {"attributes", "ciattributes"},
        {"authorized", "ciauthorized"},
        {"checkin", "cicheckin"},
        {"checkinevents", "cicheckinevents"},
        {"checkoutlog", "cicheckoutlog "},
        {"checkoutlogevents", "cicheckoutlogevents"},
        {"eventschedule", "cieventschedule"},
        {"individualevents", "ciindividualevents"},
        {"individuals", "ciindividuals"},
        {"reference", "cireference"},
    };
    return map;
}

void CheckSource(const TSourceDatabase& source)
{
    const QStringList names = source.TableNames();
    for (const TTableMapping& table : TableMap()) {
        if (!names.contains(table.Source, Qt::CaseInsensitive))
            throw EError(NotAVersion1DatabaseMessage());
    }
}

bool TargetHasCheckInData(TVXData& target)
{
    return std::ranges::any_of(TableMap(), [&](const TTableMapping& table) {
        return target.Exists(QString("select 1 from %1").arg(table.Target.trimmed()));
    });
}

EMigrationError::EMigrationError(const QString& table, qint64 row, const QString& reason)
    : EError(row > 0 ? QObject::tr("Table %1, row %2: %3").arg(table.trimmed()).arg(row).arg(reason)
                     : (table.isEmpty() ? reason : QObject::tr("Table %1: %2").arg(table.trimmed(), reason))),
      FTable(table.trimmed()),
      FRow(row)
{
}

void MigrateTables(const TSourceDatabase& source, TVXData& target, TMigrationObserver* observer)
{
    TMigration(source, target, observer).Run();
}

} // namespace harbane::migrata
