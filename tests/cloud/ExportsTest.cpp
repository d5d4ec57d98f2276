#include "common/bindings/VXLibrary.h"
#include "common/settings/TOLMDB.h"
#include "common/settings/VXIniFile.h"
#include "common/settings/VXPasswordCipher.h"
#include "common/system/VXFiles.h"
#include "common/system/VXFolders.h"
#include "tests/cloud/TestCloudService.h"
#include "tests/support/TestProcess.h"
#include "tests/support/ui/TestWindows.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

namespace harbane::test {
namespace {

using TSessionCall = void(const char16_t*, const char16_t*, const char16_t*);
using TLoginCall = void(const char16_t*);

/// The real library, beside an installation.ini that names the stand-in service.
class CloudlinkExports : public testing::Test
{
protected:
    CloudlinkExports()
    {
        UsePrivateProgramFolder();
        InstallCloudlink();
        Service.Install();
        Service.Databases = {TCloudService::Database("Youth", "youth"), TCloudService::Database("Grace Main", "grace")};
        Library.emplace("Cloudlink");
    }

    template <class TFunction>
    TFunction& Export(const char* name)
    {
        return Library->Bind<TFunction>(name);
    }

    static QString Text(const char16_t* text) { return QString::fromUtf16(text); }

    TCloudService Service;
    std::optional<TSuiteLibrary> Library;
};

TEST_F(CloudlinkExports, ElevenExportsAreAllThatTheLibraryShows)
{
    QStringList symbols =
        QString(ToolOutput("nm", {"--dynamic", "--defined-only", "--format=just-symbols", LibraryFile("Cloudlink")}))
            .split('\n', Qt::SkipEmptyParts);
    symbols.sort();
    EXPECT_THAT(symbols,
                testing::ElementsAre("AuthenticateSession", "AuthenticateUser", "CheckUserSession", "EndUserSession",
                                     "GetClientConnections", "GetValue", "ShowClientDatabases", "ShowClientLogin",
                                     "ShowClientLoginParam", "StartUserSession", "StartUserSessionV2"));
}

TEST_F(CloudlinkExports, GetValueEnciphersAsTheSettingsDoAndKeepsItsResultUntilTheNextCall)
{
    auto& getValue = Export<const char16_t*(const char16_t*, int)>("GetValue");
    const char16_t* hidden = getValue(u"db.example.org", 0);
    const QString kept = Text(hidden);
    EXPECT_EQ(kept, CipherString("db.example.org", TCipherForm::Base64OfHex, TCipherDirection::Encrypt));
    const char16_t* plain = getValue(hidden, 1);
    EXPECT_EQ(Text(plain), "db.example.org");

    EXPECT_EQ(Text(getValue(u"not a cipher", 1)), "");
    EXPECT_EQ(Text(getValue(u"x", 2)), "");
    EXPECT_EQ(Text(getValue(nullptr, 0)), "");
}

TEST_F(CloudlinkExports, SessionCallsReachTheService)
{
    const QString& customer = TCloudService::Customer.CustomerName;
    const QString& user = TCloudService::Customer.Username;
    const QString& key = TCloudService::Customer.Password;
    const auto wide = [](const QString& text) { return WideText(text); };

    auto& authenticateUser =
        Export<const char16_t*(const char16_t*, const char16_t*, const char16_t*, const char16_t*)>("AuthenticateUser");
    EXPECT_EQ(Text(authenticateUser(u"HB8", wide(customer), wide(user), wide(key))), "T");
    EXPECT_EQ(Text(authenticateUser(u"HB8", wide(customer), wide(user), u"wrong")), "F");

    auto& authenticateSession =
        Export<const char16_t*(const char16_t*, const char16_t*, const char16_t*, const char16_t*, const char16_t*)>(
            "AuthenticateSession");
    EXPECT_EQ(Text(authenticateSession(u"HB8", wide(customer), wide(user), u"U-1", wide(key))),
              TCloudService::SessionGUID);
    EXPECT_EQ(Text(authenticateSession(u"HB8", wide(customer), wide(user), u"U-1", u"wrong")), "");

    auto& checkUserSession = Export<int(const char16_t*, const char16_t*, const char16_t*)>("CheckUserSession");
    const char16_t* session = WideText(TCloudService::SessionGUID);
    EXPECT_EQ(checkUserSession(u"HB8", u"U-1", session), 1);
    EXPECT_EQ(checkUserSession(u"HB8", u"U-1", u"another"), 0);
    EXPECT_EQ(checkUserSession(u"HB8", nullptr, session), 0);

    Export<TSessionCall>("StartUserSession")(u"HB8", u"U-1", session);
    Export<void(const char16_t*, const char16_t*, const char16_t*, int, int, int, int, int, int)>("StartUserSessionV2")(
        u"HB8", u"U-1", session, 1, 2, 3, 4, 5, 6);
    Export<TSessionCall>("EndUserSession")(u"HB8", u"U-1", session);
    EXPECT_EQ(Service.Count("/rest/hb7/session.json/start?"), 2);
    EXPECT_EQ(Service.Count("/rest/hb7/session.json/end?"), 1);
    EXPECT_THAT(Service.Faults(), testing::IsEmpty());
}

/// The shape of the pointer that the application shows over its windows now.
Qt::CursorShape PointerShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

TEST_F(CloudlinkExports, LoginWindowLogsInAndTheChosenDatabaseIsStored)
{
    // Looks at the pointer on every turn of the event loop, also while a request waits for the service.
    bool hourglass = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { hourglass = hourglass || PointerShape() == Qt::WaitCursor; });
    probe.start(0);

