/*
 * Holds the login mechanisms as functions that turn a server's challenge into an answer.
 * Mechanisms builds the whole table around one user and password, OfferedSaslMechanisms strikes
 * what the server does not list, and ChooseSaslMechanism takes the first that is left. Challenges
 * and answers are raw bytes here; the session's TryMechanism does the Base64 on both sides.
 */
#include "common/mail/smtp/VXSasl.h"

#include "common/system/VXErrors.h"

#include <QMessageAuthenticationCode>
#include <QObject>

namespace harbane {
namespace {

using THash = QCryptographicHash::Algorithm;

/// The server chooses how often we hash.
constexpr int HighestSequenceNumber = 9999;

/// A digest folded to 64 bits, as RFC 2289 has it.
QByteArray Fold(const QByteArray& text, THash hash)
{
    const QByteArray digest = QCryptographicHash::hash(text, hash);
    QByteArray folded(8, 0);
    // Bytes beyond the eighth are XORed onto the first ones again: of MD5's 16 bytes, byte 8 falls
    // on byte 0; of SHA-1's 20, bytes 16 to 19 fall on 0 to 3.
    for (qsizetype i = 0; i < digest.size(); ++i)
        folded[i % 8] = char(folded[i % 8] ^ digest[i]);
    // RFC 2289 wants the SHA-1 result with the low byte of each 32-bit word first, so both halves
    // are turned round: 01 02 03 04 becomes 04 03 02 01.
    if (hash == THash::Sha1) {
        std::reverse(folded.begin(), folded.begin() + 4);
        std::reverse(folded.begin() + 4, folded.end());
    }
    return folded;
}

QByteArray OneTimePassword(std::optional<THash> hash, const QByteArray& sequence, const QByteArray& seed,
                           const QByteArray& password)
{
    bool isNumber = false;
    const int rounds = sequence.toInt(&isNumber);
    // A word that the challenge lacks arrives as an empty array and fails here, as does an unknown
    // hash. TryMechanism catches the error and calls the exchange off.
    if (!hash || !isNumber || rounds < 0 || rounds > HighestSequenceNumber || seed.isEmpty())
        throw EError(QObject::tr("The mail server's login challenge is not valid."));

    // This first fold is not one of the counted rounds: for sequence 2 the key is folded three
    // times in all.
    QByteArray key = Fold(seed.toLower() + password, *hash);
    for (int i = 0; i < rounds; ++i)
        key = Fold(key, *hash);
    return key;
}

std::optional<THash> OtpHash(const QByteArray& name)
{
    static const QHash<QByteArray, THash> hashes{
        {"otp-md4", THash::Md4}, {"otp-md5", THash::Md5}, {"otp-sha1", THash::Sha1}};
    return hashes.contains(name) ? std::optional(hashes[name]) : std::nullopt;
}

/// Best first.
QList<TSaslMechanism> Mechanisms(const QByteArray& user, const QByteArray& password)
{
    // The functions keep copies of the user and the password, since they are called long after
    // this one has returned.
    const auto cram = [=](THash hash) {
        return [=](int, const QByteArray& challenge) -> QByteArray {
            return user + ' ' + QMessageAuthenticationCode::hash(challenge, password, hash).toHex();
        };
    };
    // Step 0 gives the name whatever the challenge says. The next challenge is read as the
    // sequence and the seed.
    const auto sKey = [=](int step, const QByteArray& challenge) -> QByteArray {
        const QByteArrayList words = challenge.simplified().split(' ');
        return step == 0 ? user : OneTimePassword(THash::Md4, words.value(0), words.value(1), password);
    };
    // The zero byte before the name ends an empty authorisation identity. Of a later challenge
    // such as "otp-md5 99 seed ext" the first three words are used, and the answer is "hex:" with
    // 16 digits.
    const auto otp = [=](int step, const QByteArray& challenge) -> QByteArray {
        if (step == 0)
            return '\0' + user;
        const QByteArrayList words = challenge.simplified().split(' ');
        return "hex:" + OneTimePassword(OtpHash(words.value(0)), words.value(1), words.value(2), password).toHex();
    };
    const auto nothing = [](int, const QByteArray&) { return QByteArray(); };

    // The order decides which mechanism is tried first. LOGIN and PLAIN send the password itself,
    // so they stand last.
    return {
        {"CRAM-SHA1", cram(THash::Sha1)},
        {"CRAM-MD5", cram(THash::Md5)},
        {"SKEY", sKey},
        {"OTP", otp},
        {"ANONYMOUS", nothing},
        {"EXTERNAL", nothing},
        {"LOGIN", [=](int step, const QByteArray&) { return step == 0 ? user : password; }},
        {"PLAIN", [=](int, const QByteArray&) -> QByteArray { return '\0' + user + '\0' + password; }},
    };
}

} // namespace

QList<TSaslMechanism> OfferedSaslMechanisms(const QStringList& offered, const QString& user, const QString& password)
{
    QList<TSaslMechanism> mechanisms = Mechanisms(user.toUtf8(), password.toUtf8());
    // Striking entries keeps the order of the rest. Nothing in common with the server gives an
    // empty list, not an error.
    mechanisms.removeIf(
        [&](const TSaslMechanism& mechanism) { return !offered.contains(mechanism.Name, Qt::CaseInsensitive); });
    return mechanisms;
}

std::optional<TSaslMechanism> ChooseSaslMechanism(const QStringList& offered, const QString& user,
                                                  const QString& password)
{
    const QList<TSaslMechanism> mechanisms = OfferedSaslMechanisms(offered, user, password);
    return mechanisms.isEmpty() ? std::nullopt : std::optional(mechanisms.first());
}

} // namespace harbane
