/*
 * Keeps a list of adults, a picture and a row of commands in step with one chosen person.
 * ShowAdultsOf loads the adults into FAdults and adds one list row for each in the same order, so
 * a row number is also an index into FAdults. A change of selection runs ShowSelectedAdult, which
 * sets the picture and enables the commands that fit. ToggleFieldPanel saves a changed choice of
 * verification fields, rebuilds the columns and then loads the adults again, in that order,
 * because ShowAdultsOf reads the fields to load from the columns.
 */
#include "checkin/checkin/checkout/ui/ciAdultsPanel.h"

#include "checkin/checkin/checkout/ui/ciCheckOutControls.h"
#include "checkin/checkin/checkout/ui/ciPopPicture.h"
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/grids/ui/ciVerifyFields.h"
#include "checkin/frame/ui/ciListView.h"
#include "checkin/frame/ui/ciStyle.h"
#include "common/ui/VXActions.h"
#include "common/ui/controls/VXListItems.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace harbane::checkin {
namespace {

constexpr int RowHeight = 32;
constexpr int FieldPanelWidth = 270;

/// Runs `change` with each column at its own width. On screen the last one also fills the rest of the list, but at
/// that width it would be saved, and push the fields that are chosen later out of sight.
void AtOwnWidths(QTreeWidget& list, const std::function<void()>& change)
{
    list.header()->setStretchLastSection(false);
    change();
    list.header()->setStretchLastSection(true);
}

/// Half a name or half a phone number verifies nobody.
void WidenToFit(QTreeWidget& list)
{
    constexpr int padding = 16;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        for (int column = 0; column < list.columnCount(); ++column) {
            const int needed = list.fontMetrics().horizontalAdvance(list.topLevelItem(row)->text(column)) + padding;
            // Columns only grow here: one at 100 pixels whose text takes 130 becomes 146, while a
            // text of 70 needs 86 and leaves it at 100.
            list.setColumnWidth(column, std::max(list.columnWidth(column), needed));
        }
    }
}

} // namespace

// Members are initialised in the order of the class declaration, and NewFieldPanel already uses
// FFieldList and FFields, so these two must stay declared before FFieldPanel. The services are
// kept by reference and must outlive the panel.
TAdultsPanel::TAdultsPanel(const TCheckOutServices& services)
    : FServices(services),
      FFields(LoadVerifyFields(services.Config, services.Dictionary)),
      FTitle(PlainLabel()),
      FList(NewListView("adults", {})),
      FPicture(Named<TPopPicture>("guardianPicture", services.Data)),
      FFieldList(Named<QListWidget>("verifyFields")),
      FFieldPanel(NewFieldPanel()),
      FChooseFields(NewCommandButton("chooseFields", tr("Choose Verification Fields"), "list-check",
                                     [this] { ToggleFieldPanel(); })),
      FViewDetails(NewCommandButton("viewAdult", tr("View Individual Details"), "person-vcard",
                                    [this] { FServices.ShowIndividual(SelectedAdult().value().IndID); })),
      FSendMessage(NewCommandButton("sendMessage", tr("Send Message to Authorized Individual"), "envelope",
                                    [this] { PopUpMessageMenu(); })),
      FMessageMenu(new QMenu(this))
{
    FTitle->setFont(Bold(font()));
    FTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FPicture->Switch()->setObjectName("showGuardianPicture");
    FList->setAccessibleName(tr("Authorized Individuals"));
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    ShowGridLines(*FList);
    AtOwnWidths(*FList, [this] { BuildVerifyColumns(*FList, FFields, FServices.Config); });

    SetContent(this,
               Column{
                   Row{Grow(FTitle), FPicture->Switch()},
                   Grow(Row{FFieldPanel, Grow(FList), FPicture}),
                   Row{FChooseFields, FViewDetails, FSendMessage, Stretch()},
               }
                   .Margins({0, 6, 0, 0}));
    FFieldPanel->hide();

    OnSignal(FList, &QTreeWidget::itemSelectionChanged, this, [this] { ShowSelectedAdult(); });
    // click() does nothing on a disabled button, so a right-click opens the menu only when a
    // message can be sent.
    OnSignal(FList, &QWidget::customContextMenuRequested, this, [this] { FSendMessage->click(); });
    ShowAdultsOf(std::nullopt);
}

QWidget* TAdultsPanel::NewFieldPanel()
{
    FFieldList->setAccessibleName(tr("Verification Fields"));
    FFieldList->setDragDropMode(QAbstractItemView::InternalMove);
    ShowVerifyFields(*FFieldList, FFields);

    auto* panel = new TVXPanel;
    panel->setFixedWidth(FieldPanelWidth);
    panel->SetColor(AppStyle().Colors().ThemePrimaryColor);
    panel->SetColorBorder(AppStyle().Colors().AccentBorderColor);
    panel->SetShowBorder(true);
    const Column buttons{
        NewCommandButton("tagAllFields", tr("Tag All"), {}, [this] { CheckAllItems(*FFieldList); }),
        NewCommandButton("untagAllFields", tr("Untag All"), {}, [this] { UncheckAllItems(*FFieldList); }),
        Stretch(),
        NewCommandButton("saveFields", tr("Save"), {}, [this] { ToggleFieldPanel(); }),
    };
    SetContent(panel, Row{Grow(FFieldList), buttons}.Margins(6));
    return panel;
}

