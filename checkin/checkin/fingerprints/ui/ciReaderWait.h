#pragma once

namespace harbane::checkin {

/// What is done while the reader is waited for: the windows are painted, so that the prompt to press a finger is
/// seen, but no timer fires, and the user's input is dropped (see `THeldInput`).
class TReaderWait
{
public:
    void Pump();
};

} // namespace harbane::checkin
