/*
 * Saves a new or edited profile by collecting its statements in a TStatementQueue and running them
 * at the end. SaveNewProfile queues the family and the person's row first, since the later steps
 * update those rows; SaveProfileChanges first makes sure that the person still exists. Checks that
 * can refuse a save, such as a number already in use, throw ESaveFailed before Run is reached.
 * UpdateFamilyNames is a separate step that rebuilds the names from what is stored.
 */
#include "checkin/people/profile/save/ciProfileSave.h"

#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/people/ciMembershipSettings.h"
#include "checkin/people/ciTryWrite.h"
#include "checkin/people/ciValueTexts.h"
#include "checkin/people/profile/envelope/ciEnvelopeNumbers.h"
#include "checkin/people/profile/save/ciCheckInSave.h"
#include "checkin/people/profile/save/ciFamilyNames.h"
#include "checkin/people/profile/save/ciStatementQueue.h"
#include "common/text/VXIdentifiers.h"
#include "common/text/VXStrings.h"

namespace harbane::checkin {
namespace {

/// The dictionary's numbers of the fields that a save does more with than store them.
enum TKnownField {
    // These numbers repeat those of the enum in the field namespace and must stay equal to them,
    // as changes are looked up by number.
    City = 2,
    MemberStatus = 3,
    FirstName = 36,
    LastName = 37,
    ZipCode = 41,
    State = 42,
    EnvelopeNumber = 46,
    Address = 70,
    Title = 72,
    HomePhone = 79,
    UnlistedAddress = 499
};

// A field that is not among the changes and one changed to an empty value look the same to the
// caller: both give an empty text.
QString NewValueOf(const TProfileChanges& changes, TKnownField field)
{
    const auto found = std::ranges::find(changes.Fields, int(field), &TFieldChange::FieldID);
    return found != changes.Fields.end() ? found->NewValue : QString();
}

QString RelationCode(const TNewProfile& person)
{
    switch (person.VisitorType) {
    case TVisitorType::vtHead:
        return HeadRelationCode;
    case TVisitorType::vtSpouse:
        return SpouseRelationCode;
    case TVisitorType::vtSon:
        return SonRelationCode;
    case TVisitorType::vtDaughter:
        return DaughterRelationCode;
    case TVisitorType::vtOther:
        return person.RelatCd;
    case TVisitorType::vtNone:
        break;
    }
    return {};
}

/// Each line is followed by a bar.
QString StoredAddress(QString address)
{
    // "1 Elm St" and "Apt 2" on two lines become "1 Elm St|Apt 2|". Carriage returns go first, so
    // that Windows line ends leave one bar and nothing else. An empty address stays empty and gets
    // no bar.
    address.remove('\r').replace('\n', '|');
    return address.isEmpty() || address.endsWith('|') ? address : address + '|';
}

// The reverse of StoredAddress: the last bar is cut off before the conversion, as it would
// otherwise become an empty line at the end. Text that already has line breaks and no bars keeps
// its lines.
QString TypedAddress(const QString& address)
{
    return PipesToLineBreaks(address.endsWith('|') ? address.chopped(1) : address);
}

void QueueFamily(TStatementQueue& queue, const TNewProfile& person)
{
    const TParam family{"family_id", person.FamilyID};
    // A new family needs its row before the names and the address are queued, because those are
    // updates. Joining an existing family just stamps its row, and etNoEntry queues nothing.
    if (person.FamilyEntryType == TFamilyEntryType::etNewFamily) {
        queue.Insert("csfamily", queue.Created({family, {"active_ind", "0"}, {"unl_addr", "0"}}));
        queue.AddHistoryRow({.Action = "Insert", .TargetID = person.FamilyID, .Table = "CSFAMILY"});
    } else if (person.FamilyEntryType == TFamilyEntryType::etAddFamilyMember) {
        queue.Update("csfamily", {family}, queue.Updated());
        queue.AddHistoryRow({.Action = "Update", .TargetID = person.FamilyID, .Table = "CSFAMILY"});
    }
}

// Creates the row with its keys and starting flags only; QueueChangedFields fills in the rest with
// updates, so this must be queued before it.
void QueueNewIndividual(TStatementQueue& queue, const TNewProfile& person)
{
    queue.Insert("csind", queue.Created({{"family_id", person.FamilyID},
                                         {"ind_id", person.IndID},
                                         {"active_ind", "0"},
                                         {"photo_ind", "0"},
                                         {"relat_cd", RelationCode(person)}}));
    queue.AddHistoryRow({.Action = "Insert", .TargetID = person.IndID, .Table = "CSIND"});
}

/// Nothing unless the new person is the head or the spouse.
std::optional<TCouple> CoupleWith(TVXData& data, const TNewProfile& person, const TProfileChanges& changes)
{
    const QString relation = RelationCode(person);
    if (relation != HeadRelationCode && relation != SpouseRelationCode)
        return {};

    // The new person is not in the database yet, so LoadCouple cannot find them. Their half is
    // filled from the entered fields, and the other half keeps what is stored.
    TCouple couple = LoadCouple(data, person.FamilyID);
    (relation == HeadRelationCode ? couple.Head : couple.Spouse) = {.Title = NewValueOf(changes, Title),
                                                                    .NameFirst = NewValueOf(changes, FirstName),
                                                                    .NameLast = NewValueOf(changes, LastName),
                                                                    .MemberCD = NewValueOf(changes, MemberStatus)};
    return couple;
}

/// A new member neither blanks what the family has, nor lists an address that was unlisted.
void QueueFamilyAddress(TStatementQueue& queue, const TNewProfile& person, const TProfileChanges& changes)
{
    // The family's address is kept with line breaks, unlike the person's own, which is stored with
    // bars.
    TParams columns{{"addr1", TypedAddress(NewValueOf(changes, Address))},
                    {"city", NewValueOf(changes, City)},
                    {"state", NewValueOf(changes, State)},
                    {"zip", NewValueOf(changes, ZipCode)},
                    {"h_phone", NewValueOf(changes, HomePhone)}};
    // If a new member's phone is blank, h_phone is dropped from the update and the family keeps
    // its number. For a new family the blanks are written as well.
    if (person.FamilyEntryType != TFamilyEntryType::etNewFamily)
        std::erase_if(columns, [](const TParam& column) { return Trim(column.Value.toString()).isEmpty(); });
    if (TextToBool(NewValueOf(changes, UnlistedAddress)))
        columns.push_back({"unl_addr", "1"});
    // A joining member who brings no address at all leaves no columns, and then there is nothing
    // to update.
    if (!columns.empty())
        queue.Update("csfamily", {{"family_id", person.FamilyID}}, columns);
}

void QueueChangedFields(TStatementQueue& queue, const TDataDictionary& dictionary, const QString& indID,
                        const TProfileChanges& changes)
{
    // Checked again at save time, as another station may have assigned the number meanwhile. The
    // person's own number does not count, and without a change of number the text is empty and
    // passes.
    if (const QString number = NewValueOf(changes, EnvelopeNumber); EnvelopeNumberUsed(queue.Data(), number, indID))
        throw ESaveFailed(EnvelopeNumberUsedText(number), EnvelopeNumberUsedTitle());

    const TParam person{"ind_id", indID};
    const auto audit = [&](const TFieldInfo& field, const QString& oldValue, const QString& newValue) {
        queue.AddHistoryRow({"Insert", indID, field.file_name, field.GridFieldName, oldValue, newValue});
    };

    for (const auto& [fieldID, oldValue, newValue] : changes.Fields) {
        // A field that the dictionary does not know, or that has no column, is skipped without an
        // error.
        const TFieldInfo* field = dictionary.GetData(fieldID);
        if (!field || field->dbfieldname.isEmpty())
            continue;
        const bool isAddress = fieldID == Address;
        // The column gets the address with bars, whereas the history gets both the old and the new
        // one in lines, as they are read.
        queue.Update("csind", {person}, {{field->dbfieldname, isAddress ? StoredAddress(newValue) : newValue}});
        audit(*field, isAddress ? TypedAddress(oldValue) : oldValue, isAddress ? TypedAddress(newValue) : newValue);
    }

    // A list is replaced as a whole: its rows are deleted and the current codes inserted. An empty
    // list of codes thus clears it, and a list that is not mentioned stays untouched.
    for (const TListChange& list : changes.Lists) {
        queue.Delete("csattr", {person, {"tbl_name", list.KeyColumn}});
        for (const QString& code : list.Codes) {
            QueueAttribute(queue, list.KeyColumn, code, indID);
            if (const TFieldInfo* field = dictionary.GetData(list.FieldID))
                audit(*field, {}, code);
        }
    }
}

void QueuePicture(TStatementQueue& queue, const QString& indID, const TProfileChanges& changes)
{
    // Independent of the picture itself, so the photo can be listed or unlisted without sending it
    // again.
    if (changes.PhotoUnlisted)
        queue.Update("csind", {{"ind_id", indID}}, {{"photo_ind", BoolToOneZero(*changes.PhotoUnlisted)}});
    if (!changes.Picture)
        return;

    const QByteArray& jpeg = *changes.Picture;
    const TParam owner{"owner_id", indID};
    const auto audit = [&](const QString& action, const QString& description) {
        queue.AddHistoryRow({.Action = action, .TargetID = indID, .Table = "CSPICTURE", .Description = description});
    };

    // The stored row and the new bytes decide together: an empty picture deletes an existing row,
    // a filled one updates or inserts. Empty bytes with no stored row need no statement and leave
    // no history.
    const bool stored = queue.Exists("cspicture", {owner});
    if (stored && jpeg.isEmpty()) {
        queue.Delete("cspicture", {owner});
        audit("Update", "Profile Picture Removed");
    } else if (stored) {
        queue.Update("cspicture", {owner}, queue.Updated({{"pict", jpeg}}));
        audit("Update", "Profile Picture Updated");
    } else if (!jpeg.isEmpty()) {
        queue.Insert(
            "cspicture",
            queue.Created(
                {{"photo_id", NewTimeStampID()}, owner, {"pict", jpeg}, {"pict_type", "jpg"}, {"udf1", "IND"}}));
        audit("Insert", "Profile Picture Inserted");
    }
}

/// Called from a handler of `error`.
[[noreturn]] void FailSave(const EDatabaseError& error, const QString& message)
{
    // The bare throw passes on the exception being handled with its own type, so callers can still
    // tell a lost connection from a refused save. Outside a handler it would end the program.
    if (error.Kind() == TDatabaseFailure::ConnectionLost)
        throw;
    throw ESaveFailed(message);
}

} // namespace

TProfileSave::TProfileSave(TVXData& data, const TAppConfiguration& config, const TDataDictionary& dictionary,
                           const THBSettings& settings)
    : FData(data), FConfig(config), FDictionary(dictionary), FSettings(settings)
{
}

void TProfileSave::SaveNewProfile(const TNewProfile& person, const TProfileChanges& changes) const
{
    // Declared outside the try so that the handler can ask it for the position of the failure. It
    // is filled inside, so an error while it is being made is handled too, and then there is no
    // position to report.
    std::optional<TStatementQueue> statements;
    try {
        TStatementQueue& queue = statements.emplace(FData, FConfig.UserID);
        QueueFamily(queue, person);
        QueueNewIndividual(queue, person);
        // Only a new head or spouse changes the family's names; a child or another member leaves
        // them alone.
        if (const auto couple = CoupleWith(FData, person, changes))
            QueueFamilyNames(queue, person.FamilyID, *couple, FSettings, true);
        QueueFamilyAddress(queue, person, changes);
        QueueChangedFields(queue, FDictionary, person.IndID, changes);
        QueuePicture(queue, person.IndID, changes);
        // A new person gets a ciindividuals row only when there is something to put in it, and the
        // row has to come before the changes that update it.
        if (!changes.CheckIn.IsEmpty()) {
            QueueCheckInRow(queue, person.IndID);
            QueueCheckInChanges(queue, person.FamilyID, person.IndID, changes.CheckIn);
        }
        queue.Run();
    } catch (const EDatabaseError& error) {
        FailSave(error, JoinStringArray(" ", {ClassNameOf(error), error.Reason(),
                                              statements ? statements->Position() : QString()}));
    }
}

void TProfileSave::SaveProfileChanges(const QString& indID, const TProfileChanges& changes) const
{
    try {
        TStatementQueue queue(FData, FConfig.UserID);
        // Another station may have deleted the person since the window was opened. The query also
        // gives the family's ID, which the Check-In changes need.
        const auto stored = FData.QueryRow("select family_id from csind where ind_id = :person", {{"person", indID}});
        if (!stored) {
            throw ESaveFailed(QObject::tr("This individual is no longer in the database."),
                              QObject::tr("Individual Not Found"));
        }

        // Unlike for a new person, the row is ensured even when no Check-In data has changed.
        QueueCheckInRow(queue, indID);
        QueueChangedFields(queue, FDictionary, indID, changes);
        // Queued unconditionally, so the person's row is stamped even when just a picture or a
        // list has changed.
        queue.Update("csind", {{"ind_id", indID}}, queue.Updated());
        QueuePicture(queue, indID, changes);
        if (!changes.CheckIn.IsEmpty())
            QueueCheckInChanges(queue, stored->FieldAsString("family_id"), indID, changes.CheckIn);
        queue.Run();
    } catch (const EDatabaseError& error) {
        FailSave(error, error.Message());
    }
}

// Call this after the profile is saved: LoadCouple reads the names from csind and sees nothing
// that is still waiting in a queue. The mail name is renewed each time, the salutation and
// directory name only if UpdateFamilySalution is set.
bool TProfileSave::UpdateFamilyNames(const QString& familyID) const
{
    return TryWrite(FData, [&] {
        TStatementQueue queue(FData, FConfig.UserID);
        QueueFamilyNames(queue, familyID, LoadCouple(FData, familyID), FSettings, FSettings.UpdateFamilySalution);
        queue.Update("csfamily", {{"family_id", familyID}}, queue.Updated());
        queue.Run();
    });
}

} // namespace harbane::checkin
