#pragma once

#include <QTimer>
#include <QWidget>

class QPushButton;

namespace harbane {
class TVXImage;
}

namespace harbane::checkin {

/// The church's logo, with the buttons that choose, enlarge and clear it.
class TLogoEditor : public QWidget
{
    Q_OBJECT

public:
    /// A file that is gone, or no picture any more, shows nothing and stays chosen.
    explicit TLogoEditor(const QString& fileName);

signals:
    /// Empty when the logo was cleared.
    void LogoChosen(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseLogo();
    void ClearLogo();
    void ViewLogo();
    void ShowLogo(const QString& fileName, const QImage& picture);

    TVXImage* FPicture;
    QPushButton* FView;
    QPushButton* FClear;
    /// Runs while a click on the picture may still become a double click.
    QTimer FSingleClick;
};

} // namespace harbane::checkin
