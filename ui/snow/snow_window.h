#pragma once

// SNOW: the ground snow load (through the map), use group, importance, exposure and the roof
// cases, one selection list serving the four tables; the angle entry, the drift configurations
// and the drift calculation panel; and a result list of everything computed so far. Created on
// first use and only hidden afterwards.

#include "ui/platform/keeps_values.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace corvane {

class TwipsLayout;

class AppContext;
class ListBox;
class MapView;
class Panel3D;
class PictureBox;
class PictureButton;
class SnowMapDialog;

// The table the selection list shows; the job file keeps its number.
enum class SnowList : int16_t {
    None = 0,
    UseGroup = 1,
    Importance = 2,
    Exposure = 3,
    StructureType = 4, // the roof cases
};

class SnowWindow : public QMainWindow, public KeepsValues {
    Q_OBJECT
public:
    explicit SnowWindow(AppContext& app);
    ~SnowWindow() override;

    QPushButton* Command3D1;    // "Ground Snow Load"
    QPushButton* Command3D2;    // "Structure Importance"
    QPushButton* Command3D3;    // "Structure Type"
    QPushButton* Command3D4;    // "Snow Exposure Factor"
    QPushButton* Command3D5;    // "Use Group"
    QPushButton* Command3D6;    // "ENTER"
    PictureButton* Command3D7;  // "Lower Roof"
    PictureButton* Command3D8;  // "Adjacent Roof"
    PictureButton* Command3D9;  // "Intc. Roofs"
    PictureButton* Command3D10; // "Roof Projection"
    QPushButton* Command3D11;   // "Run"
    QPushButton* Command3D12;   // "Cancel"
    QPushButton* Command3D13;   // "Done" (of the drift panel)
    QPushButton* Command3D14;   // "Done"
    QPushButton* Command3D15;   // "Clear all Structure Data"
    QLabel* Label1;             // the prompt of the table shown
    QLabel* Label2;             // the entry panel's prompt, for the roof case picked
    ListBox* List1;             // the table picked with the buttons
    ListBox* List2;             // the ground snow load, the factors and every roof load
    Panel3D* Panel3D1;          // the entry panel: the angle, ENTER and the roof picture
    Panel3D* Panel3D2;          // "Drift Surcharge Loads"
    Panel3D* Panel3D3;          // the drift panel, floating over the window
    Panel3D* Panel3D4;          // "Dimension Output"
    Panel3D* Panel3D5;          // the drift's message line
    QLineEdit* Text1;           // the roof slope or angle
    QLineEdit* Text2;           // Wb1, beside "Wb1 (ft)"
    QLineEdit* Text3;           // Wb2, beside "Wb2 (ft)"
    QLineEdit* Text4;           // hr, beside "hr (ft)"
    QLineEdit* Text5;           // S, beside "S (ft)"
    QLineEdit* Text6;           // Wb, beside "Wb (ft)"
    MapView* Picture1;          // the roof of the case picked
    PictureBox* Picture2;       // the drift sketch
    PictureBox* Picture3;       // the load distribution of a curved roof
    QCheckBox* Check3D1;        // "Add load from sliding snow, from adjacent bldg. with roof slope
                                // > 20 deg."
    // the drift inputs' labels
    QLabel* Label12; // "Wb (ft)"
    QLabel* Label13; // "Wb1 (ft)"
    QLabel* Label15; // "Wb2 (ft)"
    QLabel* Label16; // "hr (ft)"
    QLabel* Label17; // "S (ft)"
    // the output values, each with its caption label
    QLabel* Label9;  // Wd, under "Wd (ft)"
    QLabel* Label10; // Wd1, under "Wd1 (ft)"
    QLabel* Label11; // Wd2, under "Wd2 (ft)"
    QLabel* Label14; // hb, under "hb (ft)"
    QLabel* Label18; // hd, under "hd (ft)"
    QLabel* Label19; // hd1, under "hd1 (ft)"
    QLabel* Label20; // hd2, under "hd2 (ft)"
    QAction* hlp;    // "&Help"

    SnowList ListMode() const { return SnowListMode; }
    SnowMapDialog* SnowMap() const;

    // The boxes, the table of the selection list and the sliding-snow check box.
    Values KeptValues() const override;
    void RestoreKeptValues(const Values& values) override;

    // The result list, List2, from the shared state; lines for cleared loads after it.
    void ShowSnowResults(const std::vector<std::string>& cleared = {});
    // pg, Ce or I written: the computed loads follow.
    void InputChanged();

public slots:
    void Command3D1_Click();
    void Command3D5_Click();
    void Command3D2_Click();
    void Command3D4_Click();
    void Command3D3_Click();
    void List1_Click(int row);
    void List1_DblClick(int row);
    void Command3D6_Click();
    void SelectDriftCase(int driftCase);
    void Command3D11_Click();
    void Command3D12_Click();
    void Command3D13_Click();
    void Command3D14_Click();
    void Command3D15_Click();
    void hlp_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* strip_ = nullptr; // the entry panel, the load distribution and the drift buttons
    void PlaceDriftPanel();
    void Form_Load();
    void PutAway(QWidget* panel);
    QLayout* BuildButtons(QWidget* parent);
    QLayout* BuildSelectionList(QWidget* parent);
    QWidget* BuildResults(QWidget* parent);
    QWidget* BuildStrip(QWidget* parent);
    void BuildEntryPanel(QWidget* parent);
    void BuildLoadDistribution(QWidget* parent);
    void BuildDriftButtons(QWidget* parent);
    QLayout* BuildBottomButtons(QWidget* parent);
    void BuildDriftPanel(QWidget* parent);
    void BuildDriftOutputs(QWidget* body);
    void BuildDriftInputs(QWidget* body, TwipsLayout* place);
    void ConnectControls();
    void AssignKeys();
    void DescribeForScreenReaders();
    void FillSelectionList(SnowList list, const QString& heading,
                           const std::vector<std::string>& rows);
    void ShowEntryPanel(const QString& prompt, const QString& picture, bool entry);
    void HideDriftFields();
    void ShowDriftOutputs(bool shown);

    AppContext& app_;
    SnowList SnowListMode = SnowList::None;
    std::vector<QLabel*> driftCaptions_; // the captions of the seven output values
    QPointer<SnowMapDialog> snowMap_;
};

} // namespace corvane
