#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace harbane {

/// An INI file as it was when it was read. Sections and keys ignore case.
///
/// The files are shared with the suite's other programs, so a change keeps their keys and comments, and keeps the
/// file in Windows-1252 while everything fits. Any text reads back exactly as it was written.
class TIniFile
{
public:
    /// A file that is missing or unreadable has no sections.
    explicit TIniFile(const QString& fileName);
    TIniFile(TIniFile&&) noexcept;
    TIniFile& operator=(TIniFile&&) noexcept;
    ~TIniFile();

    /// Reads the file, lets `change` write to it, and replaces it in one step while other writers wait.
    /// Throws EFileError and leaves the file as it was.
    static void Update(const QString& fileName, const std::function<void(TIniFile&)>& change);

    /// A file's content, read as a file is; and what a file of this content holds.
    static TIniFile FromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const { return Save(); }

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    /// In the file's order.
    QStringList Sections() const;
    QStringList Keys(const QString& section) const;

    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int ReadInteger(const QString& section, const QString& key, int fallback = 0) const;
    /// Any integer but 0 is true.
    bool ReadBool(const QString& section, const QString& key, bool fallback = false) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, qint64 value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void EraseSection(const QString& section);

private:
    struct TContent;

    TIniFile();
    void Load(const QByteArray& bytes);
    QByteArray Save() const;

    std::unique_ptr<TContent> FContent;
};

// One value at a time; each call reads, or replaces, the whole file.

QString ReadIniString(const QString& fileName, const QString& section, const QString& key);
/// -1 when the section does not exist, 0 when only the key is missing.
int ReadIniInteger(const QString& fileName, const QString& section, const QString& key);
bool ReadIniBool(const QString& fileName, const QString& section, const QString& key);

void WriteIniString(const QString& fileName, const QString& section, const QString& key, const QString& value);
void WriteIniInteger(const QString& fileName, const QString& section, const QString& key, qint64 value);
void WriteIniBool(const QString& fileName, const QString& section, const QString& key, bool value);

} // namespace harbane
