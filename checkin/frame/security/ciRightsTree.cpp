/*
 * Reads the XML list of rights into a tree of two levels, groups and the rights in them.
 * LoadSecurityItems opens the file and enters the root element, and ReadItems calls itself once
 * for the lower level. Problems of content are raised as errors of the XML reader, so they end the
 * reading as malformed XML does and come out as one exception with a line number.
 */
#include "checkin/frame/security/ciRightsTree.h"

#include "checkin/frame/security/ciRights.h"
#include "common/system/VXErrors.h"
#include "common/system/VXFiles.h"
#include "common/text/VXStrings.h"

#include <QXmlStreamReader>

namespace harbane::checkin {
namespace {

std::vector<TSecurityItem> ReadItems(QXmlStreamReader& xml, int levels)
{
    std::vector<TSecurityItem> items;
    while (xml.readNextStartElement()) {
        const QXmlStreamAttributes attributes = xml.attributes();
        // The reference stays valid because the nested call fills a vector of its own. SecID 1
        // becomes Position 0 and SecID 50 becomes 49; a SecID of 0 gives -1 and is refused below.
        TSecurityItem& item = items.emplace_back(TSecurityItem{
            .Text = attributes.value("Text").toString(),
            .Desc = attributes.value("Desc").toString(),
            .String = SafeStrToInt(attributes.value("SecSec"), -1),
            .Position = SafeStrToInt(attributes.value("SecID")) - 1,
        });
        // Groups are checked like rights, so they need a valid pair too. After raiseError the
        // reader yields no further elements, which ends the loops of both levels.
        if (item.String < 0 || item.String >= TRightsStrings::Count || item.Position < 0
            || item.Position >= TRightsStrings::Length)
            xml.raiseError(QObject::tr("SecSec or SecID names no right."));
        else if (levels > 1)
            item.Items = ReadItems(xml, levels - 1);
        else
            xml.skipCurrentElement();
    }
    return items;
}

} // namespace

std::vector<TSecurityItem> LoadSecurityItems(const QString& programFolder)
{
    const QString fileName = programFolder + "scSecurityItemList.xml";
    QXmlStreamReader xml(ReadFileBytes(fileName));
    xml.readNextStartElement();
    std::vector<TSecurityItem> groups = ReadItems(xml, 2);
    // An error that the reader already has is kept, since it tells more than an empty list.
    if (groups.empty() && !xml.hasError())
        xml.raiseError(QObject::tr("It lists no rights."));
    if (xml.hasError())
        throw EFileError(QObject::tr("%1, line %2: %3").arg(fileName).arg(xml.lineNumber()).arg(xml.errorString()));
    return groups;
}

} // namespace harbane::checkin
