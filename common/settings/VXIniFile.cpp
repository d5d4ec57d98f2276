/*
 * Holds a parsed INI file in memory and turns it back into bytes in an encoding the suite can
 * read. Bytes come in through Load, which notes how they were encoded, and leave through Save,
 * which uses those notes to choose the encoding. Values pass through ToLine on the way in and
 * FromLine on the way out, so the two must stay exact opposites. Changes to a file on disk go
 * through Update, which reads, changes and writes under one folder lock; the free write functions
 * are built on it.
 */
#include "common/settings/VXIniFile.h"

#include "common/system/VXCodePage.h"
#include "common/system/VXErrorSystem.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "common/system/VXLocks.h"
#include "common/text/VXStrings.h"

#include <QFileInfo>
#include <QRegularExpression>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace harbane {
namespace {

// A line cannot hold a control character, and loses the blanks at its ends. Only a value that has either
// is stored percent-encoded, behind a mark.
constexpr QByteArrayView EscapedMark = "@Escaped:";

QByteArray ToLine(const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    // A value that itself begins with the mark is escaped too, or FromLine would decode text that
    // was never encoded. For example, "a", a line feed and "b" are stored as "@Escaped:a%0Ab".
    const bool plain = Trim(value) == value && !bytes.startsWith(EscapedMark)
                       && std::ranges::none_of(value, [](QChar character) { return character < u' '; });
    return plain ? bytes : EscapedMark.toByteArray() + bytes.toPercentEncoding();
}

QString FromLine(const QByteArray& line)
{
    // The size is passed on explicitly below, because a decoded value may contain a zero byte that
    // would otherwise end it early.
    const QByteArray bytes =
        line.startsWith(EscapedMark) ? QByteArray::fromPercentEncoding(line.sliced(EscapedMark.size())) : line;
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

QStringList InFileOrder(CSimpleIniA::TNamesDepend entries)
{
    // The library keeps its names sorted for lookup, so the order of the file has to be restored
    // from the load position of each entry.
    entries.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList names;
    for (const CSimpleIniA::Entry& entry : entries)
        names += entry.pItem;
    return names;
}

/// The reader ends a line at any of CR, LF and CRLF. A heading that lacks its closing bracket would take the lines
/// below it into the section's name, and their keys would be lost; it ends with its line instead.
QString CloseSectionHeadings(QString text)
{
    static const QRegularExpression unclosed(QStringLiteral(R"(^([ \t]*\[[^\]\n]*)$)"),
                                             QRegularExpression::MultilineOption);
    // Line ends are unified first, since the pattern knows only LF as the end of a line. A line
    // "[A" then becomes "[A]", while "[A]" does not match and stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.replace(unclosed, QStringLiteral("\\1]"));
}

bool IsAscii(const QByteArray& bytes)
{
    return std::ranges::all_of(bytes, [](uchar byte) { return byte < 0x80; });
}

} // namespace

// Defined here so that the header does not need SimpleIni.
struct TIniFile::TContent
{
    CSimpleIniA Entries; ///< in UTF-8, whatever the file was in
    // Stays false for pure ASCII, which is the same in both encodings, so such a file may still be
    // saved as Windows-1252.
    bool WasUtf8 = false;
    bool HadByteOrderMark = false;
};

TIniFile::TIniFile() : FContent(std::make_unique<TContent>())
{
    // Entries are written as "key=value", without blanks around the equals sign.
    FContent->Entries.SetSpaces(false);
}

TIniFile::TIniFile(const QString& fileName) : TIniFile()
{
    try {
        // A missing file is an ordinary case and leaves no log entry; a file that exists but
        // cannot be read is logged, and the object stays empty.
        if (QFileInfo::exists(fileName))
            Load(ReadFileBytes(fileName));
    } catch (const EFileError& error) {
        LogException(error);
    }
}

TIniFile TIniFile::FromBytes(const QByteArray& bytes)
{
    TIniFile file;
    file.Load(bytes);
    return file;
}

// These are defaulted here because the unique_ptr needs the complete TContent to destroy it. An
// object that was moved from has no content and must not be used until it is assigned again.
TIniFile::TIniFile(TIniFile&&) noexcept = default;
TIniFile& TIniFile::operator=(TIniFile&&) noexcept = default;
TIniFile::~TIniFile() = default;

void TIniFile::Update(const QString& fileName, const std::function<void(TIniFile&)>& change)
{
    // The folder is locked, not the file, because the write puts a new file in the old one's place
    // and a lock on the old one would not hold back the next writer. The lock is taken before
    // reading, so that a change another program has just written is not lost.
    const TFolderLock lock(QFileInfo(fileName).path());

    // A file that is there but unreadable must not be replaced by an empty one.
    TIniFile file;
    if (QFileInfo::exists(fileName))
        file.Load(ReadFileBytes(fileName));
    // If the callback throws, the write below is not reached and the file on disk stays as it was.
    change(file);
    WriteFileAtomically(fileName, file.Save(), TFileAccess::OwnerOnly);
}

void TIniFile::Load(const QByteArray& bytes)
{
    FContent->HadByteOrderMark = bytes.startsWith(Utf8ByteOrderMark);
    FContent->WasUtf8 = bytes.isValidUtf8() && !IsAscii(bytes);
    // Null characters are dropped because the parser would take the first one as the end of the
    // whole text.
    FContent->Entries.LoadData(CloseSectionHeadings(DecodeTextFile(bytes).remove(QChar::Null)).toStdString());
}

QByteArray TIniFile::Save() const
{
    std::string saved;
    FContent->Entries.Save(saved);
    const QByteArray utf8 = QByteArray::fromStdString(saved);
    // A file that began with the mark stays UTF-8 and gets the mark back, as the parser's output
    // does not contain it.
    if (FContent->HadByteOrderMark)
        return Utf8ByteOrderMark.toByteArray() + utf8;

    // Some Windows-1252 bytes happen to be UTF-8 too, and would be read back as another text.
    const QByteArray ansi = ToAnsi(QString(utf8));
    // Windows-1252 is used only if reading it back gives the same text. "ł" would become "?", and
    // "Ã©" would give the bytes C3 A9, which read back as "é"; in both cases the whole file is
    // saved as UTF-8.
    return !FContent->WasUtf8 && DecodeTextFile(ansi).toUtf8() == utf8 ? ansi : utf8;
}

bool TIniFile::SectionExists(const QString& section) const
{
    return FContent->Entries.SectionExists(qUtf8Printable(section));
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return FContent->Entries.KeyExists(qUtf8Printable(section), qUtf8Printable(key));
}

QStringList TIniFile::Sections() const
{
    CSimpleIniA::TNamesDepend sections;
    FContent->Entries.GetAllSections(sections);
    return InFileOrder(std::move(sections));
}

QStringList TIniFile::Keys(const QString& section) const
{
    CSimpleIniA::TNamesDepend keys;
    FContent->Entries.GetAllKeys(qUtf8Printable(section), keys);
    return InFileOrder(std::move(keys));
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    // The result is null only when the section or the key is missing. A key with nothing after its
    // equals sign gives an empty text, not the fallback.
    const char* line = FContent->Entries.GetValue(qUtf8Printable(section), qUtf8Printable(key));
    return line ? FromLine(line) : fallback;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    return SafeStrToInt(ReadString(section, key), fallback);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    return ReadInteger(section, key, BoolToInt(fallback)) != 0;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    FContent->Entries.SetValue(qUtf8Printable(section), qUtf8Printable(key), ToLine(value).constData());
}

void TIniFile::WriteInteger(const QString& section, const QString& key, qint64 value)
{
    WriteString(section, key, SafeIntToStr(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, BoolToOneZero(value));
}

void TIniFile::EraseSection(const QString& section)
{
    // Without a key name, the library deletes the whole section with its keys.
    FContent->Entries.Delete(qUtf8Printable(section), nullptr);
}

QString ReadIniString(const QString& fileName, const QString& section, const QString& key)
{
    return TIniFile(fileName).ReadString(section, key);
}

int ReadIniInteger(const QString& fileName, const QString& section, const QString& key)
{
    const TIniFile file(fileName);
    // Both questions go to the same object, so the answer comes from a single reading of the file.
    return file.SectionExists(section) ? file.ReadInteger(section, key) : -1;
}

bool ReadIniBool(const QString& fileName, const QString& section, const QString& key)
{
    return TIniFile(fileName).ReadBool(section, key);
}

void WriteIniString(const QString& fileName, const QString& section, const QString& key, const QString& value)
{
    TIniFile::Update(fileName, [&](TIniFile& file) { file.WriteString(section, key, value); });
}

void WriteIniInteger(const QString& fileName, const QString& section, const QString& key, qint64 value)
{
    WriteIniString(fileName, section, key, SafeIntToStr(value));
}

void WriteIniBool(const QString& fileName, const QString& section, const QString& key, bool value)
{
    WriteIniString(fileName, section, key, BoolToOneZero(value));
}

} // namespace harbane
