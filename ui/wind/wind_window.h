#pragma once

// WIND: every input of the wind calculations (speed through the map, importance, exposure, the
// structure type with its sub-option and up to five dimensions), a diagram of the structure,
// and the results of every structure type calculated so far. Created on first use and only
// hidden afterwards.

#include "ui/platform/keeps_values.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace corvane {

class AppContext;
class ListBox;
class MapView;
class Panel3D;
class WindMapDialog;

// The table the selection list shows; the job file keeps its number.
enum class WindList : int16_t {
    None = 0,
    Speed = 1, // the list is empty while the speed is picked on the map
    Importance = 2,
    StructureType = 3,
    Exposure = 4,
};

class WindWindow : public QMainWindow, public KeepsValues {
    Q_OBJECT
public:
    explicit WindWindow(AppContext& app);
    ~WindWindow() override;

    QLabel* Label1;           // the prompt of the table shown
    QLabel* Label2;           // "Note, to clear one structure type,\ndouble click it in the
                              // Structure Type list\n(or press Delete on it)."
    ListBox* List1;           // the table picked with the buttons; row 0 is blank
    ListBox* List2;           // the results of every structure type calculated
    ListBox* List3;           // the kinds of the structure type picked
    QPushButton* Command3D1;  // "Wind Speed"
    QPushButton* Command3D2;  // "Structure Importance"
    QPushButton* Command3D3;  // "Structure Type"
    QPushButton* Command3D4;  // "Exposure Classification"
    QPushButton* Command3D6;  // "View Side"; renamed by the structure type
    QPushButton* Command3D7;  // "View Winward"; renamed by the structure type
    QPushButton* Command3D8;  // "OK DONE"
    QPushButton* Command3D9;  // "Done"
    QPushButton* Command3D10; // "Clear All"
    Panel3D* Panel3D1;        // the frame of the structure's inputs, without a caption
    Panel3D* Panel3D2;        // "Sub Menu"
    Panel3D* Panel3D3;        // "H1(ft)", or what the structure type makes Text1
    Panel3D* Panel3D4;        // "H2(ft)", or what the structure type makes Text2
    Panel3D* Panel3D5;        // "L(ft)", or what the structure type makes Text3
    Panel3D* Panel3D6;        // "B(ft)", or what the structure type makes Text4
    Panel3D* Panel3D7;        // "a(deg)", or what the structure type makes Text5
    Panel3D* Panel3D8;        // the kind of the structure calculated (base, members, roof)
    MapView* Picture1;        // the diagram of the structure type
    QLineEdit* Text1;         // the dimension under Panel3D3's caption
    QLineEdit* Text2;         // the dimension under Panel3D4's caption
    QLineEdit* Text3;         // the dimension under Panel3D5's caption
    QLineEdit* Text4;         // the dimension under Panel3D6's caption
    QLineEdit* Text5;         // the dimension under Panel3D7's caption
    QAction* hlp;             // "&Help"

    WindList ListMode() const { return WindListMode; }
    int16_t StructureType() const { return WindStructureType; }
    int16_t SubOption() const { return WindSubOption; }
    WindMapDialog* WindMap() const;

    // The boxes, the table of the selection list, the structure type and its sub-option.
    Values KeptValues() const override;
    void RestoreKeptValues(const Values& values) override;

    // The result list, List2, from the shared state; lines for cleared types after it.
    void ShowWindResults(const std::vector<std::string>& cleared = {});
    // Speed, importance or exposure written: the calculated types follow.
    void InputChanged();

public slots:
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D3_Click();
    void Command3D4_Click();
    void List1_Click(int row);
    void List1_DblClick(int row);
    void List3_Click(int row);
    void Command3D7_Click();
    void Command3D6_Click();
    void Command3D8_Click();
    void Command3D9_Click();
    void Command3D10_Click();
    void hlp_Click();

private:
    QLayout* BuildButtons(QWidget* parent);
    QLayout* BuildSelectionList(QWidget* parent);
    QWidget* BuildStructurePanel(QWidget* parent);
    QLayout* BuildBoxes(QWidget* parent);
    QLayout* BuildOptions(QWidget* parent);
    QWidget* BuildSubMenu(QWidget* parent);
    QLayout* BuildResults(QWidget* parent);
    void ConnectControls();
    // Enter in the boxes presses OK DONE; every caption gets its mnemonic.
    void AssignKeys();
    void DescribeForScreenReaders();
    void Form_Load();
    void HideWindInputPanels();
    void ResetWindInputPanels();
    void SetUpStructure(int16_t type);
    // Panel3D8: the kind of the structure the calculation will use (base, members, roof).
    void ShowKind();
    void ClearDiagram();
    void SetUpWall();
    void SetUpOpenSign();
    void ShowDiagram(const QString& path);
    void FillBoxes(int16_t type);
    void FillSelectionList(WindList list, const QString& heading,
                           const std::vector<std::string>& rows);

    AppContext& app_;
    WindList WindListMode = WindList::None;
    int16_t WindStructureType = 0;
    int16_t WindSubOption = 0;
    QPointer<WindMapDialog> windMap_;
};

} // namespace corvane
