/*
 * Shows databases in a modal window and gives the index of the row that was chosen. One model,
 * filled once in the order of the rows given, feeds both a list and a tree, and the two share a
 * selection model, so that the selection outlasts a change of view. SetView decides which of them
 * is in front and lays the list out in one of three ways. Choosing ends the window with mrOk, and
 * the caller then reads the row from the form; cancelling asks first and clears the selection.
 */
#include "cloud/ui/frmDatabases.h"

#include "common/ui/VXActions.h"
#include "common/ui/VXIcons.h"
#include "common/ui/dialogs/VXMessageDlgs.h"

#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

namespace harbane::cloud {
namespace {

// Caption is only marked for translation and goes through tr when it is shown, since a
// compile-time table cannot hold the translated text.
struct TViewInfo
{
    TFormDatabases::TView View;
    const char* Caption;
    const char* Icon;
};

/// In the order in which the view button steps through them.
constexpr std::array Views{
    TViewInfo{TFormDatabases::TView::List, QT_TRANSLATE_NOOP("TFormDatabases", "List"), "list-ul"},
    TViewInfo{TFormDatabases::TView::Details, QT_TRANSLATE_NOOP("TFormDatabases", "Details"), "list-columns-reverse"},
    TViewInfo{TFormDatabases::TView::LargeIcons, QT_TRANSLATE_NOOP("TFormDatabases", "Large Icons"), "grid-3x2-gap"},
    TViewInfo{TFormDatabases::TView::SmallIcons, QT_TRANSLATE_NOOP("TFormDatabases", "Small Icons"), "grid-3x3-gap"},
};

// The search result is used unchecked, so a value added to TView needs an entry in Views as well.
const TViewInfo& InfoOf(TFormDatabases::TView view)
{
    return *std::ranges::find(Views, view, &TViewInfo::View);
}

QStandardItemModel* RowsModel(const QList<TCloudDatabase>& rows, QObject* parent)
{
    auto* model = new QStandardItemModel(0, 2, parent);
    model->setHorizontalHeaderLabels({TFormDatabases::tr("Description"), TFormDatabases::tr("Database Name")});
    const QIcon icon = Icon("database");
    for (const TCloudDatabase& row : rows) {
        auto* description = new QStandardItem(icon, row.Description);
        auto* name = new QStandardItem(row.Name);
        // Items are editable by default, and the double click that chooses a database would open
        // an editor too.
        for (QStandardItem* item : {description, name})
            item->setEditable(false);
        // Rows are added in the order given and not sorted later, so a model row is also the index
        // in `rows`.
        model->appendRow({description, name});
    }
    return model;
}

} // namespace

TFormDatabases::TFormDatabases(const QList<TCloudDatabase>& rows, QWidget* owner)
    : TVXForm(owner),
      FModel(RowsModel(rows, this)),
      FViews(new QStackedWidget),
      FList(Named<QListView>("lvDatabases")),
      FDetails(Named<QTreeView>("tvDatabases")),
      FViewButton(Named<QToolButton>("btnView")),
      FChoose(Named<QPushButton>("btnChoose", tr("Choose Database")))
{
    auto* cancel = Named<QPushButton>("btnCancel", tr("Cancel"));
    FList->setModel(FModel);
    FDetails->setModel(FModel);
    // This must follow both setModel calls, because setModel gives a view a new selection model of
    // its own.
    FDetails->setSelectionModel(FList->selectionModel());
    FDetails->setRootIsDecorated(false);
    FDetails->setSelectionBehavior(QAbstractItemView::SelectRows);
    FDetails->setUniformRowHeights(true);
    // Left on, this would overrule the resize mode that the last column gets below.
    FDetails->header()->setStretchLastSection(false);
    FDetails->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FDetails->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{FList, FDetails}) {
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setAccessibleName(tr("Databases"));
        OnSignal(view, &QAbstractItemView::doubleClicked, this, [this] { ChooseDatabase(); });
    }
    FViews->addWidget(FList);
    FViews->addWidget(FDetails);

