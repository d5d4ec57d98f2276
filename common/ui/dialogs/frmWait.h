#pragma once

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

class QLabel;
class QPushButton;

namespace harbane {

enum class TProgressBarStyle { pbstNormal, pbstMarquee };

/// A bar whose marquee moves by the clock at every painting, so that it also runs while no timer does.
class TWaitBar : public QProgressBar
{
    Q_OBJECT

public:
    TWaitBar();

    TProgressBarStyle BarStyle() const { return FBarStyle; }
    void SetBarStyle(TProgressBarStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TProgressBarStyle FBarStyle = TProgressBarStyle::pbstNormal;
    QElapsedTimer FClock;
    QTimer FNextFrame;
};

/// The window of TWaitSystem. It stays on top, but steps aside for as long as a dialog opened after it is up.
class TFormWait : public QWidget
{
    Q_OBJECT

public:
    TFormWait();

    void SetOwner(QWidget* owner);
    void Open();
    void Close();
    /// Makes room for the texts as they are now. The window only ever grows while it is open.
    void FitTexts();

    QLabel* const MainCaption;
    QLabel* const SubCaption;
    TWaitBar* const ProgressBar;
    QPushButton* const BtnCancel;
    QWidget* const PanelButtons;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The dialog that the window has stepped aside for. Only ever compared.
    const QObject* FDialog = nullptr;
};

} // namespace harbane
