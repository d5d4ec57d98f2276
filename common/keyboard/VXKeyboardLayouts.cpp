/*
 * Holds the available layouts and picks one by keyboard type and language. For a given language
 * the layout loaded last wins, so a later load can override a built-in one, whereas the choice by
 * type alone stays with the first.
 */
#include "common/keyboard/VXKeyboardLayouts.h"

#include "common/keyboard/format/VXLayoutStream.h"
#include "common/system/VXFiles.h"
#include "common/system/keymap/VXInputLanguages.h"

#include <QBuffer>
#include <QDir>

#include <algorithm>

namespace harbane {
namespace {

constexpr auto ResourceFolder = ":/layouts/";

} // namespace

TKeyboardLayouts& TKeyboardLayouts::Instance()
{
    // Filled once, on the first call. Sorting by name fixes the load order, on which both Find
    // methods depend.
    static TKeyboardLayouts instance = [] {
        TKeyboardLayouts layouts;
        for (const QString& name : QDir(ResourceFolder).entryList({"*KEYBOARD*"}, QDir::Files, QDir::Name))
            layouts.LoadFromResourceName(name);
        return layouts;
    }();
    return instance;
}

void TKeyboardLayouts::LoadFromResourceName(const QString& name)
{
    QBuffer stream;
    // The data has to be set before opening, because QBuffer ignores setData while it is open.
    stream.setData(ReadFileBytes(ResourceFolder + name));
    stream.open(QIODevice::ReadOnly);
    LoadFromStream(stream);
}

void TKeyboardLayouts::LoadFromStream(QIODevice& stream)
{
    // Appending to a deque leaves its elements in place, so pointers from Find stay valid. If
    // reading throws, the list is unchanged.
    FLayouts.push_back(ReadLayout(stream));
}

const TVirtualKeyLayout* TKeyboardLayouts::Find(const QString& type, const QString& language) const
{
    // Searches from the back, so that the newest match is found first.
    const auto found = std::find_if(FLayouts.rbegin(), FLayouts.rend(), [&](const TVirtualKeyLayout& layout) {
        return layout.KeyboardType == type
               && std::ranges::count(layout.Languages, language, &TLayoutLanguage::Language) > 0;
    });
    return found == FLayouts.rend() ? nullptr : &*found;
}

const TVirtualKeyLayout* TKeyboardLayouts::Find(const QString& type) const
{
    const auto found = std::ranges::find(FLayouts, type, &TVirtualKeyLayout::KeyboardType);
    return found == FLayouts.end() ? nullptr : &*found;
}

const TVirtualKeyLayout* TKeyboardLayouts::BestFor(const QString& type, const QString& language) const
{
    for (const QString& code : {language, ShortLanguage(language)}) {
        if (const TVirtualKeyLayout* layout = Find(type, code))
            return layout;
    }
    // The last resort ignores the language and is null only when no layout has this type.
    return Find(type);
}

} // namespace harbane
