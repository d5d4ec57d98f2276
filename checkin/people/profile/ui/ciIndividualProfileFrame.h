#pragma once

#include "checkin/people/ciZipCodeLookup.h"
#include "checkin/people/profile/ciProfileData.h"
#include "checkin/people/profile/ui/ciProfileContext.h"

#include <QScrollArea>

class QLabel;

namespace harbane::checkin {

class TFieldEditor;
class TFieldLabel;

/// The profile's first page: a person's fields in the membership records. It stores only lists and captions itself;
/// the profile saves Changes() and then calls MarkSaved().
class TIndividualProfileFrame : public QScrollArea
{
    Q_OBJECT

public:
    explicit TIndividualProfileFrame(const TProfileContext& context, QWidget* parent = nullptr);

    /// Shows a row of QueryProfileData.
    void LoadData(const TRecord& row, const QString& indID);
    void StartNewPerson(const QList<TFieldDefault>& defaults);
    void FocusFirstField();

    QString FirstName() const;
    QString LastName() const;
    QString GetIndividualName() const { return (FirstName() + ' ' + LastName()).trimmed(); }
    /// E-mail 1 as it is typed, and the two that cannot be edited here. Any may be empty.
    QStringList Emails() const;

    /// Whether the user has changed anything. A new person's defaults do not count.
    bool Edited() const;
    /// Finishes what the user is still typing. When something cannot be saved, says so there and returns false.
    [[nodiscard]] bool CheckFields();
    TProfileChanges Changes() const;
    void MarkSaved();

signals:
    void NameChanged();
    void EmailRequested(const QString& address);
    /// CheckFields is about to point at a field.
    void NeedsAttention();

private:
    template <class TEditor = TFieldEditor>
    TEditor& Editor(int fieldID) const
    {
        return dynamic_cast<TEditor&>(*FEditors.value(fieldID));
    }

    QStringList Values() const;
    bool CheckNameFields();
    bool CheckDates();
    void PointAt(QWidget& control);

    void ConnectNames();
    void ConnectAddress();
    void ConnectFlags();
    void ConnectLabels();
    void ShowComputedTexts();
    void SelectEnvelopeNumber();
    void ChangeFieldName(const TFieldLabel& label);

    const TProfileContext FContext;
    QHash<int, QWidget*> FEditors;
    QLabel* FGraduation;
    TZipCodeLookup FZipCodes;
    TEditMode FProfileEditMode = TEditMode::emNew;
    bool FLoading = false;
    QStringList FOtherEmails;
    QStringList FStartValues;
};

} // namespace harbane::checkin
