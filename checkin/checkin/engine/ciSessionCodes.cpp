/*
 * Draws a security code until no check-in in the database has it, then builds the session id from
 * that code and the end of a new GUID.
 */
#include "checkin/checkin/engine/ciSessionCodes.h"

#include "common/data/VXData.h"
#include "common/text/VXIdentifiers.h"

namespace harbane::checkin {
namespace {

QString ThreeWithoutLeadingPair(QString (*random)(int count))
{
    // Compares the first two characters alone: "AAB" is drawn again, "ABB" is kept.
    QString three;
    do
        three = random(3);
    while (three[0] == three[1]);
    return three;
}

} // namespace

QString GenerateSecurityCode()
{
    return ThreeWithoutLeadingPair(RandomUpperLetters) + ThreeWithoutLeadingPair(RandomDigits);
}

bool SecurityCodeExists(TVXData& data, const QString& code)
{
    return data.Exists("select 1 from cicheckin where securitycode = :code limit 1", {{"code", code}});
}

TSessionCodes GenerateSessionSecurityCodes(TVXData& data, const TCodeSource& draw)
{
    QString code;
    do
        code = draw();
    while (SecurityCodeExists(data, code));
    // Six characters of the default code and twelve of the GUID make an id of 18.
    return {code, code + NewGuidText(false).right(12)};
}

} // namespace harbane::checkin
