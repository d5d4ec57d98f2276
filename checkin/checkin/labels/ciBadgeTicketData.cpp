/*
 * Prints the badges, claim tickets and drop-off tags of checked-in people. Each job goes through
 * RunJob, which sets up the printer, runs the steps and tells whether they all succeeded. Parts of
 * a job are wrapped in Attempt, so that one failed label is logged and noted in FJobFailed while
 * the rest still prints. Between PrepareLabels and ReleaseLabels the printer and its loaded
 * templates are kept from job to job; otherwise each job makes its own printer and drops it at the
 * end.
 */
#include "checkin/checkin/labels/ciBadgeTicketData.h"

#include "checkin/checkin/engine/ciClaimTicketSettings.h"
#include "checkin/checkin/labels/ciBadgeQueries.h"
#include "checkin/checkin/labels/ciBadgeTicketPrinter.h"
#include "checkin/checkin/labels/ciReportListLoader.h"
#include "checkin/frame/ciAppConfig.h"
#include "common/labels/ciSqlFile.h"
#include "common/system/VXErrorSystem.h"
#include "reports/engine/print/uReportPrinter.h"

#include <QScopeGuard>

namespace harbane::checkin {
namespace {

QString NameOf(const TRecord& person)
{
    return person.FieldAsString("first_name") + ' ' + person.FieldAsString("last_name");
}

} // namespace

TBadgeTicketData::TBadgeTicketData(TVXData& data, const TAppConfiguration& config,
                                   const TClaimTicketDropItemData& claimTickets, TReportLoader& catalogue)
    : FData(data),
      FConfig(config),
      FClaimTickets(claimTickets),
      FCatalogue(catalogue),
      FOutput(std::make_unique<reports::TSystemPrinter>())
{
}

TBadgeTicketData::~TBadgeTicketData() = default;

void TBadgeTicketData::PrepareLabels()
{
    FPrinter.reset();
    // Set before the job, or RunJob's guard would drop the printer with the templates just loaded.
    FModeRunning = true;
    RunJob([this] {
        // Each template loads in an Attempt of its own, so one that fails doesn't keep the others
        // from loading.
        const auto load = [this](int reportID) { Attempt([&] { FPrinter->LoadTemplate(reportID); }); };
        for (const TRecord& event :
             FData.Query("select distinct badgeid from cieventschedule where usebadge <> 0 and badgeid > 0"))
            load(event.FieldAsInteger("badgeid"));
        if (FClaimTickets.UseClaim)
            load(ClaimTemplate());
        if (FClaimTickets.UseDropItemTags)
            load(DropItemTemplate());
    });
}

void TBadgeTicketData::ReleaseLabels()
{
    FModeRunning = false;
    FPrinter.reset();
}

bool TBadgeTicketData::PrintSessionBadges(const QString& sessionID, bool reprint)
{
    return RunJob([&] {
        const THBQuery people =
            CheckedInPeople("sql_select_checked_in_individuals_by_sessionid.sqldata", {"pSESSIONID", sessionID});
        bool claimDue = false;
        for (const TRecord& person : people) {
            const TPersonEvents events = PrintPersonBadge(person);
            if (reprint)
                continue;

            const bool claim = FClaimTickets.UseClaim && events.PrintClaim;
            claimDue |= claim;
            // If two of three people attend an event that asks for a claim ticket, PerPerson calls
            // PrintClaimTicket twice, right after each one's badge, and PerSession once, after all
            // the badges.
            if (claim && FClaimTickets.ClaimType == TClaimType::PerPerson)
                Attempt([&] { PrintClaimTicket(sessionID); });
            if (FClaimTickets.UseDropItemTags)
                Attempt([&] { PrintDropItemTags(person.FieldAsString("INDID"), NameOf(person), sessionID); });
        }
        if (claimDue && FClaimTickets.ClaimType == TClaimType::PerSession)
            PrintClaimTicket(sessionID);
    });
}

bool TBadgeTicketData::ReprintPersonBadges(const QString& indID)
{
    // Without printers there is nothing to do, and that counts as success.
    return !FConfig.UsePrinters || RunJob([&] {
        for (const TRecord& person :
             CheckedInPeople("sql_select_checked_in_individual_by_indid.sqldata", {"pindid", indID}))
            PrintPersonBadge(person);
    });
}

bool TBadgeTicketData::ReprintClaimTicket(const QString& sessionID)
{
    return !FConfig.UsePrinters || RunJob([&] { PrintClaimTicket(sessionID); });
}

bool TBadgeTicketData::ReprintDropItemTags(const QString& indID, const QString& name, const QString& sessionID)
{
    const bool due = FConfig.UsePrinters && FClaimTickets.UseDropItemTags;
    return !due || RunJob([&] { PrintDropItemTags(indID, name, sessionID); });
}

bool TBadgeTicketData::RunJob(const TStep& steps)
{
    // Declared first, so that it also runs when a lost connection is thrown out of this method.
    const auto release = qScopeGuard([this] {
        if (!FModeRunning)
            FPrinter.reset();
    });

    FJobFailed = false;
    Attempt([&] {
        // Made inside the Attempt, so a catalogue or printer that can't be set up fails the job
        // like any other step.
        if (!FPrinter) {
            FCatalogue.Initialize();
            FPrinter = std::make_unique<TThermalPrinterClass>(FData, FConfig, FCatalogue, *FOutput);
        }
        steps();
    });
    return !FJobFailed;
}

void TBadgeTicketData::Attempt(const TStep& step)
{
    try {
        step();
    } catch (const EError& error) {
        // A lost connection would fail the further look-ups as well, so it leaves through the
        // nested Attempts and RunJob to the caller. Another EError ends just this step.
        const auto* failure = dynamic_cast<const EDatabaseError*>(&error);
        if (failure && failure->Kind() == TDatabaseFailure::ConnectionLost)
            throw;
        LogException(error);
        FJobFailed = true;
    }
}

THBQuery TBadgeTicketData::CheckedInPeople(const QString& sqlFile, const TParam& key)
{
    THBQuery people = FData.Query(ReadSqlFile(FConfig.SQLFolder + sqlFile), {key});
    // Throwing makes RunJob return false, where an empty result would pass for a finished job.
    if (people.IsEmpty())
        throw EError(QObject::tr("No labels were printed, because those people are no longer checked in."));
    return people;
}

TPersonEvents TBadgeTicketData::PrintPersonBadge(const TRecord& person)
{
    TPersonEvents events;
    // One step, so that a failed look-up gives no badge at all: one without its allergies would be worse.
    Attempt([&] {
        const QString indID = person.FieldAsString("INDID");
        // Assigned before anything prints, so the caller still learns that a claim ticket is due
        // when just the badge fails. If this look-up itself fails, PrintClaim stays false.
        events = LoadPersonEventFlags(FData, indID, person.FieldAsString("CHECKINSESSIONID"));
        if (events.BadgeID > 0) {
            const TLabelData badge = BadgeData(person, LoadBadgeTexts(FData, indID, events));
            FPrinter->Print(badge, events.BadgeID, FConfig.ZebraPrinter1, events.BadgePerCount);
        }
    });
    return events;
}

void TBadgeTicketData::PrintClaimTicket(const QString& sessionID)
{
    // The second printer is used only when it is both switched on and named; otherwise claim
    // tickets share the first with the badges.
    const bool hasOwnPrinter = FConfig.UseZebra2 && !FConfig.ZebraPrinter2.isEmpty();
    FPrinter->Print(ClaimTicketData(sessionID), ClaimTemplate(),
                    hasOwnPrinter ? FConfig.ZebraPrinter2 : FConfig.ZebraPrinter1, FClaimTickets.ClaimCount);
}

void TBadgeTicketData::PrintDropItemTags(const QString& indID, const QString& name, const QString& sessionID)
{
    const QStringList items = LoadTaggedItems(FData, indID);
    if (!items.isEmpty())
        FPrinter->Print(DropOffItemData(name, sessionID, items), DropItemTemplate(), FConfig.ZebraPrinter1, 1);
}

// A ClaimID of 0 or less means that none is set, and the first report of the category is taken.
int TBadgeTicketData::ClaimTemplate() const
{
    return FClaimTickets.ClaimID > 0 ? FClaimTickets.ClaimID : FCatalogue.FirstReportOf(ClaimTicketCategory);
}

int TBadgeTicketData::DropItemTemplate() const
{
    return FClaimTickets.DropItemID > 0 ? FClaimTickets.DropItemID : FCatalogue.FirstReportOf(DropItemCategory);
}

} // namespace harbane::checkin
