#pragma once

#include "common/keyboard/format/VXKeyLayout.h"

#include <deque>

class QIODevice;

namespace harbane {

/// The layouts from which a touch keyboard chooses. A layout stays where it is for as long as the list lives.
class TKeyboardLayouts
{
public:
    /// The process's list, which starts with every layout resource that has "KEYBOARD" in its name.
    static TKeyboardLayouts& Instance();

    /// Appends the layout in a resource such as "NUMPADKEYBOARD". Throws EFileError when there is none.
    void LoadFromResourceName(const QString& name);
    void LoadFromStream(QIODevice& stream);

    /// The last layout of the type that lists exactly this language, or null.
    const TVirtualKeyLayout* Find(const QString& type, const QString& language) const;

    /// The first layout of the type, or null.
    const TVirtualKeyLayout* Find(const QString& type) const;

    /// The layout for "de-AT", else for "de", else any of the type, or null.
    const TVirtualKeyLayout* BestFor(const QString& type, const QString& language) const;

private:
    std::deque<TVirtualKeyLayout> FLayouts;
};

} // namespace harbane
