// The reach map's picture and files, apart from its computation: the overlay, legend and
// title drawn over the map picture, the PNG encoded, and the CSV of every point written.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include "charts/reach_csv.h"
#include "charts/reach_picture.h"

namespace {

constexpr int kWidth = 915;
constexpr int kHeight = 730;

const kel::charts::ReachMap& Map() {
    static const kel::charts::ReachMap map =
        kel::charts::ComputeReachMap({160, 690}, kel::AssumptionSet::Defaults(),
                                     kel::charts::ReachMeasure::KelMinutesSaved, kWidth, kHeight);
    return map;
}

QImage Backdrop() {
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(QColor(212, 208, 200));
    return picture;
}

void BM_ReachPictureDraw(benchmark::State& state) {
    const QImage backdrop = Backdrop();
    for (auto _ : state) {
        const QImage picture = kel::charts::ReachPicture(Map(), backdrop, "title");
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_ReachPictureDraw)->Unit(benchmark::kMillisecond);

void BM_ReachPngEncode(benchmark::State& state) {
    const QImage picture = kel::charts::ReachPicture(Map(), Backdrop(), "title");
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReachPngEncode)->Unit(benchmark::kMillisecond);

void BM_ReachCsvWholePicture(benchmark::State& state) {
    for (auto _ : state) {
        const std::string csv =
            kel::charts::ReachCsv({160, 690}, kel::AssumptionSet::Defaults(),
                                  kel::charts::ReachMeasure::KelMinutesSaved, kWidth, kHeight);
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_ReachCsvWholePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Fonts for the legend's text need the application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
