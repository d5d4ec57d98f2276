/*
 * Packs a finger's minutiae into a fixed-size binary record and unpacks it again. Writing thins
 * the points to the best ones, clamps each value and sends them through a big-endian writer.
 * Reading walks the same fields with a reader that remembers an overrun, and gives a template only
 * if it ends exactly at the declared length. Both directions share the layout constants, so a
 * field added on one side has to be added on the other and counted in its size.
 */
#include "checkin/checkin/fingerprints/matcher/ciTemplateRecord.h"

#include <algorithm>

namespace harbane::checkin {

namespace {

constexpr char FormatIdentifier[4] = {'F', 'M', 'R', '\0'};
constexpr char Version[4] = {' ', '2', '0', '\0'};
// The fields as written add up to this: 4 + 4 for the identifiers, 2 for the length, 6 for product
// and equipment, 8 for size and resolution, 2 for views and the reserved byte.
constexpr int HeaderSize = 26;
// With a record length of 0 the real one follows in four bytes.
constexpr int LongHeaderSize = 30;
constexpr int ViewHeaderSize = 4;
constexpr int MinutiaSize = 6;
constexpr int ExtendedLengthSize = 2;
// A coordinate has 14 bits, so 16383 is the largest; the two bits above X in the same word hold
// the kind.
constexpr int CoordinateLimit = 1 << 14;
constexpr quint16 ProductOwner = 51;
constexpr int HighestFingerPosition = 10;

/// Writes big-endian fields one after the other.
class TRecordWriter
{
public:
    explicit TRecordWriter(QByteArray& bytes) : FBytes(bytes) {}

    void Raw(const char* data, int size) { FBytes.append(data, size); }
    void Byte(int value) { FBytes.append(char(quint8(value))); }
    // Byte keeps only the low eight bits, which lets Word pass its value twice: 1562, or 0x061A,
    // goes out as 06 and then 1A.
    void Word(int value)
    {
        Byte(value >> 8);
        Byte(value);
    }

private:
    QByteArray& FBytes;
};

/// Reads big-endian fields and remembers whether it ever ran past the end.
class TRecordReader
{
public:
    TRecordReader(const QByteArray& bytes, qsizetype end) : FBytes(bytes), FEnd(end) {}

    // Measures against the end given to the constructor, not the size of the array, so padding
    // behind a record counts as past the end.
    [[nodiscard]] bool Fits(qsizetype size) const { return FPosition + size <= FEnd; }
    [[nodiscard]] qsizetype Position() const { return FPosition; }
    [[nodiscard]] bool Failed() const { return FFailed; }

