/*
 * Saves a chart from its window. A save dialog asks for a path, and an extension is added from the
 * chosen filter when the path lacks one. Replacing an existing file is confirmed in a box of its
 * own, and the chart is rendered as SVG at the design size and written. A failed write is shown
 * with its error.
 */
#include "chart_saving.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "chart_canvas.h"
#include "charts/chart_file.h"
#include "charts/chart_svg.h"

namespace kel::gui {

const char* const kSvgFilter = "SVG picture (*.svg)";
const char* const kPngFilter = "PNG picture (*.png)";

namespace {

const QString kDialogTitle = QStringLiteral("Save the chart");

// The folder last chosen in the dialog in this run; nothing is kept between runs.
QString& LastFolder() {
    // Starts at the process's working directory.
    static QString folder = QDir::currentPath();
    return folder;
}

// The path the user chose, or empty when the dialog was cancelled.
QString AskForPath(QWidget& window, const QString& suggestedName) {
    QFileDialog dialog(
        &window, kDialogTitle, LastFolder(),
        QStringLiteral("%1;;%2").arg(QLatin1String(kSvgFilter), QLatin1String(kPngFilter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Replacing is confirmed below, once the extension is known.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Application-modal, so no other window of the program takes input while the dialog is open.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.selectFile(suggestedName);
    // The empty string returned here is what SaveChartFromWindow takes as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return WithChartExtension(dialog.selectedFiles().first(), dialog.selectedNameFilter());
}

bool ConfirmReplacing(QWidget& window, const QString& path) {
    QMessageBox box(QMessageBox::Warning, kDialogTitle,
                    QStringLiteral("%1 already exists.\nDo you want to replace it?")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::No, &window);
    // No is the default, so pressing Enter never replaces a file.
    box.setDefaultButton(QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Yes;
}

void ReportNotSaved(QWidget& window, const QString& error) {
    QMessageBox box(QMessageBox::Warning, kDialogTitle,
                    QStringLiteral("The chart was not saved: %1.").arg(error), QMessageBox::Ok,
                    &window);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

QString WithChartExtension(const QString& path, const QString& chosenFilter) {
    // A path whose format ChartFormatOf recognises is kept as typed; otherwise only the PNG filter
    // gives ".png" and any other filter gives ".svg", e.g. "trip" with the PNG filter becomes
    // "trip.png".
    if (charts::ChartFormatOf(path)) return path;
    const bool png = chosenFilter == QLatin1String(kPngFilter);
    return path + (png ? QStringLiteral(".png") : QStringLiteral(".svg"));
}

void SaveChartFromWindow(QWidget& window, const charts::SensitivityChart& chart,
                         const QString& suggestedName) {
    const QString path = AskForPath(window, suggestedName);
    if (path.isEmpty()) return;
    // The folder is remembered before the replace question, so it is kept even when the user then
    // declines to replace.
    LastFolder() = QFileInfo(path).absolutePath();
    if (QFileInfo(path).exists() && !ConfirmReplacing(window, path)) return;
    // Rendered at kChartDesignSize whatever size the window shows, so every saved file has the
    // same layout.
    const charts::ChartFileResult result = charts::WriteChartFile(
        charts::ChartSvg(chart, kChartDesignSize.width(), kChartDesignSize.height()),
        kChartDesignSize, path);
    if (result.outcome != charts::ChartFileResult::Outcome::Written) {
        ReportNotSaved(window, result.error);
    }
}

}  // namespace kel::gui
