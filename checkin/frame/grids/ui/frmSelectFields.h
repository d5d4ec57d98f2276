#pragma once

#include "checkin/frame/grids/ciGridSettings.h"
#include "checkin/frame/ui/ciBaseForm.h"

class QTreeWidget;

namespace harbane::checkin {

/// Where the user picks the columns of a list, and their order.
class TFormSelectFields : public TCheckInBaseForm
{
    Q_OBJECT

public:
    /// The `required` fields are marked, and cannot be removed.
    TFormSelectFields(const TDataDictionary& dictionary, TSelectFieldsType type, TFieldList fields, QWidget* owner,
                      TFieldList required = {});

    bool FieldsChanged() const { return FFieldsChanged; }
    TFieldList SelectedFields() const;

    /// The selected lines of `source` were let go at a point of `target`.
    void Drop(QTreeWidget& target, QTreeWidget& source, QPoint point);

private:
    void Fill(const TDataDictionary& dictionary, TSelectFieldsType type, const TFieldList& fields);
    void Add();
    void Remove();
    void Move(int step);
    bool KeyPressed(const QKeyEvent& key);

    QTreeWidget* FAvailable;
    QTreeWidget* FSelected;
    TFieldList FRequiredFields;
    bool FFieldsChanged = false;
};

/// The new list; nothing unless the user changed it and saved.
std::optional<TFieldList> SelectGridFields(const TDataDictionary& dictionary, TSelectFieldsType type,
                                           const TFieldList& fields, QWidget* owner);

} // namespace harbane::checkin
