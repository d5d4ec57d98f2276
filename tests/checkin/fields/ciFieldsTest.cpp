/*
 * Drives the field editors, the value lists behind them and their dialogs with simulated keys and
 * clicks, and compares the outcome with the database. The Fields fixture puts editors into Frame,
 * bound by field number, and Fill loads one person's row into them; the tests then look at values,
 * modified states and tables. Answers to a dialog have to be queued on User before the call that
 * opens it, because that call returns only when the dialog has closed.
 */
#include "checkin/frame/ciAppConfig.h"
#include "checkin/frame/ciDataDictionary.h"
#include "checkin/frame/ui/editors/ciEmailEdit.h"
#include "checkin/frame/ui/editors/ciFieldLabels.h"
#include "checkin/frame/ui/editors/ciTextEdits.h"
#include "checkin/frame/ui/editors/ciValueEdits.h"
#include "checkin/people/fields/ui/ciFieldFrames.h"
#include "checkin/people/fields/ui/ciListControls.h"
#include "checkin/people/fields/ui/frmBulkAdd.h"
#include "checkin/people/fields/ui/frmEditSingleListItems.h"
#include "checkin/people/fields/ui/frmSelectListItems.h"
#include "tests/checkin/fixture/TestChurch.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ui/TestWindows.h"

#include <QTest>

namespace harbane::test {
namespace {

using namespace checkin;

TEST(Editors, OnlyTypedPlainLettersBecomeCapitals)
{
    using enum TWordFormat;
    // The é is typed small and stays small in every format, even where it begins a word or the
    // rest becomes capitals.
    for (const auto& [format, shown] : {std::pair{wfNormal, "mary ann élan"},
                                        {wfProper, "Mary Ann élan"},
                                        {wfFirstChar, "Mary ann élan"},
                                        {wfUpper, "MARY ANN éLAN"}}) {
        TTextEdit field;
        field.WordFormat = format;
        TypeKeys(field, "mary ann élan");
        EXPECT_EQ(field.text(), shown);
    }
}

TEST(Editors, OnlyBareDigitsArePunctuatedAsAPhoneNumber)
{
    // Seven digits take the given area code, if there is one; ten bring their own, so 614 is
    // ignored for 2125550100; eleven keep their leading 1 in front. Text that already has a
    // hyphen, or has only five digits, comes back as typed.
    for (const auto& [typed, area, shown] : {std::tuple{"5550100", "", "555-0100"},
                                             {"5550100", "614", "(614) 555-0100"},
                                             {"2125550100", "614", "(212) 555-0100"},
                                             {"12125550100", "", "1 (212) 555-0100"},
                                             {"555-010", "614", "555-010"},
                                             {"55501", "614", "55501"}})
        EXPECT_EQ(FormatPhoneNumber(typed, area), shown);
}

TEST(BulkAdd, RefusesRepeatsAndCutsLongLines)
{
    // The second "red" is refused although its case differs, which leaves Red, Green and Blue. The
    // cursor at the end stands on Blue, so that is the line deleted. The 120 characters go
    // straight into the memo, past the Add button, and are cut to 100 when the lines are read.
    TFormBulkAdd form(nullptr);
    form.show();
    for (const char* item : {"Red", "red", "Green", "Blue"}) {
        Type(form, "edItem", item);
        Click(form, "btnAdd");
    }
    auto& memo = Find<QPlainTextEdit>(form, "memoItems");
    memo.moveCursor(QTextCursor::End);
    Click(form, "btnDelete");
    memo.appendPlainText(QString(120, 'x'));
    EXPECT_EQ(form.Lines(), (QStringList{"Red", "Green", QString(100, 'x')}));
}

class Fields : public TDatabaseTest
{
protected:
    // The body runs after all members are built, so the family is already in the database and
    // Context already made when the dictionary is loaded.
    Fields() { Dictionary.Load(Data); }

    template <class TEditor, class... TArguments>
    TEditor& Add(int fieldID, TArguments... arguments)
    {
        // Frame is the parent and deletes the editor, so the reference is good for the whole test.
        // Being a child of Frame is also what lets the fill and clear functions find it.
        auto* editor = new TEditor(arguments..., &Frame);
        editor->DBFieldID = fieldID;
        return *editor;
    }

    TComboEdit& AddCombo(int fieldID, const QString& list, TDataStyle style)
    {
        auto& combo = Add<TComboEdit>(fieldID);
        combo.setEditable(true);
        // List name and data style must be set before the load, since the combo itself is all that
        // tells LoadReferenceCombo what to fetch.
        combo.DBKeyColumn = list;
        combo.DBDataStyle = style;
        LoadReferenceCombo(Context, combo);
        return combo;
    }

    TListEdit& AddList(int fieldID, TListKeys keys, const QString& name)
    {
        auto& list = Add<TListEdit>(fieldID);
        list.Keys = keys;
        list.DBKeyColumn = name;
        return list;
    }

