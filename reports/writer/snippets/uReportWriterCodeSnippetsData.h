#pragma once

#include <QString>

#include <vector>

namespace harbane::reports {

/// The program that the report writer serves; each has snippets of its own.
enum class TAppModule { rtMember, rtContrib, rtCheckIn };

/// The number under which the snippet file keeps the snippets of the module: 1, 2, or 3 for any other.
int SnippetModuleOf(TAppModule module);

// The numbers of the module column. Another number belongs to the programs that are none of these.
constexpr int CommonSnippets = 0;
constexpr int MembershipSnippets = 1;
constexpr int ContributionSnippets = 2;

/// A ready-made piece of report script.
struct TCodeSnippet
{
    int ID = -1;
    int Module = CommonSnippets;
    QString Title;
    QString Description;
    QString Code;
};

/// The code snippets of a snippet file, which is installed beside the programs and shared by all their users. The
/// file is never made here: without it there are no snippets, and nothing can be written.
class TRWCodeSnippets
{
public:
    explicit TRWCodeSnippets(QString fileName) : FFileName(std::move(fileName)) {}

    const QString& FileName() const { return FFileName; }

    /// Replaces the list with the module's snippets and the common ones, by title. A file that cannot be read
    /// throws EDatabaseError and leaves the list empty.
    void LoadCodeSnippetsData(TAppModule module);
    const std::vector<TCodeSnippet>& Snippets() const { return FSnippets; }
    /// Null when none that is loaded has the id.
    const TCodeSnippet* GetCodeSnippet(int id) const;
    /// Counts the loads, so that a list that shows the snippets knows when to show them anew.
    int Revision() const { return FRevision; }

    /// An id of -1 adds a row, any other rewrites that row. False when the file is missing or the write failed; the
    /// list is not reloaded.
    bool InsertCodeSnippet(int id, int module, const QString& title, const QString& description, const QString& code);
    bool DeleteCodeSnippet(int id);

private:
    QString FFileName;
    std::vector<TCodeSnippet> FSnippets;
    int FRevision = 0;
};

} // namespace harbane::reports
