#pragma once

#include "checkin/people/lists/ciValueList.h"
#include "checkin/people/profile/save/ciProfileChanges.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace harbane {
class TRecord;
}

namespace harbane::checkin {

class TCheckEdit;
class TImageEdit;

/// The panel beside a profile's pages: the picture, who the person is, and who last changed the record.
class TProfileSummary : public QWidget
{
    Q_OBJECT

public:
    explicit TProfileSummary(const TFieldContext& context, QWidget* parent = nullptr);

    /// Shows a row of QueryProfileData.
    void LoadData(const TRecord& row);
    /// Leaves the picture as it is.
    void LoadLabels(const TRecord& row);
    /// `head` is the row of the head of the family that the visitor joins.
    void StartNewPerson(TVisitorType type, const std::optional<TRecord>& head);
    void SetName(const QString& name);

    bool Edited() const;
    void AddChangesTo(TProfileChanges& changes) const;
    void MarkSaved();

private:
    void AddPictureCommands();
    /// Takes over a temporary file, if there is one.
    void TakePicture(const std::optional<QString>& fileName);
    void SetPicture(const QByteArray& jpeg);
    void ShowPictureOrButton();

    const TFieldContext FContext;
    TImageEdit* const FImage;
    QToolButton* const FAddPicture;
    TCheckEdit* const FUnlisted;
    QLabel* const FName;
    QWidget* FLabels = nullptr;
    QByteArray FNewPicture;
};

} // namespace harbane::checkin
