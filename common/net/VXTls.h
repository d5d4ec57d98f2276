#pragma once

#include <QSslConfiguration>

namespace harbane {

/// How every client of ours speaks TLS: it checks the certificate and the host's name, against the system's
/// authorities and those of installation.ini. Throws EFileError when the file named there cannot be read.
QSslConfiguration ClientTlsConfiguration();

} // namespace harbane
