/*
 * Starts a private CUPS server on a socket in a temporary folder and lets tests look at its jobs
 * and control its printers. The constructor sets CUPS_SERVER for the whole process, so libcups and
 * the command-line tools started later reach this server; the destructor puts the former value
 * back. Jobs are read over IPP and remembered by spool file, while finished output is read from
 * the server's folder.
 */
#include "tests/support/TestPrintServer.h"

#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "tests/support/Test.h"

#include <cups/cups.h>

namespace harbane::test {
namespace {

using TMessage = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

/// Null when the server does not answer.
TMessage AskForJobs(const char* which)
{
    // Makes libcups forget the server it has settled on, so that the request looks at CUPS_SERVER
    // again.
    cupsSetServer(nullptr);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    // The URI names no printer, so the jobs of all of them come back.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, which);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
    // cupsDoRequest frees the request itself; only the response needs an owner.
    return {cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"), ippDelete};
}

} // namespace

// The folder is not the test's own: a socket's path must be short, and the server's filters may run as another user.
TPrintServer::TPrintServer() : FFolder("/tmp/harbane-print-XXXXXX"), FOuterServer(qgetenv("CUPS_SERVER"))
{
    qputenv("CUPS_SERVER", FFolder.filePath("cups.sock").toUtf8());
    FServer = std::make_unique<TChildProcess>(SourceFolder() + "scripts/print-server.sh", QStringList{FFolder.path()});
    // The wait also ends when the script dies, so a failed start is reported at once. The second
    // IsRunning tells that case from an answer.
    if (!WaitUntil([this] { return !FServer->IsRunning() || AskForJobs("all"); }) || !FServer->IsRunning())
        throw EError("The print server did not start: " + FServer->readAllStandardError());
}

TPrintServer::~TPrintServer()
{
    // Null means that the variable was not set before, which differs from set but empty.
    if (FOuterServer.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", FOuterServer);
}

QList<TSpooledJob> TPrintServer::Jobs() const
{
    // The server forgets the attributes of a job a minute after it has finished, and then gives only its number and
    // printer; a slow test run asks later than that.
    QList<TSpooledJob> jobs = ReadJobs();
    // Only jobs that an earlier call saw with their title can be filled in from FSeen.
    for (TSpooledJob& job : jobs) {
        if (!job.Title.isEmpty())
            FSeen.insert(job.Pdf, job);
        else if (FSeen.contains(job.Pdf))
            job = FSeen.value(job.Pdf);
    }
    return jobs;
}

QList<TSpooledJob> TPrintServer::ReadJobs() const
{
    const TMessage response = AskForJobs("all");
    if (!response)
        throw EError("The print server does not answer.");
    // Job 7 has the key "spool/d00007-001" below the folder. The padded numbers make the map's
    // order that of the job numbers, oldest first.
    QMap<QString, TSpooledJob> jobs;
    TSpooledJob job;
    // Goes one step past the last attribute on purpose: libcups gives a null attribute no name, so
    // the branch for empty names stores the last job before the loop returns. The same branch
    // handles the nameless separators between jobs; the group before the first job has no job-id
    // and is not stored.
    for (ipp_attribute_t* attribute = ippFirstAttribute(response.get());;
         attribute = ippNextAttribute(response.get())) {
        const QByteArray name = ippGetName(attribute);
        const QString text = ippGetString(attribute, 0, nullptr);
        if (name == "job-id")
            job.Pdf = FFolder.filePath(QString::asprintf("spool/d%05d-001", ippGetInteger(attribute, 0)));
        else if (name == "job-printer-uri")
            job.Printer = text.section(u'/', -1);
        else if (name == "job-name")
            job.Title = text;
        else if (name == "copies")
            job.Copies = ippGetInteger(attribute, 0);
        else if (name == "media")
            job.Media = text;
        else if (name.isEmpty() && !job.Pdf.isEmpty()) {
            jobs.insert(job.Pdf, job);
            job = {};
        }
        if (!attribute)
            return jobs.values();
    }
}

QByteArray TPrintServer::LastOutput(const QString& printer) const
{
    // Asks about all printers, so a job held at another one keeps this waiting too.
    if (!WaitUntil([] { return !ippFindAttribute(AskForJobs("not-completed").get(), "job-id", IPP_TAG_INTEGER); }))
        throw EError("The print server does not finish its jobs.");
    return ReadFileBytes(FFolder.filePath("output/" + printer));
}

void TPrintServer::StopPrinter(const QString& printer, const QString& reason) const
{
    // The printer still accepts jobs, but they stay queued, and LastOutput sees them as unfinished
    // until StartPrinter.
    ToolOutput("/usr/sbin/cupsdisable", {"-r", reason, printer});
}

void TPrintServer::StartPrinter(const QString& printer) const
{
    ToolOutput("/usr/sbin/cupsenable", {printer});
}

void TPrintServer::RejectJobs(const QString& printer) const
{
    // Refuses new jobs, unlike StopPrinter. cupsenable does not undo this, so StartPrinter does
    // not either.
    ToolOutput("/usr/sbin/cupsreject", {printer});
}

void TPrintServer::ShutDown()
{
    // CUPS_SERVER still names the dead socket until the destructor runs, so clients get no answer
    // rather than another server's.
    FServer.reset();
}

} // namespace harbane::test
