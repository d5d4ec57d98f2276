#pragma once

#include <QDateTime>
#include <QString>

namespace harbane {

// Ages are whole years of 365.25 days. They are empty for a child under one and for a date that is none or yet to come.

QString AgeFromDateTime(const QDateTime& birth);
QString AgeFromYYYYMMDD(const QString& text);
/// Takes MM/DD/YYYY too.
QString DBDateToAgeText(const QString& text);

// School grades are stored as "A0" (pre-school) to "O0" (graduated).

QString GradeCodeToText(const QString& code);
QString GradeCodeToGraduationYear(const QString& code);

} // namespace harbane
