#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace harbane::freshen {

/// Bytes received so far, and those announced; the latter is -1 while the server has not said.
using TDownloadProgress = std::function<void(qint64 received, qint64 total)>;

/// Fetches an http or https address into a new file, checking the certificate of an https server.
/// False for any failure, a download cut short included; the file is then gone.
/// Window events other than user input go on meanwhile.
bool DownloadFile(const QString& url, const QString& fileName, const TDownloadProgress& progress,
                  std::chrono::milliseconds timeout);

/// Whether a connection to the host of `url` can be made within `timeout`. Nothing is sent.
bool CanConnectTo(const QString& url, std::chrono::milliseconds timeout);

} // namespace harbane::freshen
