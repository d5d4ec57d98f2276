#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <optional>

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

class TAppConfiguration;

/// Names one open check-in.
struct TCheckOutKey
{
    QString IndID;
    QString SessionID;

    bool operator==(const TCheckOutKey&) const = default;
    friend size_t qHash(const TCheckOutKey& key, size_t seed = 0) { return qHashMulti(seed, key.IndID, key.SessionID); }
};

using TCheckOutList = QList<TCheckOutKey>;

/// Who takes a person away.
struct TPickUp
{
    /// Without one, the log keeps the adult who checked the person in.
    QString AuthID;
    /// A JPEG file, or nothing. A session keeps only its first.
    QByteArray Signature;
    /// Only for those who check themselves out, and so need nobody's authorisation.
    bool Unchecked = false;
};

enum class TCheckOutOutcome { Done, AlreadyOut, NotAuthorized, Failed };

struct TCheckOutResult
{
    TCheckOutOutcome Outcome = TCheckOutOutcome::Failed;

    // With AlreadyOut: when and where, as far as the log says.
    QDateTime CheckedOut;
    QString Station;
};

/// Moves open check-ins to the logs. Another station may have been faster, and an authorisation may have been
/// withdrawn, so both are looked up under the write lock.
///
/// A check-out that the database refuses is logged and changes nothing. Only a lost connection is thrown.
class TCheckOut
{
public:
    TCheckOut(TVXData& data, const TAppConfiguration& config) : FData(data), FConfig(config) {}

    [[nodiscard]] TCheckOutResult CheckOutIndividual(const TCheckOutKey& visit, const TPickUp& pickUp);

    /// Checks everybody out, to no adult in particular, or nobody. Returns how many of them were out already, and
    /// nothing when it failed. An entry that lacks one of its ids is passed over.
    [[nodiscard]] std::optional<int> CheckOutIndividualPlain(TCheckOutList list);

    // These two throw every database error.
    bool MayCollect(const QString& authID, const QString& indID) const;
    /// Whether any event of the session asks for one.
    bool SignatureNeeded(const QString& sessionID) const;

private:
    /// Returns how many of them were still open.
    int MoveToLogs(const TCheckOutList& visits, const QString& authID, const QDateTime& time);
    void StoreSignature(const QString& sessionID, const QByteArray& signature);
    TCheckOutResult EarlierCheckOut(const TCheckOutKey& visit) const;

    TVXData& FData;
    const TAppConfiguration& FConfig;
};

} // namespace harbane::checkin
