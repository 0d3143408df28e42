/*
 * A top-level chart window made by the module's entry function. Show sets the title, the notice
 * and the chart on the canvas; Chart and Notice read back what is shown, and Save writes a copy of
 * the chart through the shared saving code.
 */
#include "sensitivity_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart_canvas.h"
#include "chart_saving.h"
#include "charts/chart_svg.h"

namespace kel::gui {

// No parent and Qt::Window make it top-level; with WA_DeleteOnClose closing deletes it, so
// anything holding it must watch for that.
SensitivityWindow::SensitivityWindow() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    notice_ = new QLabel(this);
    notice_->setWordWrap(true);
    notice_->setAccessibleName(QStringLiteral("Notice"));
    QFont bold = notice_->font();
    bold.setBold(true);
    notice_->setFont(bold);
    // Hidden until a Show call gives it text.
    notice_->hide();
    canvas_ = new ChartCanvas(this);
    auto* save = new QPushButton(QStringLiteral("Save as SVG or PNG\u2026"), this);
    save->setAccessibleName(QStringLiteral("Save as SVG or PNG"));
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice_);
    layout->addWidget(canvas_, 1);
    layout->addLayout(buttons);
}

void SensitivityWindow::Show(const charts::TripSweep& sweep, const std::string& notice) {
    parameterName_ = QString::fromStdString(sweep.parameterName);
    setWindowTitle(
        QStringLiteral("Sensitivity: %1").arg(QString::fromStdString(sweep.parameterCaption)));
    notice_->setText(QString::fromStdString(notice));
    // Visible only for a non-empty notice, so an empty one takes no room above the chart.
    notice_->setVisible(!notice.empty());
    canvas_->SetChart(charts::BuildSensitivityChart(sweep));
}

QSize SensitivityWindow::SmallestReadableSize() const {
    // The window's hint less the canvas's hint is the room the notice, the button row and the
    // margins take; adding the chart's least size gives the whole. With a window hint of 600×450
    // and a canvas hint of 560×360, 40×90 is added to that least size.
    return sizeHint() - canvas_->sizeHint() +
           QSize(charts::kChartMinimumWidth, charts::kChartMinimumHeight);
}

const charts::SensitivityChart& SensitivityWindow::Chart() const { return canvas_->Chart(); }

std::string SensitivityWindow::Notice() const { return notice_->text().toStdString(); }

void SensitivityWindow::Save() {
    // A copy: the dialogs run their own event loops, and what they save is the chart as it
    // was when "Save" was pressed.
    const charts::SensitivityChart chart = canvas_->Chart();
    // The default file name uses the parameter name from the last Show.
    SaveChartFromWindow(*this, chart, QStringLiteral("sensitivity-%1.svg").arg(parameterName_));
}

}  // namespace kel::gui
