#pragma once

// SNOW: the ground snow load (through the map), use group, importance, exposure and the roof
// cases, one selection list serving the four tables; the angle entry, the drift configurations
// and the drift calculation panel; and a result list of everything computed so far. Created on
// first use and only hidden afterwards.

#include "platform/keeps_values.h"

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

    QPushButton *Command3D1, *Command3D2, *Command3D3, *Command3D4, *Command3D5, *Command3D6;
    PictureButton *Command3D7, *Command3D8, *Command3D9, *Command3D10;
    QPushButton *Command3D11, *Command3D12, *Command3D13, *Command3D14, *Command3D15;
    QLabel *Label1, *Label2;
    ListBox *List1, *List2;
    Panel3D *Panel3D1, *Panel3D2, *Panel3D3, *Panel3D4, *Panel3D5;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    MapView* Picture1;
    PictureBox *Picture2, *Picture3;
    QCheckBox* Check3D1;
    // the drift inputs' labels: Wb, Wb1, Wb2, hr, S
    QLabel *Label12, *Label13, *Label15, *Label16, *Label17;
    // the output values: Wd, Wd1, Wd2, hb, hd, hd1, hd2, each with its caption label
    QLabel *Label9, *Label10, *Label11, *Label14, *Label18, *Label19, *Label20;
    QAction* hlp;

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
