// The assumptions window: the 18 assumption fields in three framed groups beside notes
// that explain them, and "RETURN", which hides the window and has the main window
// recompute its figures with the values as they then stand.
#pragma once

#include <QWidget>
#include <array>

#include "core/assumptions.h"
#include "sensitivity_charts.h"

class QPlainTextEdit;
class QScrollArea;
class QPushButton;

class QMenu;

namespace kel::gui {

class SpinField;
class TForm1;

class TForm2 : public QWidget {
public:
    explicit TForm2(TForm1& form1, QWidget* parent = nullptr);

    // The values of the fields as they are now, uncommitted text included.
    AssumptionSet ReadAssumptions() const;

    SpinField& Field(Parameter parameter) { return *fields_[static_cast<int>(parameter)]; }

    // The sensitivity charts opened from the fields' menus.
    SensitivityCharts& Charts() { return *charts_; }

private:
    void AddSensitivityItem(QMenu& menu, Parameter parameter);
    void BuildClientArea();
    void BuildFrames();
    void BuildReturnButton();
    void BuildFields();
    void BuildNotes();
    void Button1Click();

    TForm1& form1_;
    QScrollArea* scroll_ = nullptr;
    QWidget* client_ = nullptr;
    QPushButton* Button1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    std::array<SpinField*, kParameterCount> fields_{};
    SensitivityCharts* charts_ = nullptr;
};

}  // namespace kel::gui
