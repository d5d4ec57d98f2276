#pragma once

#include "cloud/uRDBAPI.h"
#include "common/ui/forms/VXForm.h"

class QListView;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QToolButton;
class QTreeView;

namespace harbane::cloud {

/// Lets the customer pick one of the hosted databases, as a list, with details, or as large or small icons.
class TFormDatabases : public TVXForm
{
    Q_OBJECT

public:
    enum class TView { List, Details, LargeIcons, SmallIcons };

    TFormDatabases(const QList<TCloudDatabase>& rows, QWidget* owner);

    /// The index in the rows given; nothing while no row is selected.
    std::optional<int> SelectedRow() const;
    void SetView(TView view);
    TView View() const { return FView; }

private:
    void ChooseDatabase();
    bool ConfirmCancel();

    QStandardItemModel* FModel;
    QStackedWidget* FViews;
    QListView* FList;
    QTreeView* FDetails;
    QToolButton* FViewButton;
    QPushButton* FChoose;
    TView FView = TView::List;
};

/// The index in `rows` of the database chosen; nothing when the user cancels.
std::optional<int> ShowDatabases(const QString& title, const QList<TCloudDatabase>& rows, QWidget* owner);

} // namespace harbane::cloud
