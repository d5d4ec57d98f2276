/*
 * Puts together the ZIP archive that a DOCX file is. While the body is being written, pictures are
 * collected along with the relationships that lead to them; packing then wraps the finished body
 * and adds the settings, the document's properties and the lists by which a reader finds the
 * parts. A part's path has to agree in the archive, the content types and the relationships, so a
 * renamed part must be changed in all of them.
 */
#include "reports/engine/export/documents/uDocxPackage.h"

namespace harbane::reports {
namespace {

// An XML declaration counts only at the very start of a part, so nothing may be put before it.
TZipEntry Part(const char* name, const TMarkup& xml)
{
    return {name, R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" + xml.Bytes()};
}

TMarkup Relationship(const QString& id, const char* type, const QString& target)
{
    return Markup(R"(<Relationship Id="{}" Type="{}{}" Target="{}"/>)", id, OpenXml, type, target);
}

TMarkup Relationships(const TMarkup& list)
{
    return Markup(R"(<Relationships xmlns="{}package/2006/relationships">{}</Relationships>)", OpenXml, list);
}

// Pictures are covered by their extension, which AddImage takes from the image's format. A format
// other than these two needs a Default of its own, and a new XML part needs an Override.
TMarkup ContentTypes()
{
    const QString vendor = "application/vnd.openxmlformats-";
    return Markup(R"(<Types xmlns="{}package/2006/content-types">)"
                  R"(<Default Extension="rels" ContentType="{}package.relationships+xml"/>)"
                  R"(<Default Extension="png" ContentType="image/png"/>)"
                  R"(<Default Extension="jpeg" ContentType="image/jpeg"/>)"
                  R"(<Override PartName="/docProps/core.xml" ContentType="{}package.core-properties+xml"/>)"
                  R"(<Override PartName="/word/document.xml" )"
                  R"(ContentType="{}officedocument.wordprocessingml.document.main+xml"/>)"
                  R"(<Override PartName="/word/settings.xml" )"
                  R"(ContentType="{}officedocument.wordprocessingml.settings+xml"/></Types>)",
                  OpenXml, vendor, vendor, vendor, vendor);
}

TMarkup Properties(const TDocumentInfo& info)
{
    return Markup(R"(<cp:coreProperties xmlns:cp="{}package/2006/metadata/core-properties" )"
                  R"(xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>{}</dc:title><dc:subject>{}</dc:subject>)"
                  R"(<dc:creator>{}</dc:creator><cp:keywords>{}</cp:keywords></cp:coreProperties>)",
                  OpenXml, ExportableText(info.Title), ExportableText(info.Subject), ExportableText(info.Author),
                  ExportableText(info.Keywords));
}

/// Without this the document counts as one from before there were such shapes.
TMarkup Settings()
{
    return Markup(R"(<w:settings xmlns:w="{}wordprocessingml/2006/main"><w:compat>)"
                  R"(<w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" )"
                  R"(w:val="15"/></w:compat></w:settings>)",
                  OpenXml);
}

// Declares the prefixes that the body's markup uses. A new prefix there has to be declared here,
// or the document cannot be parsed.
TMarkup Document(const TMarkup& body)
{
    return Markup(R"(<w:document xmlns:w="{}wordprocessingml/2006/main" xmlns:a="{}drawingml/2006/main" )"
                  R"(xmlns:wp="{}drawingml/2006/wordprocessingDrawing" xmlns:pic="{}drawingml/2006/picture" )"
                  R"(xmlns:r="{}officeDocument/2006/relationships" xmlns:wps="{}"><w:body>{}</w:body></w:document>)",
                  OpenXml, OpenXml, OpenXml, OpenXml, OpenXml, ShapeSchema, body);
}

} // namespace

QString TDocxPackage::AddImage(const TEncodedImage& image)
{
    // For new bytes this inserts an empty id, so the size below already counts the new picture and
    // the first one becomes "image1". The reference stays good because the hash is not changed
    // again before the return.
    QString& id = FImageIds[image.Bytes];
    if (id.isEmpty()) {
        id = "image" + QString::number(FImageIds.size());
        const QString name = "media/" + id + '.' + image.Format;
        // The archive wants the full path, "word/media/image1.png", while the relationship's
        // target starts from the folder of the document: "media/image1.png".
        FImages.append({"word/" + name.toLatin1(), image.Bytes});
        FImageRelationships += Relationship(id, "officeDocument/2006/relationships/image", name);
    }
    return id;
}

QByteArray TDocxPackage::Pack(const TMarkup& body, const TDocumentInfo& info) const
{
    const TMarkup main = Relationship("main", "officeDocument/2006/relationships/officeDocument", "word/document.xml");
    const TMarkup core =
        Relationship("core", "package/2006/relationships/metadata/core-properties", "docProps/core.xml");
    // Belongs to the document's own list, along with the pictures, so its target starts from
    // "word/". The two relationships above belong to the whole package and start from its root.
    const TMarkup settings = Relationship("settings", "officeDocument/2006/relationships/settings", "settings.xml");
    const QList parts{Part("[Content_Types].xml", ContentTypes()),
                      Part("_rels/.rels", Relationships(main + core)),
                      Part("word/document.xml", Document(body)),
                      Part("word/_rels/document.xml.rels", Relationships(settings + FImageRelationships)),
                      Part("word/settings.xml", Settings()),
                      Part("docProps/core.xml", Properties(info))};
    return ZipArchive(parts + FImages);
}

} // namespace harbane::reports
