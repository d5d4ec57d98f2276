#include "common/system/VXFiles.h"
#include "email/signatures/ui/frmEmailSignatures.h"
#include "tests/gallery/Gallery.h"

#include <QFile>

namespace harbane::gallery {

namespace {

/// The user's own signature: what is saved here is what messages will end with.
QString EditSignature(TGallery& gallery)
{
    const QString fileName = email::SetSignaturePaths().RtfFile;
    const auto contents = [&] { return QFile::exists(fileName) ? ReadFileBytes(fileName) : QByteArray(); };
    const QByteArray before = contents();
    email::ShowSignatures(&gallery);
    return contents() != before ? "saved" : "unchanged";
}

const TPage Mail(96, "E-mail", [](TGallery& gallery) {
    return Column{gallery.DialogButton("Signatures", [&gallery] { return EditSignature(gallery); }), Stretch()};
});

} // namespace

} // namespace harbane::gallery
