#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace harbane::sample {

struct TTown
{
    QString Name;
    QString Zip;
};

const QStringList& MaleNames();
const QStringList& FemaleNames();
const QStringList& LastNames();
const QStringList& Streets();
const std::vector<TTown>& Towns();

/// What someone with this first name is called, which mostly is just that.
QString CasualName(const QString& firstName);

/// The name in lower-case ASCII letters, for an e-mail address.
QString PlainLetters(const QString& name);

} // namespace harbane::sample
