#pragma once

#include "checkin/checkin/engine/ciServices.h"
#include "common/data/VXData.h"

namespace harbane::reports {
class TReportPrinter;
}

namespace harbane::checkin {

class TAppConfiguration;
class TReportLoader;
class TThermalPrinterClass;
struct TClaimTicketDropItemData;
struct TPersonEvents;

/// Decides which labels are due, and prints them.
///
/// A label that fails is logged and the others are still tried; the call then returns false. Only a lost connection
/// is thrown. While a check-in mode runs, the templates and the church's data are kept; else each call reads them.
class TBadgeTicketData final : public TLabelService
{
public:
    TBadgeTicketData(TVXData& data, const TAppConfiguration& config, const TClaimTicketDropItemData& claimTickets,
                     TReportLoader& catalogue);
    ~TBadgeTicketData() override;

    void PrepareLabels() override;
    void ReleaseLabels() override;
    [[nodiscard]] bool PrintSessionBadges(const QString& sessionID, bool reprint) override;

    // At a station without printers, or without tags, nothing is due and so nothing fails.

    [[nodiscard]] bool ReprintPersonBadges(const QString& indID);
    /// Whether or not this station prints claim tickets at a check-in.
    [[nodiscard]] bool ReprintClaimTicket(const QString& sessionID);
    [[nodiscard]] bool ReprintDropItemTags(const QString& indID, const QString& name, const QString& sessionID);

private:
    using TStep = std::function<void()>;

    /// Runs `steps` with FPrinter ready, and returns whether all of them succeeded.
    bool RunJob(const TStep& steps);
    /// A failure of `step` fails the job without ending it.
    void Attempt(const TStep& step);

    THBQuery CheckedInPeople(const QString& sqlFile, const TParam& key);
    /// Returns what the person's events ask for, also when the badge has failed.
    TPersonEvents PrintPersonBadge(const TRecord& person);
    void PrintClaimTicket(const QString& sessionID);
    void PrintDropItemTags(const QString& indID, const QString& name, const QString& sessionID);

    int ClaimTemplate() const;
    int DropItemTemplate() const;

    TVXData& FData;
    const TAppConfiguration& FConfig;
    const TClaimTicketDropItemData& FClaimTickets;
    TReportLoader& FCatalogue;
    std::unique_ptr<reports::TReportPrinter> FOutput;
    std::unique_ptr<TThermalPrinterClass> FPrinter;
    bool FModeRunning = false;
    bool FJobFailed = false;
};

} // namespace harbane::checkin
