/*
 * Appends fixed-width, tab-separated records to a file, unbuffered, and throws EError as soon as
 * opening or writing fails.
 */
#include "tests/soak/SoakJournal.h"

#include "common/system/VXErrors.h"

namespace harbane::soak {

constexpr int FieldCount = 6;

TSoakJournal::TSoakJournal(const QString& fileName) : FFile(fileName)
{
    if (!FFile.open(QIODevice::Append | QIODevice::Unbuffered))
        throw EError("The journal " + fileName + " cannot be written: " + FFile.errorString());
}

void TSoakJournal::Write(QStringList fields)
{
    Q_ASSERT(fields.size() <= FieldCount);
    while (fields.size() < FieldCount)
        fields.append(QString());
    // A tab or line break inside a value would shift the columns, so each run becomes one space:
    // "a\r\nb" ends up as "a b".
    for (QString& field : fields)
        field.replace(QRegularExpression("[\t\n\r]+"), " ");

    const QByteArray line = fields.join('\t').toUtf8() + '\n';
    if (FFile.write(line) != line.size())
        throw EError("The journal cannot be written: " + FFile.errorString());
}

} // namespace harbane::soak
