#pragma once

// LIVE: the code's minimum live loads, uniform by occupancy and concentrated by location. A click
// marks a table row in the shared state; the lower list shows the loads of every marked row.
// Nothing is computed. Created on first use and only hidden afterwards.

#include <QMainWindow>

#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;

namespace corvane {

class AppContext;
class ListBox;

class LiveWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LiveWindow(AppContext& app);

    QLabel* Label1;          // the prompt of the table shown
    ListBox* List1;          // the table chosen by the options; row 0 is blank
    ListBox* List2;          // the loads of the marked rows
    QRadioButton* Option3D1; // "Uniform Loads"
    QRadioButton* Option3D2; // "Concentrated Loads"
    QPushButton* Command3D1; // "Done"
    QPushButton* Command3D2; // "Clear"
    QAction* hlp;            // "Help"

    // The list of the marked rows, from the state.
    void ShowLiveResults();

public slots:
    void Form_Load();
    void Option3D1_Click();
    void Option3D2_Click();
    void List1_Click(int row);
    void List1_DblClick(int row);
    void List2_DblClick(int row);
    void Command3D1_Click();
    void Command3D2_Click();
    void hlp_Click();

private:
    void Mark(int row, int16_t flag);
    void FillUniformList();
    void FillConcentratedList();
    // The check marks of the table shown, from the state.
    void ShowMarks();

    AppContext& app_;
    std::vector<int> picks_; // the pick each line of List2 shows (a concentrated row negative)
};

} // namespace corvane
