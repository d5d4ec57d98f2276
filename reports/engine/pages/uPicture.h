#pragma once

#include "reports/engine/pages/uLimits.h"

#include <QByteArray>
#include <QImage>

namespace harbane::reports {

/// The bytes are no picture, or a damaged one.
class EPictureError : public EError
{
public:
    using EError::EError;
};

/// A picture as it was stored, cheap to copy. Only those used last are held decoded, so that a directory of
/// thousands of photos stays small.
class TPicture
{
public:
    TPicture() = default;

    /// No bytes give the empty picture. Throws EPictureError, or ELimitError for too many pixels.
    static TPicture FromBytes(const QByteArray& bytes, const TLimits& limits = {});
    static TPicture FromImage(const QImage& image);

    bool IsEmpty() const { return FBytes.isEmpty(); }
    const QByteArray& Bytes() const { return FBytes; }
    /// In pixels, upright.
    QSize Size() const { return FSize; }
    QImage Image() const;

    bool operator==(const TPicture&) const = default;

private:
    QByteArray FBytes;
    QSize FSize;
};

} // namespace harbane::reports
