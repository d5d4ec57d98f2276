/*
 * Builds a complete database from the scripts compiled into the program, as a local file or on a
 * server. MakeDatabase packs the steps into one function, in the order schema, administrator,
 * sample, and hands it to the maker for the kind of target. Each maker refuses an existing target
 * before it creates anything, and removes its own unfinished work when a step throws.
 */
#include "database/NewDatabase.h"

#include "common/data/VXData.h"
#include "common/text/VXIdentifiers.h"
#include "database/Administrator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

namespace harbane {
namespace {

using TFiller = std::function<void(TVXData&)>;

QString CompiledInScript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(QObject::tr("The script %1 is missing from the program.").arg(path));
    return QString::fromUtf8(file.readAll());
}

[[noreturn]] void Refuse(const QString& target)
{
    throw EError(QObject::tr("%1 exists already, and was left as it is.").arg(target));
}

/// The file gets its name only when it is complete, so that a run that is killed leaves no half database there.
void MakeFile(TTOLMDBSettings settings, const TFiller& fill)
{
    const QString path = settings.DBDatabase;
    // exists() follows links and is false for a dangling one, hence the second test.
    if (const QFileInfo target(path); target.exists() || target.isSymLink())
        Refuse(path);

    // The draft lies beside the target, for example church.hb8db.123456.part, so the final rename
    // stays within one directory.
    QFile draft(path + '.' + RandomDigits(6) + ".part");
    const auto cannotWrite = [&] {
        return EFileError(QObject::tr("%1 cannot be written: %2").arg(path, draft.errorString()));
    };
    if (!draft.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw cannotWrite();
    // The empty file has reserved the name; SQLite opens it again by name and accepts it as an
    // empty database.
    draft.close();
    auto discard = qScopeGuard([&draft] { draft.remove(); });

    settings.DBDatabase = draft.fileName();
    TVXData data;
    data.Connect(settings);
    data.ExecuteScript("pragma cache_size = -131072"); // in KiB: room for the indexes of a large sample
    fill(data);
    // The connection must be closed before the file is renamed.
    data.Disconnect();

    if (!draft.rename(path)) // which never replaces a file
        throw cannotWrite();
    // After the rename, draft carries the final name, so a guard still armed would delete the
    // finished database.
    discard.dismiss();
}

void MakeOnServer(const TTOLMDBSettings& settings, const TFiller& fill)
{
    // The name becomes part of a statement.
    const QString name = settings.DBDatabase;
    // The name is put between backticks, which the pattern excludes. The quoting is needed because
    // a hyphen is allowed, and \z, unlike $, also rejects a trailing newline.
    if (!QRegularExpression(R"(\A[A-Za-z0-9_-]{1,64}\z)").match(name).hasMatch())
        throw EError(QObject::tr("A database on a server is named with up to 64 letters, digits, \"_\" and \"-\"."));

    // Connecting with the name would fail, as the database does not exist yet.
    TTOLMDBSettings withoutDatabase = settings;
    withoutDatabase.DBDatabase.clear();
    TVXData server;
    server.Connect(withoutDatabase);
    if (server.Exists("select 1 from information_schema.schemata where schema_name = :name", {{"name", name}}))
        Refuse(name);
    server.ExecuteScript(QString("create database `%1` character set utf8mb4 collate utf8mb4_general_ci").arg(name));

    // The try begins after the creation, so the drop can only hit a database made by this call.
    try {
        TVXData data;
        data.Connect(settings);
        fill(data);
    } catch (const std::exception& error) {
        try {
            server.ExecuteScript(QString("drop database `%1`").arg(name));
        } catch (const EDatabaseError&) {
            throw EError(QObject::tr("%1\nThe unfinished database %2 could not be dropped.").arg(error.what(), name));
        }
        // Passes on the original error once the drop has succeeded.
        throw;
    }
}

} // namespace

void CreateSchema(TVXData& data)
{
    // MariaDB commits each new table by itself; the transaction is for SQLite, which then writes to the disk once.
    TWriteTransaction transaction(data);
    data.ExecuteScript(
        CompiledInScript(data.RDBMS() ? ":/database/schema/mariadb.sql" : ":/database/schema/sqlite.sql"));
    // Sorted by name, so a script that needs another's rows must have a later name.
    for (const QFileInfo& file : QDir(":/database/reference").entryInfoList(QDir::Files, QDir::Name))
        data.ExecuteScript(CompiledInScript(file.filePath()));
    transaction.Commit();
}

std::optional<TSampleFamily> MakeDatabase(const TTOLMDBSettings& target, const QString& password, int people)
{
    // Stays empty when people is 0.
    std::optional<TSampleFamily> family;
    const auto fill = [&](TVXData& data) {
        CreateSchema(data);
        AddAdministrator(data, password);
        if (people != 0)
            family = AddCongregation(data, people);
    };
    if (target.RDBMS)
        MakeOnServer(target, fill);
    else
        MakeFile(target, fill);
    return family;
}

} // namespace harbane
