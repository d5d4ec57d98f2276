#pragma once

#include <QString>

namespace harbane::checkin {

// The maker's link service sends a browser on to the page that a number stands for.

constexpr int NoNavLink = -1;
constexpr int FingerprintReadersLink = 100;
constexpr int ThermalPrintersLink = 101;

/// Whether installation.ini names the service's host.
bool HasNavLinkService();

/// Opens the link, or with NoNavLink the address. False when there was nothing to open.
bool OpenNavLink(const QString& url, int linkID);

} // namespace harbane::checkin