    auto* menu = new QMenu(FViewButton);
    for (const TFormDatabases::TView view : {TView::LargeIcons, TView::SmallIcons, TView::List, TView::Details})
        OnClick(menu->addAction(Icon(InfoOf(view).Icon), tr(InfoOf(view).Caption)), [this, view] { SetView(view); });
    FViewButton->setMenu(menu);
    // A click on the button itself steps to the next view, while its arrow opens the menu.
    FViewButton->setPopupMode(QToolButton::MenuButtonPopup);
    FViewButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    OnClick(FViewButton, [this] {
        // The remainder leads from the last view back to the first: Small Icons is at 3, and (3 +
        // 1) % 4 gives 0, which is List.
        const auto next = (std::ranges::find(Views, FView, &TViewInfo::View) - Views.begin() + 1) % Views.size();
        SetView(Views.at(next).View);
    });

    setWindowTitle(tr("Cloud Databases"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetDefaultSize({520, 360});
    SetContent(Column{
        Row{Grow(PlainLabel(tr("Choose the database you want to use."))), FViewButton}.Margins(0),
        Grow(FViews),
        Buttons{FChoose, cancel},
    });
    FChoose->setDefault(true);
    FChoose->setEnabled(false);
    // FView says List already, but the call is still needed to give the button its caption and
    // icon and the list its layout.
    SetView(TView::List);

    OnSignal(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
             [this] { FChoose->setEnabled(SelectedRow().has_value()); });
    OnClick(FChoose, [this] { ChooseDatabase(); });
    OnClick(cancel, [this] { reject(); });
    SetCloseQuery([this] { return ConfirmCancel(); });
}

std::optional<int> TFormDatabases::SelectedRow() const
{
    // A row picked in the tree gives two indexes, one for each column, and one picked in the list
    // may give a single one. The first names the right row either way.
    const QModelIndexList selected = FList->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.first().row();
}

void TFormDatabases::SetView(TView view)
{
    FView = view;
    FViewButton->setText(tr(InfoOf(view).Caption));
    FViewButton->setIcon(Icon(InfoOf(view).Icon));
    FViews->setCurrentWidget(view == TView::Details ? static_cast<QWidget*>(FDetails) : FList);

    // Large icons stand above their names; small ones stand beside them, in rows.
    const bool large = view == TView::LargeIcons;
    const bool rows = view == TView::SmallIcons;
    // All the layout settings are given again for each view, so that nothing of the view before is
    // left over.
    FList->setViewMode(large ? QListView::IconMode : QListView::ListMode);
    FList->setFlow(large || rows ? QListView::LeftToRight : QListView::TopToBottom);
    FList->setWrapping(large || rows);
    FList->setIconSize(large ? QSize(48, 48) : QSize(16, 16));
    // An empty size turns the grid off, and the items take the room they need.
    FList->setGridSize(large ? QSize(144, 96) : QSize());
    FList->setSpacing(rows ? 4 : 0);
    // In icon mode a list lets its items be dragged about unless it is told otherwise.
    FList->setMovement(QListView::Static);
    FList->setResizeMode(QListView::Adjust);
    FList->setWordWrap(large);
    FList->setTextElideMode(Qt::ElideRight);
}

void TFormDatabases::ChooseDatabase()
{
    // A double click comes here without passing the button's enabled state, so the selection is
    // looked at again.
    done(SelectedRow() ? mrOk : mrCancel);
}

bool TFormDatabases::ConfirmCancel()
{
    const int answer = TaskDialogTwoButtons(tr("Cancel Database Selection"),
                                            tr("Are you sure you want to cancel your database selection?"), {},
                                            tr("Yes"), tr("No"), TTaskDialogIcon::tiQuestion, this, SecondButton);
    // Any answer but Yes keeps the window open and the selection as it was.
    if (answer != FirstButton)
        return false;
    // SelectedRow gives nothing after a cancel, even if a row had been picked before.
    FList->selectionModel()->clearSelection();
    return true;
}

std::optional<int> ShowDatabases(const QString& title, const QList<TCloudDatabase>& rows, QWidget* owner)
{
    TFormDatabases form(rows, owner);
    form.setWindowTitle(title);
    if (form.ShowModal() != mrOk)
        return std::nullopt;
    return form.SelectedRow();
}

} // namespace harbane::cloud