    TUser user;
    user.AtNextWindow([](QWidget& window) {
        EXPECT_EQ(PointerShape(), Qt::ArrowCursor);
        EXPECT_EQ(window.windowTitle(), "Customer Login");
        Type(window, "edCustomerName", TCloudService::Customer.CustomerName);
        Type(window, "edUserName", TCloudService::Customer.Username);
        Type(window, "edPassword", TCloudService::Customer.Password);
        Click(window, "Connect");
    });
    user.AtNextWindow([](QWidget& window) {
        EXPECT_EQ(PointerShape(), Qt::ArrowCursor);
        EXPECT_EQ(window.windowTitle(), "Harbane Cloud Databases");
        auto& list = Find<QListView>(window, "lvDatabases");
        ASSERT_EQ(list.model()->rowCount(), 2);
        EXPECT_EQ(list.model()->index(0, 0).data().toString(), "Grace Main");
        list.setCurrentIndex(list.model()->index(1, 0));
        Click(window, "Choose Database");
    });
    Export<TLoginCall>("ShowClientLogin")(u"hb8");
    EXPECT_EQ(TTOLMDBSettings(HB8DatabaseSection).DBDatabase, "youth");
    EXPECT_TRUE(hourglass) << "no hourglass while the service was asked";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(CloudlinkExports, LoginThatCannotDecipherSaysSoAndStoresNothing)
{
    WriteIniString(ProgramFolder() + "installation.ini", "CIPHER", "PASSWORD", "");
    TUser user;
    user.AtNextWindow([](QWidget& window) {
        Type(window, "edCustomerName", TCloudService::Customer.CustomerName);
        Type(window, "edUserName", TCloudService::Customer.Username);
        Type(window, "edPassword", TCloudService::Customer.Password);
        Click(window, "Connect");
    });
    user.Answers("The login could not be completed.", "OK");
    Export<TLoginCall>("ShowClientLogin")(u"HB8");
    EXPECT_FALSE(QFile::exists(TTOLMDBSettings::FileName()));
}

TEST_F(CloudlinkExports, UnknownProductShowsNothing)
{
    for (const char* name : {"ShowClientLogin", "GetClientConnections", "ShowClientDatabases"})
        Export<TLoginCall>(name)(u"HB9");
    Export<void(const char16_t*, const char16_t*)>("ShowClientLoginParam")(u"HB9", u"x");
    EXPECT_TRUE(Service.Requests().isEmpty());
    EXPECT_FALSE(QFile::exists(TTOLMDBSettings::FileName()));
}

} // namespace
} // namespace harbane::test
