#pragma once

#include <QString>

namespace harbane::reports {

/// The topic of the report writer's help in hbhelp.ini.
inline constexpr char ReportWriterHelpTopic[] = "rm";

/// The help file that hbhelp.ini in the program folder names for the topic, when that file exists; else empty.
QString HelpFileOf(const QString& programFolder, const QString& topic);

/// Opens the topic's help file, if there is one; a missing file or entry opens nothing and says nothing.
void ShowHelpTopic(const QString& topic, const QString& programFolder);

} // namespace harbane::reports
