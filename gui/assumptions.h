// The assumptions window: the 18 assumption fields in three framed groups beside notes
// that explain them, and "RETURN", which hides the window and announces that the values
// as they then stand are to be taken up. It knows nothing of the main window: whoever
// shows the figures listens to Returned.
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

class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // The values of the fields as they are now, uncommitted text included.
    AssumptionSet ReadAssumptions() const;

    SpinField& Field(Parameter parameter) { return *fields_[static_cast<int>(parameter)]; }

    // The sensitivity charts opened from the fields' menus.
    SensitivityCharts& Charts() { return *charts_; }

signals:
    // "RETURN" was pressed: every field is committed and the window hidden. The charts
    // it opened take the new values up after the listeners have.
    void Returned();

private:
    void AddSensitivityItem(QMenu& menu, Parameter parameter);
    void BuildClientArea();
    void BuildFrames();
    void BuildReturnButton();
    void BuildFields();
    void BuildNotes();
    void Button1Click();

    QScrollArea* scroll_ = nullptr;
    QWidget* client_ = nullptr;
    QPushButton* Button1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    std::array<SpinField*, kParameterCount> fields_{};
    SensitivityCharts* charts_ = nullptr;
};

}  // namespace kel::gui
