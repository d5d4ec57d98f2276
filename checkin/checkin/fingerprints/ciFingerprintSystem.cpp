#include "checkin/checkin/fingerprints/ciFingerprintSystem.h"

#include "checkin/checkin/fingerprints/matcher/ciMinutiaeMatcher.h"
#include "checkin/checkin/fingerprints/matcher/ciTemplateRecord.h"
#include "checkin/people/ciCheckInRecord.h"
#include "common/data/VXData.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <atomic>
#include <future>
#include <map>
#include <thread>

namespace harbane::checkin {
namespace {

constexpr std::size_t MaxWorkers = 8;
constexpr auto ProgressInterval = std::chrono::milliseconds(30);

const QString AllPrints = "select hbpersonid, fingerprint from cifingerprints";
// The pass code lives in ciindividuals; the prints need not.
const QString PrintsOfPassCode = "select f.hbpersonid, f.fingerprint from cifingerprints f"
                                 " join ciindividuals i on i.hbpersonid = f.hbpersonid where i.passcode = :code";
const QString PrintsOfPerson = "select hbpersonid, fingerprint from cifingerprints where hbpersonid = :person";

QString Tr(const char* text)
{
    return QCoreApplication::translate("TFingerprintSystem", text);
}

/// The print of a row, or nothing when the row holds none that can be read. SQLite keeps any kind of value, so a
/// damaged row may hold a number in place of the bytes; it matches nobody rather than ending the search.
std::optional<TFingerTemplate> StoredTemplate(const TRecord& row)
{
    const QVariant& value = row.FieldAsVariant("fingerprint");
    if (value.typeId() != QMetaType::QByteArray && value.typeId() != QMetaType::QString)
        return std::nullopt;
    return ReadTemplateRecord(value.toByteArray());
}

/// Which rows hold a print that matches. The rows are shared out among the processor's cores, as a comparison keeps
/// nothing but its own; `step` hears how many are done, from the calling thread.
std::vector<char> CompareRows(const TMinutiaeMatcher& matcher, const THBQuery& rows,
                              const std::function<void(int done)>& step)
{
    const auto count = std::size_t(rows.RecordCount());
    std::vector<char> matches(count, 0);
    std::atomic<int> done = 0;
    const auto compare = [&](std::size_t first, std::size_t last) {
        for (std::size_t row = first; row < last; ++row) {
            const std::optional<TFingerTemplate> stored = StoredTemplate(rows[qsizetype(row)]);
            matches[row] = stored && matcher.Compare(*stored).Score < MatchThreshold;
            ++done;
        }
    };

    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MaxWorkers);
    const std::size_t share = (count + workers - 1) / workers;
    std::vector<std::future<void>> running;
    for (std::size_t first = 0; first < count; first += share)
        running.push_back(std::async(std::launch::async, compare, first, std::min(count, first + share)));
    for (std::future<void>& worker : running) {
        while (worker.wait_for(ProgressInterval) != std::future_status::ready)
            if (step)
                step(done);
        worker.get();
    }
    if (step)
        step(done);
    return matches;
}

} // namespace

QString FingerLetter(int fingerPosition)
{
    return fingerPosition == SecondFinger ? "M" : "I";
}

TFingerprintSystem::TFingerprintSystem(TVXData& data, std::function<void()> whileWaiting)
    : FData(data), FReaders(std::move(whileWaiting))
{
}

TFingerprintSystem::~TFingerprintSystem() = default;

bool TFingerprintSystem::GetFingerprintDevices()
{
    FDevicefound = false;
    FDevice = {};
    const std::vector<TFingerprintReaderInfo> readers = FReaders.List();
    // With two readers nobody can tell which finger is on which.
    if (readers.size() != 1)
        return false;
    FDevice = {.Description = readers.front().Description, .ID = readers.front().ID};
    FDevicefound = true;
    return true;
}

bool TFingerprintSystem::InitDevice()
{
    return EnsureOpen();
}

void TFingerprintSystem::CloseDevice()
{
    FReaders.Close();
    FDevicefound = false;
    FDevice = {};
}

bool TFingerprintSystem::EnsureOpen()
{
    if (FReaders.IsOpen())
        return true;
    if (!GetFingerprintDevices())
        return false;
    if (FReaders.Open(FDevice.ID))
        return true;
    FDevicefound = false;
    return false;
}

std::optional<TFingerTemplate> TFingerprintSystem::CaptureProbe()
{
    if (FBusy)
        return std::nullopt;
    const QScopedValueRollback busy(FBusy, true);
    if (!EnsureOpen())
        return std::nullopt;
    const TCaptureResult captured = FReaders.Capture(IdentifyTimeout);
    if (captured.Status != TCaptureStatus::Captured)
        return std::nullopt;
    std::optional<TFingerTemplate> probe = captured.Image->Extract(FirstFinger);
    if (!probe || probe->Minutiae.empty())
        return std::nullopt;
    return probe;
}

