#pragma once

#include "reports/engine/export/documents/uMarkup.h"
#include "reports/engine/export/documents/uPageBoxes.h"
#include "reports/engine/export/documents/uZipArchive.h"
#include "reports/engine/export/uExport.h"

namespace harbane::reports {

inline const QString OpenXml = QStringLiteral("http://schemas.openxmlformats.org/");
inline const QString ShapeSchema = QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingShape");

/// All of a DOCX file but the body of its document.
class TDocxPackage
{
public:
    /// The id by which the body refers to the picture. One that comes again is stored once.
    QString AddImage(const TEncodedImage& image);
    QByteArray Pack(const TMarkup& body, const TDocumentInfo& info) const;

private:
    QList<TZipEntry> FImages;
    QHash<QByteArray, QString> FImageIds;
    TMarkup FImageRelationships;
};

} // namespace harbane::reports
