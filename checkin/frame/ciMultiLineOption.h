#pragma once

#include <QString>

namespace harbane::checkin {

// An option of several lines takes one line of rq2userpref.ini: a line break is stored as \n, a backslash as \\.

QString EncodeLines(QString text);
/// A backslash before any other character stands for itself.
QString DecodeLines(QStringView stored);

} // namespace harbane::checkin
