#pragma once

class QString;
class QWidget;

namespace harbane::checkin {

class TCheckInMessageSystem;

/// Asks for a subject and a text, and sends them to the address, or to several that "; " joins.
void ShowSendMessage(TCheckInMessageSystem& messages, const QString& email, QWidget* owner);

/// Tells the user, over whatever window is in use by then.
void ShowSendFailure(const QString& email);

} // namespace harbane::checkin
