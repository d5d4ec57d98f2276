#pragma once

#include <QByteArrayView>

#include <optional>

namespace harbane {

struct TRtfToken
{
    enum class TKind { End, GroupStart, GroupEnd, Control, Byte };

    TKind Kind = TKind::End;
    QByteArrayView Word; ///< of a control: its letters, or its one symbol
    std::optional<int> Parameter;
    char Byte = 0; ///< of text, in the code page of its font
};

/// Takes the first token off `rtf`.
TRtfToken TakeRtfToken(QByteArrayView& rtf);

} // namespace harbane
