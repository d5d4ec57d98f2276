#pragma once

#include "common/data/VXData.h"
#include "common/ui/database/VXConnectionDialogs.h"
#include "tools/migrata/mgMigration.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace harbane {
class TVXLed;
}

namespace harbane::migrata {

/// The converter's one window: both databases with their lamps, the twelve tables with their counts and statuses,
/// and the run with its two bars and its clock.
class TFormRQCV : public QWidget, private TMigrationObserver
{
    Q_OBJECT

public:
    explicit TFormRQCV(QWidget* parent = nullptr);
    ~TFormRQCV() override;

    /// Connects both databases as the settings name them, and offers to start when both are there.
    void ConnectDatabases();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ConnectSource(const QString& file);
    void ConnectTarget();
    void BrowseForSource();
    void ShowConnectionState();
    void FillTableList();
    void StartMigration();
    bool Migrate();
    void SetStatus(int row, const QString& status);
    void ShowTime();
    void Pump();

    void TableStarted(int index, qint64 rowCount) override;
    void RowsCopied(qint64 done) override;
    void TableDone(int index) override;

    std::unique_ptr<TSourceDatabase> FSource;
    QString FSourceFile;
    TVXData FTarget;
    TConnectionDialogs FPrompts;
    bool FStarted = false;
    bool FShownOnce = false;
    QElapsedTimer FClock;
    QElapsedTimer FSincePump;

    TVXLed* FSourceLamp;
    QPushButton* FSourceLabel;
    QPushButton* FBrowse;
    TVXLed* FTargetLamp;
    QPushButton* FTargetLabel;
    QPushButton* FConnect;
    QTableWidget* FTables;
    QLabel* FTableCount;
    QLabel* FTime;
    QProgressBar* FTableBar;
    QProgressBar* FRowBar;
    QPushButton* FStart;
};

} // namespace harbane::migrata
