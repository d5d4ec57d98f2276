#pragma once

#include <QString>

namespace harbane {

// Where things are. Every folder ends in a slash.

/// The folder of the program, or of the library, that this code is linked into.
QString ProgramFolder();
/// Makes another folder count as the program folder; an empty text undoes that. For tests.
void SetProgramFolder(const QString& folder);

/// The file of one of the suite's programs ("Postwick") or libraries ("Pixmend").
QString ProgramFile(const QString& name);
QString LibraryFile(const QString& name);

/// The user's application data: APPDATA when that is set, else the XDG configuration folder.
QString GetRoamingAppDataFolder();
/// Below it: the settings that the whole suite shares, Check-In's own, and the membership program's.
QString MakerSettingsFolder();
QString CheckInSettingsFolder();
QString MembershipSettingsFolder();

/// The user's documents: XDG_DOCUMENTS_DIR, else the home folder.
QString DocumentsFolder();

/// TEMP when that is set, else a folder that only this user can enter. Throws EFileError when there can be none.
QString TempFolder();

} // namespace harbane
