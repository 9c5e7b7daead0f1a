#pragma once

// seismic: every input of the seismic calculation, a running summary of them, and the base
// shears and floor forces once computed. Created on first use and only hidden afterwards.

#include "core/seismic/seismic_tables.h"
#include "ui/platform/keeps_values.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace corvane {

class AppContext;
class ListBox;
class Panel3D;
class PictureBox;
class ZoneMapDialog;
struct Outcome;

class SeismicWindow : public QMainWindow, public KeepsValues {
    Q_OBJECT
public:
    explicit SeismicWindow(AppContext& app);
    ~SeismicWindow() override;

    QPushButton* Command3D1;  // "Zone"
    QPushButton* Command3D2;  // "Use Group"
    QPushButton* Command3D3;  // "Importance Factor"
    QPushButton* Command3D4;  // "Horiz. Force Factor K"
    QPushButton* Command3D5;  // "Natural Period T"
    QPushButton* Command3D6;  // "Weight of Each Level"
    QPushButton* Command3D7;  // "Soil Factor"
    QPushButton* Command3D8;  // "OK, Done"
    QPushButton* Command3D10; // "Calc. Final Lateral Loads"
    QLabel* Label1;           // the prompt of the table shown
    ListBox* List1;           // the table picked with the buttons; row 0 is blank
    ListBox* List2;           // the input summary, under "Seismic Inputs"
    ListBox* List4;           // the base shears and floor forces, or why there are none
    Panel3D* Panel3D1;        // "Final Lateral Loads"
    // floor panel
    Panel3D* Panel3D3;        // "Floor Weights and Heights"
    QLineEdit* Text4;         // the floor count, beside "No. of Floors"
    QLineEdit* Text5;         // the floor's weight, under "Weight (lbs)"
    QLineEdit* Text6;         // the floor's height, under "Height above base (ft)"
    QLabel* Label9;           // the number of the floor in the boxes, under "Floor"
    ListBox* List3;           // every floor's weight and height, under "Click to Edit"
    QPushButton* Command3D11; // "Cancel"
    QPushButton* Command3D12; // "Enter" (the floor)
    QPushButton* Command3D13; // "OK, Done"
    QPushButton* Command3D14; // "Enter" (the floor count)
    QPushButton* Command3D16; // "Paste Floors"
    // natural period panel
    Panel3D* Panel3D2;        // "Natural Period"
    QLineEdit* Text1;         // the building height, beside "H"
    QLineEdit* Text2;         // the first plan dimension, beside "D1"
    QLineEdit* Text3;         // the second plan dimension, beside "D2"
    QPushButton* Command3D9;  // "OK"
    QPushButton* Command3D15; // "Cancel"
    PictureBox* Picture1;     // the building plan with D1 and D2
    PictureBox* Picture2;     // the building elevation with H
    QRadioButton* Option1;    // "Steel Frame"
    QRadioButton* Option2;    // "Concrete Frame"
    QLabel* Label12;          // "Note, D1 and D2 are the smaller of exterior walls or interior
                              // shear walls"
    QAction* hlp;             // "&Help"

    SeismicList ListMode() const { return SeismicListMode; }
    ZoneMapDialog* ZoneMap() const;

    // The boxes, the floor shown, the table of the selection list, the frame option and whether
    // the loads were asked for.
    Values KeptValues() const override;
    void RestoreKeptValues(const Values& values) override;

    // The input summary, List2; also refreshed by the zone map dialog.
    void ShowSeismicInputs();
    void ShowSeismicResults();
    // Every handler that writes an input calls this (and Job Site… for the zone): the summary
    // and the loads follow at once.
    void InputChanged();

public slots:
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D3_Click();
    void Command3D4_Click();
    void Command3D5_Click();
    void Command3D7_Click();
    void List1_Click(int row);
    void Command3D6_Click();
    void Command3D14_Click();
    // "Paste Floors" (and Ctrl+V in the floor list): the clipboard's table sets every floor.
    void Command3D16_Click();
    // Ctrl+C in the floor list: the floors as a table for a spreadsheet.
    void CopyFloors();
    void List3_Click(int row);
    void Command3D12_Click();
    void Command3D13_Click();
    void Command3D11_Click();
    void Command3D9_Click();
    void Command3D15_Click();
    void Command3D10_Click();
    void Command3D8_Click();
    void hlp_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVBoxLayout* BuildButtons(QWidget* central);
    QVBoxLayout* BuildSelection(QWidget* central);
    void BuildResults(QWidget* central, QGridLayout* grid);
    void ConnectControls();
    void NameForScreenReaders();
    void Form_Load();
    // The floor count, the dimensions and the floor list from the state.
    void ShowStoredInputs();
    QWidget* BuildFloorPanel(QWidget* parent);
    QWidget* BuildPeriodPanel(QWidget* parent);
    void ShowPanel(Panel3D* panel);
    void PlacePanel(Panel3D* panel);
    void FillSelectionList(const char* prompt, SeismicList list);
    void FillFloorList();
    // After a floor count or a pasted table: the editor on floor 1, the lists and the loads.
    void FloorsReplaced();
    void CalculateLateralLoads();
    void ShowLoads(const Outcome& calculation);

    AppContext& app_;
    SeismicList SeismicListMode = SeismicList::NoList;
    bool loadsAsked_ = false; // Calc. Final Lateral Loads was pressed
    QPointer<ZoneMapDialog> zoneMap_;
};

} // namespace corvane
