#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace harbane::test {

/// While it lives, the web addresses and files that are handed to the desktop come here instead.
class TBrowser : public QObject
{
    Q_OBJECT

public:
    TBrowser();
    ~TBrowser() override;

    const QStringList& Opened() const { return FOpened; }

private:
    Q_INVOKABLE void Open(const QUrl& url) { FOpened += url.toString(); }

    QStringList FOpened;
};

} // namespace harbane::test