    int Byte()
    {
        // Past the end this gives 0 and does not move on, so a caller may read several fields and
        // ask Failed() once afterwards.
        if (!Fits(1)) {
            FFailed = true;
            return 0;
        }
        return quint8(FBytes[FPosition++]);
    }
    int Word() { return (Byte() << 8) | Byte(); }
    quint32 Long() { return (quint32(Word()) << 16) | quint32(Word()); }
    void Skip(qsizetype size)
    {
        if (!Fits(size))
            FFailed = true;
        FPosition = std::min(FPosition + size, FEnd);
    }

private:
    // Only a reference is held; the array must outlive the reader.
    const QByteArray& FBytes;
    qsizetype FEnd;
    qsizetype FPosition = 0;
    bool FFailed = false;
};

// ReadMinutia reverses this mapping, so both must change together; 3 is not used and is refused
// there.
int KindBits(TMinutiaKind kind)
{
    switch (kind) {
    case TMinutiaKind::RidgeEnding:
        return 1;
    case TMinutiaKind::Bifurcation:
        return 2;
    case TMinutiaKind::Other:
        break;
    }
    return 0;
}

std::vector<TMinutia> BestMinutiae(const TFingerTemplate& finger)
{
    std::vector<TMinutia> kept = finger.Minutiae;
    if (std::ssize(kept) > MaxRecordMinutiae) {
        // The sort is stable, so among equal qualities the earlier minutiae survive the cut. Up to
        // 255 points, the most the one-byte count can express, keep their original order.
        std::ranges::stable_sort(kept, std::ranges::greater(), &TMinutia::Quality);
        kept.resize(MaxRecordMinutiae);
    }
    return kept;
}

// The limit itself is excluded: with a width of 500, an X of 500 becomes 499.
int Clamp(int value, int limit)
{
    return std::clamp(value, 0, limit - 1);
}

// All six bytes are taken before anything is judged. A first word of 0x4064 gives kind 1, a ridge
// ending, and X = 100; the angle byte counts steps of two degrees.
std::optional<TMinutia> ReadMinutia(TRecordReader& reader, const TFingerTemplate& finger)
{
    const int first = reader.Word();
    const int second = reader.Word();
    const int angle = reader.Byte();
    const int quality = reader.Byte();
    const int kindBits = first >> 14;
    TMinutia minutia{.X = first & (CoordinateLimit - 1),
                     .Y = second & (CoordinateLimit - 1),
                     .Angle = angle * 2,
                     .Quality = quality,
                     .Kind = kindBits == 1   ? TMinutiaKind::RidgeEnding
                             : kindBits == 2 ? TMinutiaKind::Bifurcation
                                             : TMinutiaKind::Other};
    if (kindBits == 3 || angle >= 180 || quality > 100 || minutia.X >= finger.Width || minutia.Y >= finger.Height)
        return std::nullopt;
    return minutia;
}

} // namespace

QByteArray WriteTemplateRecord(const TFingerTemplate& finger)
{
    const std::vector<TMinutia> minutiae = BestMinutiae(finger);
    // A record cannot hold a larger image; the points stay inside what it can hold, or it would not read back.
    const int width = Clamp(finger.Width, CoordinateLimit);
    const int height = Clamp(finger.Height, CoordinateLimit);
    // The length without the padding: ten minutiae give 26 + 4 + 60 + 2 = 92, and 255 give 1562,
    // which is exactly TemplateRecordSize.
    const int length = HeaderSize + ViewHeaderSize + MinutiaSize * int(minutiae.size()) + ExtendedLengthSize;

    QByteArray bytes;
    bytes.reserve(TemplateRecordSize);
    TRecordWriter out(bytes);
    out.Raw(FormatIdentifier, 4);
    out.Raw(Version, 4);
    out.Word(length);
    out.Word(ProductOwner);
    out.Word(0); // product type
    out.Word(0); // compliance and equipment
    out.Word(width);
    out.Word(height);
    out.Word(finger.Resolution);
    out.Word(finger.Resolution);
    out.Byte(1); // views
    out.Byte(0); // reserved

    out.Byte(std::clamp(finger.FingerPosition, 0, HighestFingerPosition));
    out.Byte(0); // first view, live scan of a plain impression
    out.Byte(std::clamp(finger.Quality, 0, 100));
    out.Byte(int(minutiae.size()));
    for (const TMinutia& minutia : minutiae) {
        out.Word((KindBits(minutia.Kind) << 14) | Clamp(minutia.X, width));
        out.Word(Clamp(minutia.Y, height));
        // Brings any angle into 0 to 359, then rounds to steps of two degrees: 45 is stored as 23
        // and reads back as 46, while -1 becomes 359, rounds to 180 and wraps to 0.
        out.Byte(((minutia.Angle % 360 + 360) % 360 + 1) / 2 % 180);
        out.Byte(std::clamp(minutia.Quality, 0, 100));
    }
    out.Word(0); // no extended data
    bytes.resize(TemplateRecordSize, '\0');
    return bytes;
}

std::optional<TFingerTemplate> ReadTemplateRecord(const QByteArray& record)
{
    if (record.size() < HeaderSize || !record.startsWith(QByteArrayView(FormatIdentifier, 4))
        || record.mid(4, 4) != QByteArrayView(Version, 4))
        return std::nullopt;

    TRecordReader header(record, record.size());
    header.Skip(8);
    qsizetype length = header.Word();
    // The four-byte form leaves the reader at 14 instead of 10, and that position is carried over
    // to the second reader below.
    if (length == 0)
        length = header.Long();
    const qsizetype headerSize = length > 0xFFFF ? LongHeaderSize : HeaderSize;
    if (length < headerSize + ExtendedLengthSize || length > record.size() || header.Failed())
        return std::nullopt;

    // This reader ends at the declared length, so the zeros that fill up the record are never
    // taken for fields.
    TRecordReader in(record, length);
    in.Skip(header.Position());
    in.Skip(6); // product and equipment
    TFingerTemplate finger;
    finger.Width = in.Word();
    finger.Height = in.Word();
    finger.Resolution = in.Word();
    const int yResolution = in.Word();
    const int views = in.Byte();
    in.Skip(1);
    if (finger.Width == 0 || finger.Height == 0 || finger.Resolution == 0 || yResolution == 0 || views == 0)
        return std::nullopt;

    // Every view is read, so that the lengths are checked all the way; the first is the one that is kept.
    TFingerTemplate first;
    for (int view = 0; view < views; ++view) {
        TFingerTemplate current = finger;
        current.FingerPosition = in.Byte();
        in.Skip(1);
        current.Quality = in.Byte();
        const int count = in.Byte();
        // The room for all minutiae is checked before the first is read, so a count larger than
        // the remaining bytes ends here.
        if (current.FingerPosition > HighestFingerPosition || current.Quality > 100
            || !in.Fits(qsizetype(count) * MinutiaSize))
            return std::nullopt;
        for (int i = 0; i < count; ++i) {
            const std::optional<TMinutia> minutia = ReadMinutia(in, current);
            if (!minutia)
                return std::nullopt;
            current.Minutiae.push_back(*minutia);
        }
        if (view == 0)
            first = std::move(current);
    }
    const int extended = in.Word();
    in.Skip(extended);
    // Bytes left over are refused just as missing ones are: the extended data must end exactly
    // where the declared length does.
    if (in.Failed() || in.Position() != length)
        return std::nullopt;
    return first;
}

} // namespace harbane::checkin
