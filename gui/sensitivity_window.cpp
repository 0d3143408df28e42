#include "sensitivity_window.h"

#include <QFileDialog>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "charts/sensitivity_chart.h"

namespace kel::gui {
namespace {

const QSize kChartSize(1000, 640);

}  // namespace

SensitivityWindow::SensitivityWindow(charts::TripSweep sweep)
    : QWidget(nullptr, Qt::Window), sweep_(std::move(sweep)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sensitivity: %1").arg(charts::ParameterCaption(sweep_)));
    auto* scene = new charts::SensitivityScene(sweep_, kChartSize);
    auto* view = new QGraphicsView(scene, this);
    scene->setParent(view);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(charts::TripTitle(sweep_));
    auto* save = new QPushButton(QStringLiteral("Save as SVG or PNG\u2026"), this);
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addLayout(buttons);
    resize(kChartSize + QSize(40, 80));
}

void SensitivityWindow::Save() {
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save the chart"), QStringLiteral("sensitivity.svg"),
        QStringLiteral("SVG picture (*.svg);;PNG picture (*.png)"));
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        path += QLatin1String(".svg");
    }
    const QString error = charts::SaveChart(sweep_, kChartSize, path);
    if (!error.isEmpty()) QMessageBox::warning(this, windowTitle(), error);
}

}  // namespace kel::gui
