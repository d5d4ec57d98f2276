/*
 * Judges by the state of the network adapters alone: one that is up, running, not the loopback and
 * holds an address suffices.
 */
#include "common/net/VXWeb.h"

#include <QNetworkInterface>

#include <algorithm>

namespace harbane {

bool IsInternetConnected()
{
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& adapter) {
        return adapter.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning)
               && !adapter.flags().testFlag(QNetworkInterface::IsLoopBack) && !adapter.addressEntries().isEmpty();
    });
}

} // namespace harbane
