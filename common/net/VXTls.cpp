/*
 * Starts from Qt's default TLS configuration, demands a verified peer and adds the certificates of
 * CA_FILE when that setting is filled.
 */
#include "common/net/VXTls.h"

#include "common/settings/VXInstallation.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"

#include <QDir>

namespace harbane {

QSslConfiguration ClientTlsConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (const QString file = InstallationSetting("TLS", "CA_FILE"); !file.isEmpty()) {
        // setCaCertificates replaces the list, so the system's authorities are passed again.
        configuration.setCaCertificates(
            QSslConfiguration::systemCaCertificates()
            + QSslCertificate::fromData(ReadFileBytes(QDir(ProgramFolder()).filePath(file))));
    }
    return configuration;
}

} // namespace harbane
