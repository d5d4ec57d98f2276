#pragma once

#include "common/system/VXErrors.h"

namespace harbane::reports {

/// Where runaway work ends. Templates come from strangers; a caller may lower any of these.
struct TLimits
{
    qint64 MaxSteps = 10'000'000; ///< statements and band repetitions without a finished page
    int MaxDepth = 200;           ///< calls, expressions, variables, child bands, sub-reports and XML
    int MaxPages = 100'000;
    qint64 MaxScriptBytes = 256 * 1024 * 1024;
    qint64 MaxPixels = 64'000'000; ///< in a picture or an exported page
};

/// Something was larger than TLimits allows. The message names the limit.
class ELimitError : public EError
{
public:
    using EError::EError;
};

} // namespace harbane::reports
