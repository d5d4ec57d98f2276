/*
 * Puts Hunspell spelling and MyThes synonyms behind QString calls. The constructor loads the
 * dictionary, then the thesaurus, then the user's words, which join the loaded dictionary. A null
 * FSpeller or FThesaurus marks that part as absent, and the queries test for it before use. Text
 * is encoded for the library on the way in and decoded on the way out, with a separate encoding
 * for each of the two.
 */
#include "email/Postwick/uSpellCheck.h"

#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>
#include <mythes.hxx>

namespace harbane::email {

TSpellChecker::TSpellChecker(const QString& dictionaryFolder, const QString& thesaurusFolder, QString userWordsFile)
    : FUserWordsFile(std::move(userWordsFile))
{
    // The folders are joined to the names as they are, so both must end in a slash.
    const QString affix = dictionaryFolder + "en_US.aff";
    const QString words = dictionaryFolder + "en_US.dic";
    if (!QFile::exists(affix) || !QFile::exists(words)) {
        FMissing = QObject::tr("The US English spelling dictionary is not installed (%1). Install the package "
                               "hunspell-en-us.")
                       .arg(words);
        // This leaves before the thesaurus is loaded, so without a dictionary there are no
        // synonyms either.
        return;
    }
    FSpeller = std::make_unique<Hunspell>(QFile::encodeName(affix).constData(), QFile::encodeName(words).constData());
    FEncoding = QByteArray::fromStdString(FSpeller->get_dict_encoding());

    const QString index = thesaurusFolder + "th_en_US_v2.idx";
    const QString meanings = thesaurusFolder + "th_en_US_v2.dat";
    if (QFile::exists(index) && QFile::exists(meanings)) {
        FThesaurus =
            std::make_unique<MyThes>(QFile::encodeName(index).constData(), QFile::encodeName(meanings).constData());
        FThesaurusEncoding = FThesaurus->get_th_encoding();
    }

    if (QFile::exists(FUserWordsFile)) {
        // The user's file is UTF-8 whatever encoding the dictionary has, so each word is converted
        // for Hunspell.
        for (const QString& word : QString::fromUtf8(ReadFileBytes(FUserWordsFile)).split('\n', Qt::SkipEmptyParts))
            FSpeller->add(Encoded(word.trimmed(), FEncoding).toStdString());
    }
}

TSpellChecker::~TSpellChecker() = default;

QByteArray TSpellChecker::Encoded(const QString& text, const QByteArray& encoding) const
{
    // An encoding name that Qt does not know is treated as Latin-1, here and in Decoded() alike,
    // so both directions agree.
    if (const auto known = QStringConverter::encodingForName(encoding.constData())) {
        QStringEncoder encoder(*known);
        return encoder(text);
    }
    return text.toLatin1();
}

QString TSpellChecker::Decoded(const std::string& text, const QByteArray& encoding) const
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    if (const auto known = QStringConverter::encodingForName(encoding.constData())) {
        QStringDecoder decoder(*known);
        return decoder(bytes);
    }
    return QString::fromLatin1(bytes);
}

bool TSpellChecker::IsCorrect(const QString& word) const
{
    // Ignored words are matched with their case: ignoring "Foo" leaves "foo" to the dictionary.
    return !FSpeller || FIgnored.contains(word) || FSpeller->spell(Encoded(word, FEncoding).toStdString());
}

QStringList TSpellChecker::Suggestions(const QString& word) const
{
    QStringList suggestions;
    if (FSpeller) {
        for (const std::string& suggestion : FSpeller->suggest(Encoded(word, FEncoding).toStdString()))
            suggestions += Decoded(suggestion, FEncoding);
    }
    return suggestions;
}

void TSpellChecker::AddWord(const QString& word)
{
    if (!FSpeller || word.trimmed().isEmpty())
        return;
    const QByteArray kept = QFile::exists(FUserWordsFile) ? ReadFileBytes(FUserWordsFile) : QByteArray();
    CreatePrivateFolder(QFileInfo(FUserWordsFile).absolutePath());
    // The file comes before the running dictionary, so a failed write throws while Hunspell does
    // not yet know the word.
    WriteFileAtomically(FUserWordsFile, kept + word.trimmed().toUtf8() + '\n', TFileAccess::OwnerOnly);
    FSpeller->add(Encoded(word.trimmed(), FEncoding).toStdString());
}

QStringList TSpellChecker::Synonyms(const QString& word) const
{
    QStringList synonyms;
    if (!FThesaurus)
        return synonyms;
    // In lower case a word that starts a sentence is found too: "Happy" is looked up as "happy".
    const QByteArray text = Encoded(word.toLower(), FThesaurusEncoding);
    mentry* meanings = nullptr;
    const int count = FThesaurus->Lookup(text.constData(), int(text.size()), &meanings);
    for (int meaning = 0; meaning < count; ++meaning) {
        for (int i = 0; i < meanings[meaning].count; ++i) {
            // Each entry may carry a note in brackets, such as "(generic term)".
            const QString synonym =
                Decoded(meanings[meaning].psyns[i], FThesaurusEncoding).section(" (", 0, 0).trimmed();
            if (!synonym.isEmpty() && synonym.compare(word, Qt::CaseInsensitive) != 0 && !synonyms.contains(synonym))
                synonyms += synonym;
        }
    }
    // The lookup's memory goes back with the count it returned; the synonyms are QString copies by
    // now.
    FThesaurus->CleanUpAfterLookup(&meanings, count);
    return synonyms;
}

QString UserWordsFile()
{
    return MakerSettingsFolder() + "Postwick/userwords.dic";
}

} // namespace harbane::email
