/*
 * Turns data members into the TProperty entries of a kind. Member or Computed takes the C++ type
 * from the member or getter, Describe derives the property type and limits from it, and ToVariant
 * and FromVariant convert values inside Read and Store. As, Within and OneOf then narrow the
 * entry, and Join and Declare gather the entries into a TKind. The order in which parts are listed
 * is the order in which SetProperties stores them.
 */
#pragma once

#include "reports/engine/pages/uPaper.h"
#include "reports/engine/template/uProperties.h"

/// The words in which each kind declares its properties.
namespace harbane::reports::table {

using enum TPropertyType;

/// A property whose type and limits can still be narrowed.
struct TDeclared : TProperty
{
    // These methods work on temporaries, so calls can be chained after Member or Computed.
    // TDeclared adds no fields, so nothing is lost when it is stored as a TProperty.
    TDeclared As(TPropertyType type) &&
    {
        Type = type;
        return std::move(*this);
    }
    TDeclared Within(double minimum, double maximum) &&
    {
        Minimum = minimum;
        Maximum = maximum;
        return std::move(*this);
    }
    TDeclared OneOf(QStringList choices) &&
    {
        Choices = std::move(choices);
        return std::move(*this);
    }
    TDeclared AsPosition() && { return std::move(*this).As(Length).Within(-5 * MaxLength, 5 * MaxLength); }
    TDeclared AsExtent() && { return std::move(*this).As(Length).Within(0, MaxLength); }
};

// True for std::vector<TGuide>. A QString has a value_type too, but QChar does not derive from
// TPersistent, so it stays a text.
template <class T>
concept ItemList = std::derived_from<typename T::value_type, TPersistent>;

template <class T>
QVariant ToVariant(const T& value)
{
    if constexpr (std::is_enum_v<T>) {
        // The value is the index into NamesOf, so the names must follow the enumerators, counted
        // from 0: TButtonResult::OK is 1 and gives "OK".
        return QString::fromLatin1(NamesOf(value).at(size_t(value)));
    } else if constexpr (ItemList<T>) {
        QVariantList items;
        for (const TPersistent& item : value)
            items.append(item.Properties());
        return items;
    } else {
        return QVariant::fromValue(value);
    }
}

template <class T>
T FromVariant(const QVariant& value)
{
    if constexpr (std::is_enum_v<T>) {
        const auto names = NamesOf(T{});
        // "Cancel" is found at index 2 and becomes TButtonResult::Cancel. An unknown name would
        // give an index past the last enumerator, so the value has to come from Checked.
        return T(std::find(names.begin(), names.end(), value.toString()) - names.begin());
    } else if constexpr (ItemList<T>) {
        T items;
        // Each item starts from its defaults, and a property missing from its map keeps them.
        for (const QVariant& item : value.toList())
            items.emplace_back().SetProperties(item.toMap());
        return items;
    } else {
        return value.value<T>();
    }
}

template <class T>
void Describe(TProperty& property)
{
    if constexpr (std::is_enum_v<T>) {
        property.Type = Choice;
        for (const char* name : NamesOf(T{}))
            property.Choices.append(name);
    } else if constexpr (ItemList<T>) {
        property.Type = List;
        // The pointer is kept after the temporary item is gone, so the item's Kind() must return a
        // static object, as that of TGuide does.
        property.ItemKind = &typename T::value_type().Kind();
    } else if constexpr (std::same_as<T, bool>) {
        // Has to come before the arithmetic test, which bool would pass as well.
        property.Type = Boolean;
    } else if constexpr (std::is_arithmetic_v<T>) {
        property.Type = std::is_integral_v<T> ? Integer : Real;
        // Minimum stays 0, so a number refuses negative values unless Within widens it.
        property.Maximum = std::numeric_limits<int>::max();
    } else if constexpr (std::same_as<T, QColor>) {
        property.Type = Color;
    } else if constexpr (std::same_as<T, TPicture>) {
        property.Type = Picture;
    } else {
        // A member of any other type fails to compile here. QString needs no change, as Text is
        // the default type.
        static_assert(std::same_as<T, QString>);
    }
}

/// A property with a getter and a setter of its own.
template <class TOwner, class TGet, class TSet>
TDeclared Computed(const QString& name, TGet get, TSet set)
{
    using T = std::remove_cvref_t<std::invoke_result_t<TGet, const TOwner&>>;
    TDeclared property;
    property.Name = name;
    Describe<T>(property);
    // The cast is unchecked: a property may only be used on objects of TOwner or of a class
    // derived from it. Taking properties from the object's own Kind() ensures that.
    property.Read = [get](const TPersistent& object) { return ToVariant(get(static_cast<const TOwner&>(object))); };
    // FromVariant runs before the setter, so a list with a refused item throws while the old list
    // is still in place.
    property.Store = [set](TPersistent& object, const QVariant& value) {
        set(static_cast<TOwner&>(object), FromVariant<T>(value));
    };
    return property;
}

/// A property that is a data member, or a member of one: `Member("Font.Size", &TView::Font, &TFont::Size)`.
template <class TOwner, class TFirst, class... TRest>
TDeclared Member(const QString& name, TFirst TOwner::*first, TRest... rest)
{
    // The auto parameter lets one lambda serve both the const object of Read and the mutable one
    // of Store.
    const auto reach = [=](auto& owner) -> auto&
    {
        // The fold applies the member pointers from left to right: for "Orientation" it reaches
        // (owner.*Paper).*Orientation, and with no further pointers just owner.*first.
        return ((owner.*first).*....*rest);
    };
    return Computed<TOwner>(name, reach, [reach](TOwner& owner, auto value) { reach(owner) = std::move(value); });
}

// Repeated names are not merged, and TKind::Find returns the first of them.
inline TProperties Join(std::initializer_list<TProperties> parts)
{
    TProperties all;
    for (const TProperties& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The names are fixed, so a second font in the same kind would repeat them and be out of reach by
// name.
template <class TOwner>
TProperties FontOf(TFont TOwner::*font, double smallestSize = 1)
{
    return {
        Member("Font.Name", font, &TFont::Name).As(FontName),
        Member("Font.Size", font, &TFont::Size).Within(smallestSize, 1000),
        Member("Font.Color", font, &TFont::Color),
        Member("Font.Bold", font, &TFont::Bold),
        Member("Font.Italic", font, &TFont::Italic),
        Member("Font.Underline", font, &TFont::Underline),
        Member("Font.StrikeOut", font, &TFont::StrikeOut),
    };
}

template <class TOwner>
TProperties FrameOf(TFrame TOwner::*frame)
{
    return {
        Member("Frame.Left", frame, &TFrame::Left),   Member("Frame.Top", frame, &TFrame::Top),
        Member("Frame.Right", frame, &TFrame::Right), Member("Frame.Bottom", frame, &TFrame::Bottom),
        Member("Frame.Color", frame, &TFrame::Color), Member("Frame.Width", frame, &TFrame::Width).Within(0, 100),
        Member("Frame.Style", frame, &TFrame::Style),
    };
}

template <class TOwner>
TProperties FillOf(TFill TOwner::*fill)
{
    return {
        Member("Fill.Kind", fill, &TFill::Kind),
        Member("Fill.Color", fill, &TFill::Color),
        Member("Fill.EndColor", fill, &TFill::EndColor),
        Member("Fill.Direction", fill, &TFill::Direction),
    };
}

// Create default-constructs T, so T needs a constructor without arguments. The braces fill TKind
// in the order of its fields.
template <class T>
TKind Declare(const QString& name, const QString& caption, TFamily family, std::initializer_list<TProperties> parts,
              QSizeF defaultSize = {0, 0})
{
    return {name, caption, family, [] { return std::make_unique<T>(); }, Join(parts), defaultSize};
}

/// Of the items of a list property.
template <class T>
TKind DeclareItem(const QString& name, std::initializer_list<TProperties> parts)
{
    // The name also serves as the caption, untranslated.
    return Declare<T>(name, name, TFamily::ListItem, parts);
}

} // namespace harbane::reports::table