void TAdultsPanel::ShowAdultsOf(std::optional<TOpenCheckIn> person)
{
    // A person without both IDs counts as nobody, which leaves the list empty.
    if (person && (person->Key.IndID.isEmpty() || person->Key.SessionID.isEmpty()))
        person.reset();
    const bool samePerson = person && FPerson && person->Key == FPerson->Key;
    // The selection is read before the list is cleared, or there would be none to restore.
    const QString chosenID = samePerson ? SelectedAdult().value_or(TAuthorizedAdult()).IndID : QString();

    // Should the look-up fail, the adults of the person before must not be left standing.
    FPerson = person;
    // FAdults goes first: a selection signal sent while the list empties then finds no adult
    // instead of one that is about to go.
    FAdults.clear();
    FList->clear();
    ShowSelectedAdult();
    FTitle->setText(person ? tr("Authorized Individuals for: %1").arg(person->Name) : tr("Authorized Individuals: "));
    if (!person)
        return;

    QList<int> fieldIDs;
    // Columns 0 and 1 hold the name and the relationship; the verification fields start at 2.
    for (int column = 2; column < FList->columnCount(); ++column)
        fieldIDs += VerifyColumnField(*FList, column);
    FAdults =
        LoadAuthorizedForCheckOut(FServices.Data, FServices.Config, FServices.Dictionary, person->Key.IndID, fieldIDs);

    // The first adult is the fallback. With rows A, B, C and B selected before, A is taken first,
    // B replaces it and C changes nothing; if B is no longer listed, A stays.
    QTreeWidgetItem* chosen = nullptr;
    for (const TAuthorizedAdult& adult : std::as_const(FAdults)) {
        auto* item = new QTreeWidgetItem(FList, QStringList{adult.Name, adult.Relationship} + adult.Verification);
        item->setSizeHint(0, {0, RowHeight});
        if (!chosen || adult.IndID == chosenID)
            chosen = item;
    }
    FList->setCurrentItem(chosen);
    AtOwnWidths(*FList, [this] { WidenToFit(*FList); });
}

std::optional<TAuthorizedAdult> TAdultsPanel::SelectedAdult() const
{
    // With nothing selected, value(0) is null and the index is -1, which gives no adult.
    const int row = FList->indexOfTopLevelItem(FList->selectedItems().value(0));
    return row >= 0 && row < FAdults.size() ? std::optional(FAdults[row]) : std::nullopt;
}

void TAdultsPanel::SaveColumnWidths() const
{
    AtOwnWidths(*FList, [this] { SaveVerifyColumnWidths(*FList, FServices.Config); });
}

// Both the button below the list and the panel's own Save come here, so each call either opens the
// panel or closes it and saves what changed.
void TAdultsPanel::ToggleFieldPanel()
{
    const bool open = FFieldPanel->isHidden();
    FFieldPanel->setVisible(open);
    FChooseFields->setText(open ? tr("Save Verification Fields") : tr("Choose Verification Fields"));

    const TVerifyFields fields = VerifyFieldsOf(*FFieldList);
    if (open || fields == FFields)
        return;
    SaveVerifyFields(FServices.Config, fields);
    FFields = fields;
    AtOwnWidths(*FList, [this] { BuildVerifyColumns(*FList, FFields, FServices.Config); });
    ShowAdultsOf(FPerson);
}

void TAdultsPanel::ShowSelectedAdult()
{
    const TAuthorizedAdult adult = SelectedAdult().value_or(TAuthorizedAdult());
    FPicture->ShowPerson(adult.Name, adult.IndID);
    // An empty ID, as with no selection, disables the button; its handler calls value() on the
    // selected adult, which would throw without one.
    FViewDetails->setEnabled(FServices.Profiles.CanShowIndividual() && !adult.IndID.isEmpty());
    FSendMessage->setEnabled(FServices.ShowSendMessage && !EmailChoices(adult.Emails, FServices.Dictionary).isEmpty());
}

void TAdultsPanel::PopUpMessageMenu()
{
    FMessageMenu->clear();
    // popup() returns at once, before a command is chosen, so each command holds its own copy of
    // the choice.
    for (const TEmailChoice& choice : EmailChoices(SelectedAdult().value().Emails, FServices.Dictionary))
        AddCommand(*FMessageMenu, choice.Caption, true,
                   [this, choice] { FServices.ShowSendMessage(choice.Recipients, window()); });
    FMessageMenu->popup(QCursor::pos());
}

} // namespace harbane::checkin
