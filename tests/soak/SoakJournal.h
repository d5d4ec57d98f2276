#pragma once

#include <QFile>
#include <QStringList>

namespace harbane::soak {

/// What a station was told, one line a step, for the checker to hold against the database.
///
/// Each line has six fields with tabs between them: kind, attempt, and four more that depend on the kind. It reaches
/// the file in one write, so a station that is killed leaves whole lines only.
class TSoakJournal
{
public:
    explicit TSoakJournal(const QString& fileName);

    void Write(QStringList fields);

private:
    QFile FFile;
};

} // namespace harbane::soak
