/*
 * Keeps code snippets in a SQL table and an in-memory copy of them for one module. Loading fills
 * the copy, and look-ups by id answer from it alone. Inserts, updates and deletes go straight to
 * the file and leave the copy as it was, so a caller loads again to see them. Each operation opens
 * its own connection and closes it when done. Load errors reach the caller as exceptions, while
 * write errors come back as false.
 */
#include "reports/writer/snippets/uReportWriterCodeSnippetsData.h"

#include "common/data/VXData.h"

#include <QFileInfo>

namespace harbane::reports {

namespace {

/// A connection of its own to the snippet file, for one operation.
class TSnippetFile
{
public:
    explicit TSnippetFile(const QString& fileName) : FData(TConnectionPolicy{.CheckExtension = false})
    {
        TTOLMDBSettings settings;
        settings.RDBMS = false;
        settings.DBDatabase = fileName;
        FData.Connect(settings);
    }
    // Runs only when the constructor finished; if Connect throws, just FData's own destructor
    // cleans up.
    ~TSnippetFile() { FData.Disconnect(); }

    TVXData* operator->() { return &FData; }

private:
    TVXData FData;
};

/// Runs a write on the file, and says whether it worked: the caller tells the user no more than that.
bool WriteToFile(const QString& fileName, const QString& sql, const TParams& params)
{
    if (!QFileInfo::exists(fileName))
        return false;
    try {
        // Lives inside the try block, so the connection is closed before the handler returns
        // false.
        TSnippetFile file(fileName);
        file->Execute(sql, params);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int SnippetModuleOf(TAppModule module)
{
    switch (module) {
    case TAppModule::rtMember:
        return MembershipSnippets;
    case TAppModule::rtContrib:
        return ContributionSnippets;
    default:
        return 3;
    }
}

void TRWCodeSnippets::LoadCodeSnippetsData(TAppModule module)
{
    // Raised before the early return and before anything can throw, so an emptied list also counts
    // as a change.
    ++FRevision;
    FSnippets.clear();
    if (!QFileInfo::exists(FFileName))
        return;
    TSnippetFile file(FFileName);
    // The 0 is CommonSnippets written into the SQL: rtMember reads modules 1 and 0, rtCheckIn
    // reads 3 and 0.
    const THBQuery rows = file->Query("select id, module, title, description, code from tblCodeSnippets"
                                      " where (module = :module) or (module = 0) order by title",
                                      {{"module", SnippetModuleOf(module)}});
    for (const TRecord& row : rows)
        FSnippets.push_back({.ID = row.FieldAsInteger("id"),
                             .Module = row.FieldAsInteger("module"),
                             .Title = row.FieldAsString("title"),
                             .Description = row.FieldAsString("description"),
                             .Code = row.FieldAsString("code")});
}

// The pointer leads into FSnippets, so the next load makes it invalid.
const TCodeSnippet* TRWCodeSnippets::GetCodeSnippet(int id) const
{
    const auto found = std::ranges::find(FSnippets, id, &TCodeSnippet::ID);
    return found == FSnippets.end() ? nullptr : &*found;
}

bool TRWCodeSnippets::InsertCodeSnippet(int id, int module, const QString& title, const QString& description,
                                        const QString& code)
{
    TParams params{{"module", module}, {"title", title}, {"description", description}, {"code", code}};
    if (id == -1)
        return WriteToFile(FFileName,
                           "insert into tblCodeSnippets (module, title, description, code)"
                           " values (:module, :title, :description, :code)",
                           params);
    // Added only here, because the insert statement has no :id.
    params.push_back({"id", id});
    return WriteToFile(FFileName,
                       "update tblCodeSnippets set module = :module, title = :title, description = :description,"
                       " code = :code where id = :id",
                       params);
}

bool TRWCodeSnippets::DeleteCodeSnippet(int id)
{
    return WriteToFile(FFileName, "delete from tblCodeSnippets where id = :id", {{"id", id}});
}

} // namespace harbane::reports
