#include "email/accounts/ui/frmEmailSettingsList.h"

#include "common/ui/VXActions.h"
#include "common/ui/dialogs/VXMessageDlgs.h"
#include "email/accounts/ui/frmUserEmailSettings.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace harbane::email {
namespace {

QString EditorTitle(bool isNew)
{
    const QString first =
        isNew ? TFormEmailSettingsList::tr("Complete the information below to send email via your email server.")
              : TFormEmailSettingsList::tr("Edit the information below to send email via your email server.");
    return first + "\n\n"
           + TFormEmailSettingsList::tr("For information on your email server settings contact your Network "
                                        "Administrator or your Internet email provider.");
}

} // namespace

TFormEmailSettingsList::TFormEmailSettingsList(TSMTPSettingsList& accounts, TTOLMSMTPClient& client,
                                               const QString& headerText, QWidget* owner)
    : TVXForm(owner),
      FAccounts(accounts),
      FClient(client),
      FList(Named<QTreeWidget>("lvAccounts")),
      FEdit(Named<QPushButton>("btnEdit", tr("Edit"))),
      FDelete(Named<QPushButton>("btnDelete", tr("Delete"))),
      FSetDefault(Named<QPushButton>("btnSetDefault", tr("Set Default")))
{
    auto* add = Named<QPushButton>("btnAdd", tr("Add"));
    auto* close = Named<QPushButton>("btnClose", tr("Close"));
    auto* header = Named<QLabel>("lblHeader");
    header->setTextFormat(Qt::PlainText);
    header->setText(headerText.isEmpty() ? tr("Manage and configure your email accounts.") : headerText);
    header->setWordWrap(true);
    QFont bigger = header->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.2);
    header->setFont(bigger);

    FList->setHeaderLabels({tr("Default"), tr("Name"), tr("Host"), tr("Email")});
    FList->setRootIsDecorated(false);
    FList->setUniformRowHeights(true);
    FList->setAllColumnsShowFocus(true);
    for (const auto& [column, width] : {std::pair{0, 75}, {1, 150}, {2, 175}, {3, 200}})
        FList->header()->resizeSection(column, width);

    setWindowTitle(tr("Email Account Settings"));
    SetContent(Column{
        header,
        Row{add, FEdit, FDelete, FSetDefault, Stretch()}.Margins(0),
        Grow(FList),
        Buttons{close},
    });
    setMinimumSize(660, 300);
    SetDefaultSize({680, 360});
    SetShowSizeGrip(true);
    UpdateButtons();

    OnClick(add, [this] { OpenEditor(std::nullopt); });
    OnClick(FEdit, [this] { Edit(); });
    OnClick(FDelete, [this] { Delete(); });
    OnClick(FSetDefault, [this] { SetDefault(); });
    OnClick(close, [this] { accept(); });
    OnSignal(FList, &QTreeWidget::itemDoubleClicked, this, [this] { Edit(); });
    connect(FList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    LoadListView();
}

void TFormEmailSettingsList::LoadListView()
{
    const int selected = FList->currentIndex().isValid() ? FList->currentIndex().row() : -1;
    FList->clear();
    for (const TAccountRow& row : FAccounts.ListRows()) {
        auto* item = new QTreeWidgetItem(FList, {row.Default, row.Name, row.Host, row.Email});
        item->setData(0, Qt::UserRole, row.ID);
    }
    if (selected >= 0 && selected < FList->topLevelItemCount())
        FList->setCurrentItem(FList->topLevelItem(selected));
    UpdateButtons();
}

void TFormEmailSettingsList::UpdateButtons()
{
    const bool selected = !FList->selectedItems().isEmpty();
    for (QPushButton* button : {FEdit, FDelete, FSetDefault})
        button->setEnabled(selected);
}

std::optional<int> TFormEmailSettingsList::SelectedID() const
{
    const QList<QTreeWidgetItem*> items = FList->selectedItems();
    return items.isEmpty() ? std::nullopt : std::optional(items.first()->data(0, Qt::UserRole).toInt());
}

void TFormEmailSettingsList::OpenEditor(std::optional<int> id)
{
    TFormUserEmailSettings editor(FAccounts, FClient, EditorTitle(!id), id, this);
    if (editor.ShowModal() != mrOk)
        return;
    // Shown again whether or not the save worked: the list holds the change either way.
    const auto refill = qScopeGuard([this] { LoadListView(); });
    if (id)
        FAccounts.UpdateSettings(editor.Account());
    else
        FAccounts.SaveNewSettings(editor.Account());
}

void TFormEmailSettingsList::Edit()
{
    if (const auto id = SelectedID())
        OpenEditor(id);
}

void TFormEmailSettingsList::Delete()
{
    const auto id = SelectedID();
    if (!id)
        return;
    if (TaskDialogTwoButtons(tr("Delete Account"), tr("Are you sure want to delete the selected account?"), {},
                             tr("Delete"), tr("No"), TTaskDialogIcon::tiQuestion, this, FirstButton + 1)
        != FirstButton)
        return;
    const auto refill = qScopeGuard([this] { LoadListView(); });
    FAccounts.DeleteSetting(*id);
}

void TFormEmailSettingsList::SetDefault()
{
    const auto id = SelectedID();
    if (!id)
        return;
    const auto refill = qScopeGuard([this] { LoadListView(); });
    FAccounts.SetDefault(*id);
}

void ConfigureSettingsV2(TSMTPSettingsList& accounts, TTOLMSMTPClient& client, const QString& headerText,
                         QWidget* owner)
{
    TFormEmailSettingsList manager(accounts, client, headerText, OwnerOrActiveWindow(owner));
    if (!accounts.LoadFault().isEmpty())
        InfoMessage(manager.windowTitle(), accounts.LoadFault(),
                    TFormEmailSettingsList::tr("Its accounts are not shown. The file is kept as %1 when an account "
                                               "is saved.")
                        .arg(accounts.FileName() + ".bad"),
                    {}, manager.parentWidget());
    manager.ShowModal();
}

} // namespace harbane::email
