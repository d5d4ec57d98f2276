#pragma once

#include <QString>

#include <vector>

namespace harbane {

struct TKeyCaption
{
    QString Name; ///< a key's published name, such as "Enter"
    QString Value;
    QString Language; ///< empty: in any language
};

/// The captions that a form puts in place of the keys' own. Names and languages are matched exactly.
class TKeyCaptions
{
public:
    void Add(const QString& name, const QString& value, const QString& language = {});

    /// Replaces the value of the entry with this name and language, or adds one.
    void SetCaption(const QString& name, const QString& value, const QString& language = {});

    bool HasCaption(const QString& name, const QString& language = {}) const;
    QString GetCaption(const QString& name, const QString& language = {}) const;
    void Delete(const QString& name, const QString& language = {});
    void Clear() { FItems.clear(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    const std::vector<TKeyCaption>& Items() const { return FItems; }

private:
    std::vector<TKeyCaption> FItems;
};

} // namespace harbane
