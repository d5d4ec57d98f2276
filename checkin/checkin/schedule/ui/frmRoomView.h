#pragma once

class QWidget;

namespace harbane {
class TVXData;
}

namespace harbane::checkin {

class TAppConfiguration;
class TCheckInMessageSystem;
class TDataDictionary;

/// The rooms in which people are checked in, who they are, and a way to write to the adult who brought one.
void ShowRoomView(TVXData& data, const TAppConfiguration& config, const TDataDictionary& dictionary,
                  TCheckInMessageSystem& messages, QWidget* owner);

} // namespace harbane::checkin
