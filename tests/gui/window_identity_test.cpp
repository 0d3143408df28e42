// The program as the desktop sees it: its desktop file name, and the icon both windows
// carry, read back from the X server as a task bar or window manager reads it. The
// identity is set up in the program's own order: the desktop file name first, the icon
// once the main window's first picture is shown, the assumptions window after that.
#include <QApplication>
#include <QIcon>
#include <QProcess>
#include <QTest>
#include <memory>

#include "KELCPH.h"
#include "application_identity.h"
#include "assumptions.h"
#include "gui_test_support.h"
#include "program_windows.h"

using kel::gui::ProgramWindows;
using kel::gui::TForm1;
using kel::gui::TForm2;

class WindowIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        kel::gui::SetDesktopFileName();
        windows_ = std::make_unique<ProgramWindows>();
        TForm1& form1 = windows_->Main();
        connect(&form1, &TForm1::RestOfStartUpBegins, &kel::gui::SetApplicationIcon);
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        QTRY_VERIFY(form1.StartUpComplete());
    }

    void cleanupTestCase() { windows_.reset(); }

    // At every size the window icon is the icon theme's PNG, pixel for pixel.
    void applicationNamesItsDesktopEntryAndIcon() {
        QCOMPARE(QGuiApplication::desktopFileName(), QString(kel::gui::ApplicationId()));
        const QIcon icon = QApplication::windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (const int side : {16, 32, 48, 64, 128, 256}) {
            const QString size = QString::number(side);
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(size));
            const QImage themed(QStringLiteral(KEL_ICON_DIR "/hicolor/%1x%1/apps/%2.png")
                                    .arg(size, QString(kel::gui::ApplicationId())));
            QVERIFY2(!themed.isNull(), qPrintable(size));
            const QImage shown = icon.pixmap(QSize(side, side)).toImage();
            QVERIFY2(shown.convertToFormat(QImage::Format_ARGB32) ==
                         themed.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(size));
        }
    }

    // _NET_WM_ICON holds every size, so each desktop picks the one it needs.
    void bothWindowsCarryTheIconOnX11() {
        TForm1& form1 = windows_->Main();
        QVERIFY(windows_->Assumptions() != nullptr);
        TForm2& form2 = *windows_->Assumptions();
        form2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form2));
        for (QWidget* window : {static_cast<QWidget*>(&form1), static_cast<QWidget*>(&form2)}) {
            const QString icon = NetWmIcon(window->winId());
            for (const char* size :
                 {"16 x 16", "32 x 32", "48 x 48", "64 x 64", "128 x 128", "256 x 256"}) {
                QVERIFY2(icon.contains(QString("Icon (%1)").arg(size)),
                         qPrintable(window->windowTitle() + ": " + icon.left(200)));
            }
        }
    }

private:
    std::unique_ptr<ProgramWindows> windows_;

    static QString NetWmIcon(WId window) {
        QProcess xprop;
        // -len: without it xprop stops reading after the first few icons.
        xprop.start("xprop", {"-len", "100000000", "-id", QString::number(window), "-notype",
                              "_NET_WM_ICON"});
        if (!xprop.waitForFinished(15000)) return "xprop did not finish";
        return QString::fromLocal8Bit(xprop.readAllStandardOutput());
    }
};

KEL_GUI_TEST_MAIN(WindowIdentityTest)

#include "window_identity_test.moc"
