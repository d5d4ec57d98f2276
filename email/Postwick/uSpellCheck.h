#pragma once

#include <QStringList>

#include <memory>

class Hunspell;
class MyThes;

namespace harbane::email {

/// US English spelling and synonyms, with the words that the user has added, which are kept in a file of theirs.
///
/// Without the dictionary every word counts as correct and MissingText() says what to install; without the thesaurus
/// there are no synonyms.
class TSpellChecker
{
public:
    /// The folders of en_US.aff/.dic and of th_en_US_v2.idx/.dat.
    TSpellChecker(const QString& dictionaryFolder, const QString& thesaurusFolder, QString userWordsFile);
    ~TSpellChecker();

    bool Available() const { return FSpeller != nullptr; }
    /// Empty when the dictionary is there.
    const QString& MissingText() const { return FMissing; }

    bool IsCorrect(const QString& word) const;
    QStringList Suggestions(const QString& word) const;
    /// For the rest of this run only.
    void Ignore(const QString& word) { FIgnored += word; }
    /// From now on, also in later runs. Throws EFileError when the word cannot be kept.
    void AddWord(const QString& word);
    QStringList Synonyms(const QString& word) const;

private:
    QByteArray Encoded(const QString& text, const QByteArray& encoding) const;
    QString Decoded(const std::string& text, const QByteArray& encoding) const;

    std::unique_ptr<Hunspell> FSpeller;
    std::unique_ptr<MyThes> FThesaurus;
    QByteArray FEncoding;
    QByteArray FThesaurusEncoding;
    QString FMissing;
    const QString FUserWordsFile;
    QStringList FIgnored;
};

/// Where the user's own words are kept.
QString UserWordsFile();

} // namespace harbane::email
