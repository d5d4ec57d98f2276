#pragma once

#include "common/data/VXData.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

namespace harbane {

class TVXLed;

/// Lets the user choose between a local file and a hosted database, and shows whether it connects. It fills a window
/// of its own (ShowDatabaseSettings) or a page of the setup wizard.
///
/// It works on the program's own connection and settings, so whatever it saves or connects stays that way.
class TFormDBInformation : public QWidget
{
    Q_OBJECT

public:
    /// How a hosted database is chosen: after a login that is always shown, or from the list of the saved login's.
    enum class THostedChoice { Login, DatabaseList };

    TFormDBInformation(TVXData& data, TTOLMDBSettings& settings, TConnectionPrompts& prompts,
                       THostedChoice hostedChoice = THostedChoice::Login);

    /// Shows what tolmdb.ini says and tries it; false when it names no database. The host calls this once it is shown.
    bool LoadDatabaseSettings();
    /// Connects anew, after asking for a database when none is chosen.
    bool TestConnection();

    bool DatabaseConnectionValid() const { return FDatabaseConnectionValid; }
    /// As the form shows it: the file's path, or "Database: " and the hosted one's name.
    QString GetDatabaseName() const;

signals:
    void ConnectionStateChanged(bool connected);

private:
    void SelectDatabaseType();
    void ShowDatabaseName();
    void ResetConnectionDisplay();
    bool UpdateConnectionDisplay();

    void BrowseDatabaseFile();
    void ChooseDatabase();
    void UseLocalFile(const QString& fileName);

    TVXData& FData;
    TTOLMDBSettings& FSettings;
    TConnectionPrompts& FPrompts;
    const THostedChoice FHostedChoice;
    bool FDatabaseConnectionValid = false;

    QRadioButton* FLocal;
    QRadioButton* FRemote;
    QStackedWidget* FPanels;
    QLineEdit* FFile;
    QLabel* FHostedName;
    TVXLed* FLamp;
    QLabel* FState;
};

/// True when the user left with OK, which needs an open connection. One may be open after false too.
bool ShowDatabaseSettings(QWidget* owner, TVXData& data, TTOLMDBSettings& settings, TConnectionPrompts& prompts);

} // namespace harbane
