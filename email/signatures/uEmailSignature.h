#pragma once

#include <QString>

class QTextDocument;

namespace harbane::email {

/// Where a user's e-mail signature is kept: the rich text, which is what is read, and a copy as HTML beside it.
struct TSignaturePaths
{
    QString RtfFile;
    QString HtmlFile;
};

/// The signature files among the membership program's settings.
TSignaturePaths SetSignaturePaths();

/// Replaces the document's contents with the signature; without one it is left empty. Throws EFileError.
void LoadSignature(const TSignaturePaths& paths, QTextDocument& document);

/// Writes both files, each in one step, also for an empty signature. Throws EFileError.
void SaveSignature(const TSignaturePaths& paths, const QTextDocument& document);

} // namespace harbane::email
