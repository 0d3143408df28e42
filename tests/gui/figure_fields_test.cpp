// The figure fields against the widest texts any trip on the map can give with the default
// assumptions, measured with the fonts the windows use, and the tool tip that shows a text
// the field cuts off.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "KELCPH.h"
#include "assumptions.h"
#include "core/assumptions.h"
#include "core/figures.h"
#include "core/junction_candidates.h"
#include "core/junction_network.h"
#include "core/trip_classification.h"
#include "fonts.h"
#include "frontend/window_fields.h"
#include "gui_test_support.h"
#include "program_windows.h"
#include "toolkit/field_fit.h"

using kel::gui::ProgramWindows;
using kel::gui::TForm1;
using kel::gui::TForm2;

namespace {

constexpr int kMapWidth = 904;
constexpr int kMapHeight = 722;

std::int64_t SquaredDistance(int x1, int y1, int x2, int y2) {
    const std::int64_t dx = x1 - x2;
    const std::int64_t dy = y1 - y2;
    return dx * dx + dy * dy;
}

// The smallest integer at least the square root of n.
std::int64_t CeilSqrt(std::int64_t n) {
    std::int64_t root = 0;
    while (root * root < n) ++root;
    return root;
}

// The farthest, in squared pixels, that a point of the map can lie from the junction chosen
// for it: less than kAimReach + 1 beyond its nearest junction (junction_candidates.h).
std::int64_t FarthestChosenJunctionSquared() {
    std::int64_t farthest = 0;
    for (int x = 0; x < kMapWidth; ++x) {
        for (int y = 0; y < kMapHeight; ++y) {
            std::array<std::int64_t, kel::kJunctionCount + 1> squared{};
            std::int64_t nearest = INT64_MAX;
            for (int j = 1; j <= kel::kJunctionCount; ++j) {
                squared[j] = SquaredDistance(x, y, kel::JunctionX[j], kel::JunctionY[j]);
                nearest = std::min(nearest, squared[j]);
            }
            const std::int64_t reach = CeilSqrt(nearest) + kel::kAimReach + 1;
            for (int j = 1; j <= kel::kJunctionCount; ++j) {
                if (squared[j] <= reach * reach) farthest = std::max(farthest, squared[j]);
            }
        }
    }
    return farthest;
}

class TextCollector : public kel::TextSink {
public:
    void Write(kel::OutputField field, std::string_view text) override {
        texts[static_cast<int>(field)] =
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    std::array<QString, kel::kOutputFieldCount> texts;
};

// Every figure grows with the distances, the rail length and the junction count when the
// assumptions are the defaults, so trips with the largest of each bound every figure of
// every trip on the map, and the texts of those figures have the most digits any can have.
std::array<QString, kel::kOutputFieldCount> LargestRoadOnlyTexts() {
    kel::TripState trip;
    trip.DirectDistance = kel::MapDistance(0, 0, kMapWidth - 1, kMapHeight - 1);
    TextCollector texts;
    kel::ComputeFigures(kel::TripKind::RoadOnly, trip, kel::AssumptionSet::Defaults(), texts);
    return texts.texts;
}

std::array<QString, kel::kOutputFieldCount> LargestRailTexts() {
    kel::TripState trip;
    std::int32_t longestRail = 0;
    int mostJunctions = 0;
    for (int entry = 1; entry <= kel::kJunctionCount; ++entry) {
        for (int exit = 1; exit <= kel::kJunctionCount; ++exit) {
            kel::ExpandRoute(trip, entry, exit);
            longestRail = std::max(longestRail, trip.RailLength);
            mostJunctions = std::max(mostJunctions, trip.RouteCount);
        }
    }
    // MapDistance grows with the squared pixel distance; this pair of points lies as far
    // apart as the farthest point and chosen junction.
    const std::int64_t farthest = FarthestChosenJunctionSquared();
    std::int32_t dx = 0;
    while (std::int64_t{dx + 1} * (dx + 1) <= farthest) ++dx;
    std::int32_t dy = 0;
    while (std::int64_t{dx} * dx + std::int64_t{dy} * dy < farthest) ++dy;
    const std::int32_t access = kel::MapDistance(0, 0, dx, dy);

    trip.AccessDistance = access;
    trip.EgressDistance = access;
    trip.RailLength = longestRail;
    trip.RouteCount = mostJunctions;
    TextCollector texts;
    kel::ComputeFigures(kel::TripKind::Rail, trip, kel::AssumptionSet::Defaults(), texts);
    return texts.texts;
}

// The text with each digit replaced by the font's widest digit: no number with as many
// digits is wider.
QString WithWidestDigits(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QChar widest = QLatin1Char('0');
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) {
            widest = QLatin1Char(digit);
        }
    }
    QString result = text;
    for (QChar& c : result) {
        if (c.isDigit()) c = widest;
    }
    return result;
}

