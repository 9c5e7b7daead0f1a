#pragma once

// seismic: every input of the seismic calculation, a running summary of them, and the base
// shears and floor forces once computed. Created on first use and only hidden afterwards.

#include "platform/keeps_values.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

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

    QPushButton *Command3D1, *Command3D2, *Command3D3, *Command3D4, *Command3D5, *Command3D6,
        *Command3D7, *Command3D8, *Command3D10;
    QLabel* Label1;
    ListBox *List1, *List2, *List4;
    Panel3D* Panel3D1; // "Final Lateral Loads"
    // floor panel
    Panel3D* Panel3D3;
    QLineEdit *Text4, *Text5, *Text6;
    QLabel* Label9;
    ListBox* List3;
    QPushButton *Command3D11, *Command3D12, *Command3D13, *Command3D14, *Command3D16;
    // natural period panel
    Panel3D* Panel3D2;
    QLineEdit *Text1, *Text2, *Text3;
    QPushButton *Command3D9, *Command3D15;
    PictureBox *Picture1, *Picture2;
    QRadioButton *Option1, *Option2;
    QLabel* Label12;
    QAction* hlp;

    int16_t ListMode() const { return SeismicListMode; }
    ZoneMapDialog* ZoneMap() const;

    // The boxes, the floor shown, the table of the selection list, the frame option and whether
    // the loads were asked for.
    Values KeptValues() const override;
    void RestoreKeptValues(const Values& values) override;

    // The input summary, List2; also refreshed by the zone map dialog.
    void ShowSeismicInputs();
    void ShowSeismicResults();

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
    void Form_Load();
    // The floor count, the dimensions and the floor list from the state.
    void ShowStoredInputs();
    QWidget* BuildFloorPanel(QWidget* parent);
    QWidget* BuildPeriodPanel(QWidget* parent);
    void ShowPanel(Panel3D* panel);
    void PlacePanel(Panel3D* panel);
    void FillSelectionList(const char* prompt, int16_t mode);
    void FillFloorList();
    // After a floor count or a pasted table: the editor on floor 1, the lists and the loads.
    void FloorsReplaced();
    void CalculateLateralLoads();
    // Every handler that writes an input calls this: the summary and the loads follow at once.
    void InputChanged();
    void ShowLoads(const Outcome& calculation);

    AppContext& app_;
    int16_t SeismicListMode = 0;
    bool loadsAsked_ = false; // Calc. Final Lateral Loads was pressed
    QPointer<ZoneMapDialog> zoneMap_;
};

} // namespace corvane
