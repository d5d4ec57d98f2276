#pragma once

#include "reports/engine/script/uValue.h"

#include <span>
#include <vector>

namespace harbane::reports {

/// The account of the bytes that a script's values take.
class TMemory
{
public:
    explicit TMemory(qint64 limit) : FLimit(limit) {}

    /// Throws an EError unless `count` things of `size` bytes would fit.
    void Check(qint64 count, qint64 size) const;
    /// Books more bytes, if they fit, or fewer.
    void Change(qint64 bytes);

private:
    qint64 FLimit;
    qint64 FUsed = 0;
};

/// Bytes that stay booked as long as this lives.
class TBooking
{
public:
    explicit TBooking(TMemory& memory) : FMemory(memory) {}
    ~TBooking() { Change(-FBytes); }
    Q_DISABLE_COPY_MOVE(TBooking)

    void Change(qint64 bytes)
    {
        if (bytes == 0)
            return;
        FMemory.Change(bytes);
        FBytes += bytes;
    }
    const TMemory& Memory() const { return FMemory; }

private:
    TMemory& FMemory;
    qint64 FBytes = 0;
};

/// What a variable is declared to hold. Whatever is assigned to it is converted.
enum class TType { Variant, Boolean, Integer, Real, Text, DateTime, Object };

struct TBounds
{
    qint64 Low = 0;
    qint64 Count = 0;
};

/// A variable of the script: one value, or an array of them. Arrays are not values, so values never nest.
class TVariable
{
public:
    /// An array starts without items.
    TVariable(TMemory& memory, TType type, bool isArray);

    bool IsArray() const { return !FBounds.empty(); }
    const std::vector<TBounds>& Bounds() const { return FBounds; }
    qint64 Size() const { return std::ssize(FItems); }
    /// The items that remain keep their values.
    void Resize(std::vector<TBounds> bounds);
    void CopyFrom(const TVariable& other);

    qint64 IndexOf(std::span<const TValue> subscripts) const;
    const TValue& Get(qint64 index) const;
    void Set(qint64 index, const TValue& value);

private:
    void CheckIndex(qint64 index) const;

    TBooking FBooking;
    TType FType;
    std::vector<TBounds> FBounds;
    std::vector<TValue> FItems;
};

/// What a name or an element of an array stands for. It holds an index, not an address, for the array may shrink.
struct TPlace
{
    static constexpr qint64 WholeArray = -1;

    TVariable* Variable = nullptr;
    qint64 Index = 0;
    bool IsConstant = false;

    explicit operator bool() const { return Variable != nullptr; }
    bool IsArray() const { return Index == WholeArray; }
    const TValue& Get() const { return Variable->Get(Index); }
    void Set(const TValue& value) const { Writable().Set(Index, value); }
    /// Throws an EError for a constant.
    TVariable& Writable() const;
};

} // namespace harbane::reports
