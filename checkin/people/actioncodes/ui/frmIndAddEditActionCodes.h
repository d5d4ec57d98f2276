#pragma once

#include "checkin/frame/ui/ciBaseForm.h"
#include "checkin/people/actioncodes/ciActionCodeSystem.h"

#include <functional>

class QPushButton;
class QTreeWidget;

namespace harbane::checkin {

/// Chooses up to three codes for a person, in order, from the church's codes: by buttons, Enter, double-click or by
/// dragging them between and within the two lists.
class TFormIndAddEditActionCodes : public TCustomCheckInForm
{
    Q_OBJECT

public:
    /// `save` stores the chosen codes; while it returns false the dialog stays open.
    TFormIndAddEditActionCodes(const QString& name, const QList<TActionCode>& selected,
                               const QList<TActionCode>& available, std::function<bool(const QList<TActionCode>&)> save,
                               QWidget* owner);

    QList<TActionCode> Selected() const;
    /// What a drop of the selected lines of `source` at `position` of `target` does.
    void Drop(QTreeWidget& target, QTreeWidget& source, const QPoint& position);

private:
    void AddCode();
    void RemoveCode();
    /// Moves the line into `target` before `row`, or to its end when `row` is -1.
    void MoveLine(QTreeWidget& target, QTreeWidgetItem* line, int row);
    bool IsFull() const;
    void UpdateButtons();
    void Save();

    std::function<bool(const QList<TActionCode>&)> FSave;
    QTreeWidget* FAvailable;
    QTreeWidget* FSelected;
    QPushButton* FAdd;
    QPushButton* FRemove;
};

} // namespace harbane::checkin
