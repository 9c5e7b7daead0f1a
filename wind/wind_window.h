#pragma once

// WIND: every input of the wind calculations (speed through the map, importance, exposure, the
// structure type with its sub-option and up to five dimensions), a diagram of the structure,
// and the results of every structure type calculated so far. Created on first use and only
// hidden afterwards.

#include "platform/keeps_values.h"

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

    QLabel *Label1, *Label2;
    ListBox *List1, *List2, *List3;
    QPushButton *Command3D1, *Command3D2, *Command3D3, *Command3D4, *Command3D6, *Command3D7,
        *Command3D8, *Command3D9, *Command3D10;
    Panel3D *Panel3D1, *Panel3D2, *Panel3D3, *Panel3D4, *Panel3D5, *Panel3D6, *Panel3D7, *Panel3D8;
    MapView* Picture1;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    QAction* hlp;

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
