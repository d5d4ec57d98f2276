#pragma once

class QWidget;

namespace harbane::checkin {

class TAppConfiguration;
struct TRights;

// The windows of the report library, Printhold. Each call returns when the user has closed its window.

void ShowReportManager(const TRights& rights, const TAppConfiguration& config, QWidget* owner);
void ShowUserSecurityReport(const TAppConfiguration& config, QWidget* owner);

} // namespace harbane::checkin
