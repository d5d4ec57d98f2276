#pragma once

#include "checkin/checkin/checkout/ciAuthorizedAdults.h"
#include "checkin/checkin/checkout/ciCheckOutSearch.h"

#include <QCoreApplication>

namespace harbane::checkin {

/// What a check-out has to ask of the user, or to say. No transaction is open during any of these.
class TCheckOutPrompts
{
public:
    virtual ~TCheckOutPrompts() = default;

    virtual void Tell(const QString& title, const QString& text) = 0;
    virtual bool Confirm(const QString& title, const QString& instruction, const QString& content) = 0;
    /// A JPEG file; nothing when the adult did not sign.
    virtual std::optional<QByteArray> CaptureSignature(const QString& adultName) = 0;
};

/// What happens between the press of a check-out button and the last message. Whoever stays checked in against the
/// user's wish is named; a lost connection is thrown after that.
class TCheckOutBatch
{
    Q_DECLARE_TR_FUNCTIONS(TCheckOutBatch)

public:
    TCheckOutBatch(TVXData& data, const TAppConfiguration& config, TCheckOutPrompts& prompts)
        : FCheckOut(data, config), FConfig(config), FPrompts(prompts)
    {
    }

    /// Hands people of one session to one adult, who must be authorised for each of them. Returns those who are no
    /// longer checked in, whether by this station's doing or by another's.
    TCheckOutList RunCheckOut(const QList<TOpenCheckIn>& tagged, const std::optional<TAuthorizedAdult>& adult);

    /// Checks all of them out, without an adult or a signature. False when none of them was touched.
    bool RunBulkCheckOut(const TCheckOutList& tagged);

private:
    bool MayProceed(const QList<TOpenCheckIn>& tagged, const std::optional<TAuthorizedAdult>& adult);
    TCheckOutList CheckOutEach(const QList<TOpenCheckIn>& tagged, const TAuthorizedAdult& adult, bool signatureNeeded);

    bool Confirm(const QString& instruction);
    static QString CountInstruction(qsizetype count);
    void TellNotAuthorized(const TAuthorizedAdult& adult, const QStringList& names);
    void TellFailed(const QStringList& names);

    TCheckOut FCheckOut;
    const TAppConfiguration& FConfig;
    TCheckOutPrompts& FPrompts;
};

} // namespace harbane::checkin
