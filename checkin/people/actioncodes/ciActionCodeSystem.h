#pragma once

#include "checkin/people/lists/ciPersonLists.h"

#include <QList>
#include <QString>

#include <functional>

namespace harbane::checkin {

/// A few characters on a badge that tell the staff something about a person, and a stranger nothing.
struct TActionCode
{
    int ID = 0;
    QString ActionCode;
    QString CodeDesc;
    bool Active = false; ///< only active codes are printed

    bool operator==(const TActionCode&) const = default;
};

/// The church's action codes, and who has which. Each writer changes all or nothing, and returns which.
class TActionCodeSystem
{
public:
    static constexpr int MaxCodeLength = 3;
    static constexpr int MaxDescriptionLength = 200;
    static constexpr int MaxCodesPerPerson = 3;

    explicit TActionCodeSystem(TVXData& data) : FData(data) {}

    // The codes as they were last loaded, oldest first

    void Initialize();
    void Clear() { FCodes.clear(); }
    const QList<TActionCode>& ActionCodeInfoList() const { return FCodes; }
    int CountItems() const { return int(FCodes.size()); }
    /// Null, or empty, for an unknown id.
    const TActionCode* GetActionCodeData(int id) const;
    QString GetDescription(int id) const;
    /// Whether a code other than `exceptID` has exactly this text.
    bool IsActionCodeUsed(const QString& code, int exceptID = 0) const;

    // The stored codes

    bool CheckActionCodeID(int id) const;
    /// Inserts when no code has that id.
    [[nodiscard]] bool InsertUpdateActionCode(const TActionCode& code);
    /// Takes it from everybody who has it.
    [[nodiscard]] bool DeleteActionCode(int id);

    // People's codes

    QList<TPersonLine> LoadIndividualsWithActionCodes(bool usePreferredName) const;
    /// In the order in which they were saved.
    QList<TActionCode> LoadIndividualActionCodes(const QString& indID) const;
    /// All stored codes, active or not, but for those selected.
    QList<TActionCode> LoadAvailableActionCodes(const QList<TActionCode>& selected) const;
    /// Replaces the codes that the person had.
    [[nodiscard]] bool SaveIndividualsActionCodes(const QString& indID, const QList<int>& codeIDs);
    [[nodiscard]] bool DeleteIndividualsActionCodes(const QString& indID);

private:
    QList<TActionCode> LoadAll() const;
    bool ChangeCodes(const std::function<void()>& change);

    TVXData& FData;
    QList<TActionCode> FCodes;
};

} // namespace harbane::checkin
