/*
 * Keeps form-supplied captions in a flat list and finds them by a linear search on name and
 * language together. An entry stored with an empty language is found only when the empty language
 * is asked for, so falling back to it is left to the caller.
 */
#include "common/keyboard/VXKeyCaptions.h"

#include <algorithm>

namespace harbane {
namespace {

auto Find(auto& items, const QString& name, const QString& language)
{
    return std::ranges::find_if(
        items, [&](const TKeyCaption& item) { return item.Name == name && item.Language == language; });
}

} // namespace

void TKeyCaptions::Add(const QString& name, const QString& value, const QString& language)
{
    // Existing entries are not checked. Of two with the same name and language, the lookups,
    // SetCaption and Delete act on the first.
    FItems.push_back({name, value, language});
}

void TKeyCaptions::SetCaption(const QString& name, const QString& value, const QString& language)
{
    if (const auto item = Find(FItems, name, language); item != FItems.end())
        item->Value = value;
    else
        Add(name, value, language);
}

bool TKeyCaptions::HasCaption(const QString& name, const QString& language) const
{
    return Find(FItems, name, language) != FItems.end();
}

QString TKeyCaptions::GetCaption(const QString& name, const QString& language) const
{
    const auto item = Find(FItems, name, language);
    return item == FItems.end() ? QString() : item->Value;
}

void TKeyCaptions::Delete(const QString& name, const QString& language)
{
    if (const auto item = Find(FItems, name, language); item != FItems.end())
        FItems.erase(item);
}

} // namespace harbane
