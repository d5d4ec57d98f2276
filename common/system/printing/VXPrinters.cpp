#include "common/system/printing/VXPrinters.h"

#include <QFile>
#include <QUrl>

#include <cups/cups.h>
#include <sys/mman.h>

namespace harbane {
namespace {

using TMessage = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

QString LastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

bool Succeeded(const TMessage& response)
{
    return response && ippGetStatusCode(response.get()) < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

ipp_attribute_t* Find(const TMessage& message, const char* name)
{
    return ippFindAttribute(message.get(), name, IPP_TAG_ZERO);
}

QString TextOf(ipp_attribute_t* attribute)
{
    return QString::fromUtf8(ippGetString(attribute, 0, nullptr));
}

QByteArray ResourceOf(const QString& printer)
{
    return "/printers/" + QUrl::toPercentEncoding(printer);
}

TMessage NewRequest(ipp_op_t operation, const QString& printer, std::initializer_list<const char*> wanted = {})
{
    TMessage request(ippNewRequest(operation), ippDelete);
    if (!printer.isEmpty())
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     ("ipp://localhost" + ResourceOf(printer)).constData());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (wanted.size() > 0)
        ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(wanted.size()),
                      nullptr, wanted.begin());
    return request;
}

class TPrintService
{
public:
    TPrintService()
    {
        constexpr int PatienceInSeconds = 10;
        // Reads the server's name afresh, and never asks for a password on a terminal that nobody watches.
        cupsSetServer(nullptr);
        cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                           nullptr);
        FHttp.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 PatienceInSeconds * 1000, nullptr));
        httpSetTimeout(FHttp.get(), PatienceInSeconds, nullptr, nullptr);
    }

    bool IsConnected() const { return FHttp != nullptr; }

    void RequireConnection() const
    {
        if (!IsConnected())
            throw EPrintError(QObject::tr("The print service is not running."));
    }

    TMessage Ask(TMessage request, const QByteArray& resource = "/", int document = -1)
    {
        return {cupsDoIORequest(FHttp.get(), request.release(), resource.constData(), document, -1), ippDelete};
    }

    /// The user's own choice comes before the system's.
    QString DefaultPrinter()
    {
        cups_dest_t* printer = cupsGetNamedDest(FHttp.get(), nullptr, nullptr);
        const QString name = printer ? QString::fromUtf8(printer->name) : QString();
        cupsFreeDests(printer ? 1 : 0, printer);
        return name;
    }

private:
    std::unique_ptr<http_t, decltype(&httpClose)> FHttp{nullptr, httpClose};
};

void AddJobOptions(ipp_t* request, const TPrintJob& job)
{
    const auto addKeyword = [request](const char* name, const char* value) {
        ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, name, nullptr, value);
    };
    // The service refuses a name of more than 255 bytes, or with control characters.
    QString title = job.Title.simplified().left(80);
    title.removeIf([](QChar character) { return !character.isPrint(); });
    if (!title.isEmpty())
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);

    ippAddInteger(request, IPP_TAG_JOB, IPP_TAG_INTEGER, "copies", job.Copies);
    addKeyword("multiple-document-handling",
               job.Collate ? "separate-documents-collated-copies" : "separate-documents-uncollated-copies");
    ippAddString(request, IPP_TAG_JOB, IPP_TAG_NAME, "media", nullptr, job.Paper.key().toUtf8().constData());
    addKeyword("print-scaling", "none");
    addKeyword("sides", !job.BothSidesBoundAt                  ? CUPS_SIDES_ONE_SIDED
                        : job.BothSidesBoundAt == Qt::LeftEdge ? CUPS_SIDES_TWO_SIDED_PORTRAIT
                                                               : CUPS_SIDES_TWO_SIDED_LANDSCAPE);
}

} // namespace

QStringList PrinterNames()
{
    TPrintService service;
    if (!service.IsConnected())
        return {};
    const TMessage printers = service.Ask(NewRequest(IPP_OP_CUPS_GET_PRINTERS, {}, {"printer-name"}));
    QStringList names;
    for (ipp_attribute_t* name = Find(printers, "printer-name"); name;
         name = ippFindNextAttribute(printers.get(), "printer-name", IPP_TAG_ZERO))
        names.append(TextOf(name));
    return names;
}

QString DefaultPrinterName()
{
    TPrintService service;
    return service.IsConnected() ? service.DefaultPrinter() : QString();
}

TPrinterInfo ReadyPrinter(const QString& name)
{
    TPrintService service;
    service.RequireConnection();
    TPrinterInfo printer{name.isEmpty() ? service.DefaultPrinter() : name};
    if (printer.Name.isEmpty())
        throw EPrintError(QObject::tr("There is no default printer."));

    const TMessage state =
        service.Ask(NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printer.Name,
                               {"printer-state", "printer-state-message", "printer-is-accepting-jobs",
                                "printer-resolution-default", "sides-supported"}));
    if (state && ippGetStatusCode(state.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        throw EPrintError(QObject::tr("There is no printer named \"%1\".").arg(printer.Name));
    if (!Succeeded(state))
        throw EPrintError(QObject::tr("The printer \"%1\" does not answer: %2").arg(printer.Name, LastError()));

    const QString reason = TextOf(Find(state, "printer-state-message"));
    if (ippGetInteger(Find(state, "printer-state"), 0) == IPP_PSTATE_STOPPED)
        throw EPrintError(QObject::tr("The printer \"%1\" is stopped. %2").arg(printer.Name, reason).trimmed());
    if (!ippGetBoolean(Find(state, "printer-is-accepting-jobs"), 0))
        throw EPrintError(QObject::tr("The printer \"%1\" takes no jobs. %2").arg(printer.Name, reason).trimmed());

    int vertical = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    if (const int dots = ippGetResolution(Find(state, "printer-resolution-default"), 0, &vertical, &units); dots > 0)
        printer.DotsPerInch = units == IPP_RES_PER_CM ? qRound(dots * 2.54) : dots;
    printer.CanPrintBothSides = ippContainsString(Find(state, "sides-supported"), CUPS_SIDES_TWO_SIDED_PORTRAIT);
    return printer;
}

void SubmitPrintJob(const TPrinterInfo& printer, const TPrintJob& job)
{
    // The library sends from a file, so that it can start again after logging in. This one is only in memory.
    QFile document;
    if (!document.open(memfd_create("print-job", MFD_CLOEXEC), QIODevice::ReadWrite, QFile::AutoCloseHandle)
        || document.write(job.Pdf) != job.Pdf.size() || !document.seek(0))
        throw EPrintError(
            QObject::tr("The job for \"%1\" cannot be made: %2").arg(printer.Name, document.errorString()));

    TPrintService service;
    service.RequireConnection();
    TMessage request = NewRequest(IPP_OP_PRINT_JOB, printer.Name);
    AddJobOptions(request.get(), job);
    const TMessage response = service.Ask(std::move(request), ResourceOf(printer.Name), document.handle());
    if (!Succeeded(response) || !Find(response, "job-id"))
        throw EPrintError(QObject::tr("The printer \"%1\" refused the job: %2").arg(printer.Name, LastError()));
}

} // namespace harbane
