#pragma once

#include "checkin/people/profile/save/ciProfileChanges.h"
#include "checkin/people/profile/settings/ui/ciCheckInFrameContext.h"
#include "checkin/people/profile/settings/ui/ciSettingsLists.h"

#include <QScrollArea>

class QPlainTextEdit;

namespace harbane::checkin {

class TIdentificationPanel;
class TListEdit;
struct TFieldContext;

/// The profile's page for what Check-In knows of a person. It stores nothing itself, but for the fingerprints: the
/// profile saves Changes() and then calls MarkSaved().
class TIndividualCheckInInformation : public QScrollArea
{
    Q_OBJECT

public:
    /// `profileName` gives the person's name as it is typed at that moment.
    TIndividualCheckInInformation(const TCheckInFrameContext& context, std::function<QString()> profileName,
                                  QWidget* parent = nullptr);

    void LoadData(const QString& indID, const QString& familyID);
    /// An empty page, for a person who is not stored yet.
    void StartNewPerson(const QString& indID, const QString& familyID);
    void ClearData() { StartNewPerson({}, {}); }

    TCheckInChanges Changes() const;
    bool DataChanged() const { return !Changes().IsEmpty(); }
    /// Call it after every save that succeeded: a new person can have fingerprints from then on.
    void MarkSaved();

private:
    /// What the page shows, as far as it is stored.
    struct TValues
    {
        QString PassCode;
        QString KeyFobCode;
        QString KioskNote;
        QStringList Allergies;
        QList<int> Needs;
        QList<int> DropOffItems;
        QList<int> ActionCodes;
        QStringList Authorized;
        QList<TDefaultEvent> DefaultEvents;
    };

    TValues Shown() const;
    TFieldContext FieldContext() const;

    QWidget* ChoiceGroup(TListEdit* list);
    /// Without `manage` the list can only be read.
    QWidget* ManagedGroup(int fieldID, QTreeWidget* list, const std::function<void()>& manage, QWidget* note = nullptr);
    void ManageActionCodes();
    void ManageAuthorized();
    void ManageEvents();

    const TCheckInFrameContext FContext;
    const std::function<QString()> FProfileName;
    QString FIndID;
    QString FFamilyID;
    TValues FStored;

    TListEdit* FAllergies;
    TListEdit* FNeeds;
    TListEdit* FDropOffItems;
    TIdentificationPanel* FIdentification;
    QPlainTextEdit* FKioskNote;
    TLineView<TActionCode> FActionCodes = NewActionCodeView();
    TLineView<TPersonLine> FAuthorized = NewAuthorizedView();
    TLineView<TScheduleLine> FEvents = NewEventView();
};

} // namespace harbane::checkin
