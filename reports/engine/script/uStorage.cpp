/*
 * Stores the values of script variables and keeps the account of their memory. A variable is a
 * flat list of items with bounds beside it; each value is converted to the declared type on its
 * way in. Changes in size go through the variable's TBooking to the shared TMemory, which throws
 * before the limit is passed.
 */
#include "reports/engine/script/uStorage.h"

#include "common/system/VXErrors.h"

#include <QObject>

namespace harbane::reports {
namespace {

// The fixed part of an item; the bytes of its text are booked separately.
constexpr qint64 ItemBytes = sizeof(TValue);

TValue Convert(const TValue& value, TType type)
{
    switch (type) {
    case TType::Boolean:
        return value.ToBoolean();
    case TType::Integer:
        return value.ToInteger();
    case TType::Real:
        return value.ToReal();
    case TType::Text:
        return value.ToText();
    case TType::DateTime:
        return value.ToWallClock();
    case TType::Object:
        return value.ToObject();
    case TType::Variant:
        break;
    }
    return value;
}

} // namespace

void TMemory::Check(qint64 count, qint64 size) const
{
    // Dividing the free bytes avoids an overflow in count * size. With 60 bytes free and a size of
    // 16, 3 things fit and 4 throw. A negative count passes, so releasing bytes never fails here.
    if (size > 0 && count > (FLimit - FUsed) / size) {
        throw EError(QObject::tr("The script's values need more memory than the limit of %1.")
                         .arg(QLocale::c().formattedDataSize(FLimit, 0, QLocale::DataSizeTraditionalFormat)));
    }
}

void TMemory::Change(qint64 bytes)
{
    Check(bytes, 1);
    FUsed += bytes;
}

TVariable& TPlace::Writable() const
{
    if (IsConstant)
        throw EError(QObject::tr("A constant cannot be changed."));
    return *Variable;
}

TVariable::TVariable(TMemory& memory, TType type, bool isArray) : FBooking(memory), FType(type)
{
    // One dimension with a count of 0 marks the variable as an array, while a single value has no
    // bounds and exactly one item.
    if (isArray) {
        FBounds.emplace_back();
    } else {
        FBooking.Change(ItemBytes);
        FItems.push_back(Convert({}, type));
    }
}

void TVariable::Resize(std::vector<TBounds> bounds)
{
    // Without dimensions the product stays 1, which is what lets CopyFrom resize a single value
    // too.
    qint64 size = 1;
    for (const TBounds& dimension : bounds) {
        if (dimension.Count < 0)
            throw EError(QObject::tr("An array cannot have fewer than no items."));
        // A product that overflows becomes the largest number, which the check below then refuses.
        if (qMulOverflow(size, dimension.Count, &size))
            size = std::numeric_limits<qint64>::max();
    }
    // Tested before anything is changed, so a refusal leaves the items and the account as they
    // were.
    FBooking.Memory().Check(size - Size(), ItemBytes);

    // Releases the text of the items about to be dropped; when the array grows, the loop does not
    // run.
    for (qint64 index = size; index < Size(); ++index)
        FBooking.Change(-FItems[index].TextBytes());
    FBooking.Change((size - Size()) * ItemBytes);
    FItems.resize(size, Convert({}, FType));
    // Resizing alone keeps the old capacity, which would hold memory that is no longer booked.
    if (FItems.size() < FItems.capacity() / 2)
        FItems.shrink_to_fit();
    FBounds = std::move(bounds);
}

void TVariable::CopyFrom(const TVariable& other)
{
    Resize(other.FBounds);
    for (qint64 index = 0; index < Size(); ++index)
        Set(index, other.FItems[index]);
}

qint64 TVariable::IndexOf(std::span<const TValue> subscripts) const
{
    if (subscripts.size() != FBounds.size())
        throw EError(QObject::tr("The number of indexes must be %1.").arg(FBounds.size()));
    qint64 index = 0;
    for (size_t i = 0; i < FBounds.size(); ++i) {
        const auto [low, count] = FBounds[i];
        const qint64 subscript = subscripts[i].ToInteger();
        // The upper bound is low + (count - 1), because low + count could overflow when the bound
        // is the largest qint64.
        if (subscript < low || subscript > low + (count - 1)) {
            throw EError(QObject::tr("The index %1 is outside the bounds %2..%3.")
                             .arg(subscript)
                             .arg(low)
                             .arg(low + (count - 1)));
        }
        // The last subscript varies fastest. With bounds 1..3 and 0..3, the subscripts 2 and 3
        // give 1 * 4 + 3 = 7.
        index = index * count + (subscript - low);
    }
    return index;
}

const TValue& TVariable::Get(qint64 index) const
{
    CheckIndex(index);
    return FItems[index];
}

void TVariable::Set(qint64 index, const TValue& value)
{
    CheckIndex(index);
    TValue converted = Convert(value, FType);
    TValue& item = FItems[index];
    // Booked before the item is replaced: if the limit refuses the longer text, the old value
    // stays.
    FBooking.Change(converted.TextBytes() - item.TextBytes());
    item = std::move(converted);
}

void TVariable::CheckIndex(qint64 index) const
{
    if (index == TPlace::WholeArray)
        throw EError(QObject::tr("An array needs an index here."));
    // A TPlace keeps its index while the array may be shrunk, so the index is tested at each
    // access.
    if (index >= Size())
        throw EError(QObject::tr("The array no longer has this item."));
}

} // namespace harbane::reports