std::optional<QString> TFingerprintSystem::CaptureAndIdentify(const QString& sql, const TParams& params)
{
    // Another capture is not to close the reader under the one that runs.
    if (FBusy)
        return std::nullopt;
    const auto close = qScopeGuard([this] { CloseDevice(); });
    const std::optional<TFingerTemplate> probe = CaptureProbe();
    if (!probe)
        return std::nullopt;
    return Identify(*probe, sql, params);
}

std::optional<QString> TFingerprintSystem::ciCaptureCheckFingerprint()
{
    return CaptureAndIdentify(AllPrints, {});
}

std::optional<QString> TFingerprintSystem::ciCaptureCheckFingerprintFromPasscode(const QString& passCode)
{
    return CaptureAndIdentify(PrintsOfPassCode, {{"code", passCode}});
}

bool TFingerprintSystem::ciStartFingerprintVerification(const QString& indID)
{
    if (indID.isEmpty() || !FData.Exists(PrintsOfPerson, {{"person", indID}}))
        return false;
    const std::optional<QString> found = CaptureAndIdentify(PrintsOfPerson, {{"person", indID}});
    return found && found->compare(indID, Qt::CaseInsensitive) == 0;
}

std::optional<QString> TFingerprintSystem::Identify(const TFingerTemplate& probe, const QString& sql,
                                                    const TParams& params)
{
    const auto hide = qScopeGuard([this] {
        if (Progress.Hide)
            Progress.Hide();
    });
    if (Progress.Show)
        Progress.Show(Tr("Loading Data"), Tr("Loading fingerprint data from the database."), 0);
    const THBQuery rows = FData.Query(sql, params);
    if (Progress.Show)
        Progress.Show(Tr("Checking Match"), Tr("Checking the database for a fingerprint match."),
                      int(rows.RecordCount()));

    // In the form in which the prints are stored, so that a finger meets its own print as the same minutiae.
    const TMinutiaeMatcher matcher(ReadTemplateRecord(WriteTemplateRecord(probe)).value_or(probe));
    const std::vector<char> matches = CompareRows(matcher, rows, Progress.Step);

    // Every row has been compared, so that a second person whose print matches too is seen. Ids ignore case, as the
    // database does.
    std::map<QString, QString> matched;
    for (qsizetype row = 0; row < rows.RecordCount(); ++row) {
        const QString indID = rows[row].FieldAsString("hbpersonid");
        if (matches[size_t(row)] && !indID.isEmpty())
            matched.emplace(indID.toUpper(), indID);
    }

    if (matched.size() == 1)
        return matched.begin()->second;
    if (matched.size() > 1) {
        QStringList ids;
        for (const auto& [key, indID] : matched)
            ids.append(indID);
        TErrorSystem::AddToLog(Tr("A fingerprint matched the stored prints of %1 people, and nobody was identified: %2."
                                  " Unlink the prints of those who do not own this finger.")
                                   .arg(ids.size())
                                   .arg(ids.join(", ")));
    }
    return std::nullopt;
}

TEnrolmentSample TFingerprintSystem::CaptureSample(int fingerPosition)
{
    if (FBusy)
        return {};
    const QScopedValueRollback busy(FBusy, true);
    if (!EnsureOpen())
        return {};
    const TCaptureResult captured = FReaders.Capture(EnrolTimeout);
    if (captured.Status != TCaptureStatus::Captured)
        return {.Status = captured.Status};
    return {.Status = TCaptureStatus::Captured, .Finger = captured.Image->Extract(fingerPosition)};
}

void TFingerprintSystem::SaveFingerprints(const QString& indID, const TFingerTemplate& first,
                                          const TFingerTemplate& second)
{
    if (indID.trimmed().isEmpty())
        throw EError(Tr("Fingerprints cannot be saved without a person."));

    TWriteTransaction transaction(FData);
    const QString familyID =
        ValueAsString(FData.QueryValue("select family_id from csind where ind_id = :person", {{"person", indID}}));
    // Verification and the profile find prints through the person's check-in row.
    EnsureCheckInRecord(FData, indID, familyID);
    for (const TFingerTemplate* finger : {&first, &second}) {
        FData.InsertRow("cifingerprints", {{"hbpersonid", indID},
                                           {"fingerprint", WriteTemplateRecord(*finger)},
                                           {"finger", FingerLetter(finger->FingerPosition)}});
    }
    transaction.Commit();
}

void TFingerprintSystem::DeleteFingerprints(const QString& indID)
{
    FData.Execute("delete from cifingerprints where hbpersonid = :person", {{"person", indID}});
}

} // namespace harbane::checkin
