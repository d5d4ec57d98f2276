#include "common/system/VXFolders.h"
#include "email/Postwick/uSpellCheck.h"
#include "email/Postwick/ui/frmEmailEditor.h"
#include "email/Postwick/ui/uSpelling.h"
#include "tests/support/TestFolders.h"
#include "tests/support/ui/TestWindows.h"

#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

namespace harbane::email {
namespace {

using namespace test;

TSpellChecker SystemChecker()
{
    return {"/usr/share/hunspell/", "/usr/share/mythes/", UserWordsFile()};
}

TEST(Spelling, UnknownWordsHaveSuggestionsAndAddedWordsAreKeptForTheUser)
{
    TSpellChecker checker = SystemChecker();
    ASSERT_TRUE(checker.Available()) << checker.MissingText().toStdString();
    EXPECT_TRUE(checker.IsCorrect("children"));
    EXPECT_FALSE(checker.IsCorrect("chlidren"));
    EXPECT_TRUE(checker.Suggestions("chlidren").contains("children"));
    EXPECT_TRUE(checker.Synonyms("happy").contains("glad"));

    EXPECT_FALSE(checker.IsCorrect("Harbane"));
    checker.Ignore("Harbane");
    EXPECT_TRUE(checker.IsCorrect("Harbane"));
    EXPECT_FALSE(SystemChecker().IsCorrect("Harbane"));
    checker.AddWord("Zorbly");
    EXPECT_TRUE(SystemChecker().IsCorrect("Zorbly"));
}

TEST(Spelling, WithoutADictionaryNothingIsMarkedAndTheCheckSaysWhatIsMissing)
{
    TSpellChecker checker(TestFolder() + "none/", TestFolder() + "none/", UserWordsFile());
    EXPECT_FALSE(checker.Available());
    EXPECT_TRUE(checker.IsCorrect("chlidren"));
    EXPECT_THAT(checker.MissingText().toStdString(), testing::HasSubstr("hunspell-en-us"));

    QTextEdit body;
    TUser user;
    user.Answers("hunspell-en-us", "OK");
    CheckSpelling(body, checker, nullptr);
}

TEST(Spelling, CheckWalksThroughTheUnknownWordsOfTheBody)
{
    TSpellChecker checker = SystemChecker();
    QTextEdit body;
    body.setPlainText("The chlidren and Harbane meet at Grasewood today.");
    TUser user;
    user.AtNextWindow([](QWidget& dialog) {
        EXPECT_EQ(Find<QLineEdit>(dialog, "edNotInDictionary").text(), "chlidren");
        EXPECT_EQ(Find<QLineEdit>(dialog, "edChangeTo").text(), "children");
        Click(dialog, "btnChange");
    });
    user.AtNextWindow([](QWidget& dialog) { Click(dialog, "btnIgnore"); });
    user.AtNextWindow([](QWidget& dialog) {
        EXPECT_EQ(Find<QLineEdit>(dialog, "edNotInDictionary").text(), "Grasewood");
        Click(dialog, "btnAdd");
    });
    user.Answers("The spelling check is complete.", "OK");
    CheckSpelling(body, checker, nullptr);
    EXPECT_EQ(body.toPlainText(), "The children and Harbane meet at Grasewood today.");
    EXPECT_TRUE(SystemChecker().IsCorrect("Grasewood"));
}

TEST(Spelling, ContextMenuOffersSuggestionsAndSynonyms)
{
    TSpellChecker checker = SystemChecker();
    QTextEdit body;
    body.setPlainText("chlidren are happy");
    body.resize(400, 200);
    body.show();
    QMenu menu;
    menu.addAction("Copy");
    AddWordEntries(menu, body, checker, body.cursorRect(QTextCursor(body.document())).center());
    ASSERT_FALSE(menu.actions().isEmpty());
    menu.actions().first()->trigger();
    EXPECT_TRUE(body.toPlainText().endsWith(" are happy"));
    EXPECT_FALSE(body.toPlainText().startsWith("chlidren"));

    QTextCursor happy(body.document());
    happy.movePosition(QTextCursor::End);
    happy.movePosition(QTextCursor::Left);
    QMenu synonyms;
    AddWordEntries(synonyms, body, checker, body.cursorRect(happy).center());
    ASSERT_FALSE(synonyms.actions().isEmpty());
    EXPECT_EQ(synonyms.actions().first()->text(), "Synonyms");
}

} // namespace
} // namespace harbane::email