// Whether the field shows the text whole, seen on screen: a field scrolls a text it cannot
// show to keep the cursor in view, so the text at the end looks different from the start.
bool ShowsWhole(QLineEdit& field, const QString& text) {
    field.setText(text);
    field.setCursorPosition(0);
    const QImage start = field.grab().toImage();
    field.setCursorPosition(static_cast<int>(text.size()));
    const QImage end = field.grab().toImage();
    field.setCursorPosition(0);
    return start == end;
}

}  // namespace

class FigureFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void standInFaceIsTheInstalledClosestOne();
    void widestTextOfEveryTripFits();
    void captionsFitTheirLabels();
    void cutOffTextShowsWholeAsToolTip();

private:
    QLineEdit* Field(const char* name) const {
        return form_->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    std::unique_ptr<ProgramWindows> windows_;
    TForm1* form_ = nullptr;  // the main window of windows_
    TForm2* Form2() const { return windows_->Assumptions(); }
};

void FigureFieldsTest::init() {
    windows_ = std::make_unique<ProgramWindows>(ProgramWindows::AssumptionsWindow::AtOnce);
    form_ = &windows_->Main();
}

void FigureFieldsTest::cleanup() {
    form_ = nullptr;
    windows_.reset();
}

// The set-up script installs FreeSans; a test that silently measured a fallback face would
// prove nothing about the windows users see.
void FigureFieldsTest::standInFaceIsTheInstalledClosestOne() {
    QCOMPARE(kel::gui::DesignFamily(), QStringLiteral("FreeSans"));
    QCOMPARE(QFontInfo(Field("Edit5")->font()).family(), QStringLiteral("FreeSans"));
}

void FigureFieldsTest::widestTextOfEveryTripFits() {
    const auto road = LargestRoadOnlyTexts();
    const auto rail = LargestRailTexts();
    for (const kel::WindowField& shown : kel::kWindowFields) {
        const auto i = static_cast<std::size_t>(shown.text);
        const QString name = QString::fromLatin1(shown.name.data(), shown.name.size());
        QLineEdit* field = Field(qPrintable(name));
        QVERIFY2(field != nullptr, qPrintable(name));
        for (const QString& text : {road[i], rail[i]}) {
            QVERIFY2(!text.isEmpty(), qPrintable(name));
            const QString widest = WithWidestDigits(text, field->font());
            const QString where = QStringLiteral("%1: \"%2\", %3 px")
                                      .arg(name, widest)
                                      .arg(QFontMetrics(field->font()).horizontalAdvance(widest));
            QVERIFY2(kel::gui::TextFitsField(*field, widest), qPrintable(where));
            QVERIFY2(ShowsWhole(*field, widest), qPrintable(where));
            QVERIFY2(field->toolTip().isEmpty(), qPrintable(where));
        }
    }
    QLineEdit* notice = Field("Edit9");
    QVERIFY(ShowsWhole(*notice, QStringLiteral("PLEASE USE YOUR BICYCLE")));
}

// Labels keep the design's geometry; a caption wider than its label would lose its end.
void FigureFieldsTest::captionsFitTheirLabels() {
    const QList<QLabel*> labels = form_->findChildren<QLabel*>() + Form2()->findChildren<QLabel*>();
    QVERIFY(labels.size() >= 6 + 18);
    for (const QLabel* label : labels) {
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY2(width <= label->width(), qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4")
                                                         .arg(label->objectName(), label->text())
                                                         .arg(width)
                                                         .arg(label->width())));
    }
    // The assumption captions end inside their frame, which is 457 pixels wide at left 8.
    for (const QLabel* label : Form2()->findChildren<QLabel*>()) {
        QVERIFY2(label->geometry().right() < 8 + 457, qPrintable(label->text()));
    }
}

void FigureFieldsTest::cutOffTextShowsWholeAsToolTip() {
    QLineEdit* field = Field("Edit5");

    const QString fitting = QStringLiteral("Energy Consumption by Maxi-kel = 0,347 liter");
    const QString tooLong = QStringLiteral("Energy Consumption by Maxi-kel = 1234567,890 liter");
    QVERIFY(!ShowsWhole(*field, tooLong));

    // The measure agrees with what the field shows, pixel by pixel across the edge.
    for (QString text = QStringLiteral("Energy Consumption by Maxi-kel = 0,347 liter");
         QFontMetrics(field->font()).horizontalAdvance(text) < field->width(); text += 'l') {
        QCOMPARE(kel::gui::TextFitsField(*field, text), ShowsWhole(*field, text));
    }

    field->setText(tooLong);
    QCOMPARE(field->toolTip(), tooLong);
    field->setText(fitting);
    QCOMPARE(field->toolTip(), QString());

    // Text the user types counts the same as text the program writes.
    field->clear();
    QTest::keyClicks(field, tooLong);
    QCOMPARE(field->toolTip(), tooLong);
}

KEL_GUI_TEST_MAIN(FigureFieldsTest)
#include "figure_fields_test.moc"
