#include "checkin/people/search/ui/ciSearchBar.h"

#include "checkin/people/search/ciPersonSearch.h"
#include "common/text/VXStrings.h"
#include "common/ui/VXActions.h"
#include "common/ui/VXLayout.h"
#include "common/ui/controls/VXSingleDatePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace harbane::checkin {
namespace {

constexpr int QuickSearch = 999999;
constexpr int FamilyNameField = 67;

QComboBox* DropDown(const QString& name)
{
    auto* list = Named<QComboBox>(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMaxVisibleItems(20);
    return list;
}

} // namespace

TSearchBar::TSearchBar(TVXData& data, const TDataDictionary& dictionary, TSelectFieldsType type)
    : FData(data),
      FDictionary(dictionary),
      FType(type),
      FFieldChooser(DropDown("cbxSearchField")),
      FValueCaption(new QLabel(tr("Search &For:"))),
      FText(Named<QLineEdit>("editSearchValue")),
      FNumber(Named<QSpinBox>("editNumber")),
      FDate(Named<TVXSingleDatePicker>("editDatePicker")),
      FChoice(DropDown("cbxSearchValue")),
      FContains(Named<QCheckBox>("cBoxContains", tr("Contains"))),
      FEditor(FText)
{
    FFieldChooser->addItem(tr("Name/Envelope #/Email"), QuickSearch);
    for (const TFieldInfo* field : LoadSearchFields(dictionary, type))
        FFieldChooser->addItem(field->userdesc, field->lbl_id);
    FNumber->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    FDate->setSizePolicy(FText->sizePolicy());

    auto* fieldCaption = new QLabel(tr("Search &In:"));
    fieldCaption->setBuddy(FFieldChooser);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setColumnStretch(1, 1);
    grid->addWidget(fieldCaption, 0, 0);
    grid->addWidget(FFieldChooser, 0, 1);
    grid->addWidget(FValueCaption, 1, 0);
    grid->addLayout(Row{FText, FNumber, FDate, FChoice}.AsLayout(), 1, 1);
    grid->addWidget(FContains, 2, 1);

    ShowEditor();
    OnSignal(FFieldChooser, &QComboBox::currentIndexChanged, this, [this] { ShowEditor(); });
    if (type == TSelectFieldsType::ftIndividuals)
        ChooseField(dictionary.GetDescription(FamilyNameField));
}

void TSearchBar::ChooseField(const QString& caption)
{
    if (const int index = FFieldChooser->findText(caption); index >= 0)
        FFieldChooser->setCurrentIndex(index);
}

std::optional<TRecordQuery> TSearchBar::Query() const
{
    const TSearchValue value{.Text = FEditor == FNumber ? QString::number(FNumber->value()) : FText->text(),
                             .Contains = FContains->isChecked(),
                             .Choice = {FChoice->currentData().toString(), FChoice->currentText()},
                             .Day = FDate->AsDateTime().date()};
    if (const TFieldInfo* field = ChosenField())
        return BuildFieldSearch(*field, FType, value);
    if (Trim(value.Text).isEmpty())
        return std::nullopt;
    return BuildQuickSearchSQL(FData, value.Text, value.Contains, FType);
}

void TSearchBar::FocusEditor()
{
    FEditor->setFocus(Qt::ShortcutFocusReason);
}

const TFieldInfo* TSearchBar::ChosenField() const
{
    return FDictionary.GetData(FFieldChooser->currentData().toInt());
}

void TSearchBar::ShowEditor()
{
    const TFieldInfo* field = ChosenField();
    const std::map<TSearchEditor, QWidget*> editors{{TSearchEditor::Text, FText},
                                                    {TSearchEditor::Number, FNumber},
                                                    {TSearchEditor::Date, FDate},
                                                    {TSearchEditor::List, FChoice}};
    FEditor = editors.at(field ? SearchEditorFor(*field) : TSearchEditor::Text);
    for (const auto& [kind, editor] : editors)
        editor->hide();
    FEditor->show();
    FValueCaption->setBuddy(FEditor);
    FContains->setEnabled(FEditor == FText);
    FContains->setChecked(FEditor == FText && field && SearchesAnywhere(*field));

    FChoice->clear();
    if (FEditor == FChoice) {
        for (const TListValue& choice : LoadSearchChoices(FData, FDictionary, *field))
            FChoice->addItem(choice.Text, choice.Key);
        FChoice->setCurrentIndex(-1);
    }
}

} // namespace harbane::checkin
