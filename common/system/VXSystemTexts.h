#pragma once

#include <QString>

namespace harbane {

// The computer, in words for the helpdesk.

/// The product's name and the kernel's version.
QString GetOSNameText();

/// "1024 x 768 24 Bit Color"; empty without a screen.
QString GetScreenText();

struct TMemoryText
{
    QString Total;
    QString Available;
};

TMemoryText GetMemoryText();

/// Whole thousands of megabytes as "8 GB" from two upward; less as "1536 MB".
QString MemoryAmountText(qint64 bytes);

} // namespace harbane