    void Fill(const QString& indID, const QString& columns = "*")
    {
        // The row is used without a check, so the person must exist. Naming fewer columns leaves
        // the editors of the others without a value to read, which is how a failing control is
        // provoked.
        const auto row = Data.QueryRow("select " + columns + " from csind where ind_id = :id", {{"id", indID}});
        FillExtendedControls(Frame, Context, *row, {}, TDataType::dtIndividual, indID);
    }

    void Enters(const QString& text)
    {
        // The text is captured by copy because the handler runs after this method has returned.
        User.AtNextWindow([text](QWidget& box) {
            box.findChild<QLineEdit*>()->setText(text);
            TypeKeys(box, "\n");
        });
    }

    TAppConfiguration Config;
    TDataDictionary Dictionary;
    const TFieldContext Context{Data, Config, Dictionary};
    const TTestFamily Lees = AddFamily(Data, 1, "Lee");
    // Members are destroyed in reverse order, so Frame and its editors go while the context,
    // dictionary and configuration declared above still exist.
    QWidget Frame;
    TUser User;
};
ON_BOTH_BACK_ENDS(Fields);

TEST_P(Fields, EveryEditorIsModifiedExactlyWhileItDiffersFromWhatWasLoaded)
{
    Data.Execute("update csind set addr1 = '1 Elm St|Apt 2|', zip = '43004', h_phone = '6145550100', user_number1 = 7,"
                 " birth_dt = '02/03/1980', no_directory = '1', city = 'Nowhere', marital_cd = '0000000000000058'");
    const TItemData nuts = AddAllergy(Data, "Brazil nuts");
    GiveAllergy(Data, Lees.Father, nuts);
    // Each case holds an editor, the value it should give after loading and a different one. The
    // loaded text can differ from the stored one: the bars in addr1 become line breaks, the phone
    // number gets its punctuation, and 02/03/1980 reads as 19800203.
    const std::vector<std::tuple<TFieldEditor*, QString, QString>> cases{
        {&Add<TTextEdit>(36), "Tom", "Tim"},
        {&Add<TMaskEdit>(41, "99999"), "43004", "43005"},
        {&Add<TMemoEdit>(70), "1 Elm St\nApt 2", "2 Oak St"},
        {&Add<TPhoneEdit>(79), "(614) 555-0100", "5550199"},
        {&Add<TEmailEdit>(84), "tom@example.org", "tim@example.org"},
        {&Add<TSpinEdit>(581), "7", ""},
        {&Add<TDateEdit>(21), "19800203", "0203"},
        {&Add<TCheckEdit>(62), "1", "0"},
        {&AddCombo(2, "CITY", TDataStyle::cbxText), "Nowhere", "Somewhere"},
        {&AddCombo(4, "MARITAL", TDataStyle::cbxKey), "0000000000000058", ""},
    };
    auto& allergies = AddList(491, TListKeys::Text, "UDF3");
    Fill(Lees.Father);

    // Setting the loaded value again must clear the modified state, so it has to come from
    // comparing with what was loaded and not from a flag that an edit sets.
    for (const auto& [editor, loaded, other] : cases) {
        SCOPED_TRACE(editor->DBFieldID);
        EXPECT_EQ(editor->EditValue(), loaded);
        EXPECT_FALSE(editor->EditModified());
        editor->SetEditValue(other);
        EXPECT_TRUE(editor->EditModified());
        editor->SetEditValue(loaded);
        EXPECT_FALSE(editor->EditModified());
    }
    // The box is unchecked while its value is "1": it shows the opposite of the no_directory
    // column.
    EXPECT_FALSE(Frame.findChild<QCheckBox*>()->isChecked());
    ASSERT_EQ(allergies.Items().value(0).Text, "Brazil nuts");
    // The loaded allergy is not among the added keys; only the new one is.
    allergies.AddItem("Eggs", "12");
    EXPECT_EQ(allergies.AddedKeys(), QStringList{"12"});

    // Clearing also resets what the editors compare with. Typing "Tom", the very name loaded
    // before, therefore counts as a change from empty.
    ClearExtendedControls(Frame);
    EXPECT_EQ(allergies.count(), 0);
    EXPECT_TRUE(std::ranges::none_of(FieldEditors(Frame), &TFieldEditor::EditModified));
    auto& firstName = *Frame.findChild<TTextEdit*>();
    TypeKeys(firstName, "Tom");
    EXPECT_TRUE(firstName.EditModified());
}

TEST_P(Fields, FailingControlIsEmptiedAndTheRestIsFilled)
{
    auto& email = Add<TEmailEdit>(84);
    Add<TTextEdit>(37);
    auto& firstName = Add<TTextEdit>(36);
    Fill(Lees.Father);

    User.Answers("email1", "OK");
    // The row now holds first_name alone, so the e-mail editor fails and a message naming email1
    // appears. It must not keep the father's address beside the son's name, and the editor added
    // after it must still be filled.
    Fill(Lees.Son, "first_name");
    EXPECT_EQ(email.text(), "");
    EXPECT_EQ(firstName.text(), "Ben");
}

TEST_P(Fields, ValueThatAnybodyHasIsNotDeleted)
{
    const TValueList cities(Context, TListKeys::Text, "CITY");
    const TValueList jobs(Context, TListKeys::Text, "OCCUPATION");
    const TValueList groups(Context, TListKeys::Text, "SGROUP");
    const TValueList needs(Context, TListKeys::Integer, "1");
    // Use is recorded in different ways: the city as text in the person's row, the occupation as a
    // key there, and groups and needs as rows in tables of their own. Both parameters are passed
    // each time, though a statement names just one of them.
    for (const auto& [list, use] :
         {std::pair{&cities, "update csind set city = :text"},
          {&jobs, "update csind set occupation_cd = :key"},
          {&groups, "insert into csattr (ind_id, tbl_name, tbl_id) values ('1', 'SGROUP', :key)"},
          {&needs, "insert into ciattributes (hbpersonid, referenceid, typeid) values ('1', :key, 1)"}}) {
        SCOPED_TRACE(use);
        // The apostrophe would break any SQL that pasted the text in unquoted. The later search in
        // small letters shows that case does not matter.
        const TListValue used = *list->Add("O'Used");
        Data.Execute(use, {{"text", used.Text}, {"key", used.Key}});
        EXPECT_EQ(list->Delete(used), TDeleteItemResult::InUse);
        EXPECT_EQ(list->Delete(*list->Add("Spare")), TDeleteItemResult::Deleted);
        EXPECT_TRUE(list->Find("o'used"));
        EXPECT_FALSE(list->Find("Spare"));
    }
}

TEST_P(Fields, RenamingInTheListEditorLeavesThePersonsValue)
{
    const TValueList list(Context, TListKeys::Text, "COLOURS");
    // The repeat and the blank are dropped, so two of the four values remain.
    list.BulkAdd({"Red", "red", " ", "Blue"});
    auto& combo = AddCombo(424, "COLOURS", TDataStyle::cbxKey);
    ASSERT_EQ(combo.count(), 2);
    combo.LoadValue(list.Find("Blue")->Key);

    // The first round renames Blue to Violet, the second Violet to Amber. In both, RED is refused
    // first because Red exists, and the form stays open for another try. Leaving by either button
    // keeps the new name.
    for (const auto& [text, button] : {std::pair{"Violet", "btnOK"}, {"Amber", "btnClose"}}) {
        User.AtNextWindow([&](QWidget& form) {
            Enters("RED");
            User.Answers("already available", "OK");
            Click(form, "btnEdit");
            Enters(text);
            Click(form, "btnEdit");
            Click(form, button);
        });
        EditListValues(Context, combo, nullptr);
        EXPECT_EQ(combo.currentText(), text);
        // The person's value is the key, which a rename leaves alone, so the combo shows the new
        // text without counting as modified.
        EXPECT_FALSE(combo.EditModified());
    }
}

TEST_P(Fields, ChooserKeepsItsNewValueOnCancelAndRefusesToDeleteOneInUse)
{
    GiveReferenceItem(Data, Lees.Son, AddReferenceItem(Data, TReferenceKind::SpecialNeed, "Aaa"));
    auto& needs = AddList(5019, TListKeys::Integer, "1");

    User.AtNextWindow([&](QWidget& form) {
        Enters("Aab");
        Click(form, "btnAdd");
        // Aaa sorts before Aab, so row 0 is the value that the son has and row 1 the one just
        // added.
        Find<TListEdit>(form, "lvAvailable").setCurrentRow(0);
        User.Answers("\"Aaa\" has been assigned", "OK");
        Click(form, "btnDelete");
        Click(form, "btnCancel");
    });
    EXPECT_FALSE(SelectListValues(Context, needs, nullptr));
    EXPECT_FALSE(needs.EditModified());

    User.AtNextWindow([&](QWidget& form) {
        auto& available = Find<TListEdit>(form, "lvAvailable");
        // Aab is still offered after the cancel: adding to the list takes effect at once, while
        // cancelling only drops the choice made for this person.
        available.setCurrentRow(1);
        QTest::keyClick(&available, Qt::Key_Return);
        Click(form, "btnSave");
    });
    EXPECT_TRUE(SelectListValues(Context, needs, nullptr));
    ASSERT_EQ(needs.count(), 1);
    EXPECT_EQ(needs.Items()[0].Text, "Aab");
}

TEST_P(Fields, RenamedFieldHasOneRowAndShowsAtOnce)
{
    auto* label = new TFieldLabel(46, &Frame);
    // The second save has to replace the first row instead of adding one. The dictionary is not
    // loaded again before labelling, so saving must have updated it too.
    SaveFieldLabel(Context, 46, "Giver");
    SaveFieldLabel(Context, 46, "Donor #");
    LabelFieldControls(Frame, Dictionary);
    EXPECT_EQ(label->text(), "Donor #");
    EXPECT_EQ(RowTexts(Data, "select label_id, loc_id, descs from csudflbl"), QStringList{"00046|0|Donor #"});
}

} // namespace
} // namespace harbane::test
