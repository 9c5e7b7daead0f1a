#pragma once

// impact: the code's impact allowances. A click marks an item in the shared state; the lower
// list shows the instruction of every marked item. Nothing is computed. Created on first use and
// only hidden afterwards.

#include <QMainWindow>

#include <vector>

class QAction;
class QLabel;
class QPushButton;

namespace corvane {

class AppContext;
class ListBox;

class ImpactWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ImpactWindow(AppContext& app);

    QLabel* Label1;          // "Select Item, Click!"
    ListBox* List1;          // the items; row 0 is blank
    ListBox* List2;          // the instructions of the marked items
    QPushButton* Command3D1; // "Clear"
    QPushButton* Command3D2; // "Done"
    QAction* hlp;            // "Help"

    // The list of the marked rows, from the state.
    void ShowImpactResults();

public slots:
    void Form_Load();
    void List1_Click(int row);
    void List1_DblClick(int row);
    void List2_DblClick(int row);
    void Command3D1_Click();
    void Command3D2_Click();
    void hlp_Click();

private:
    AppContext& app_;
    std::vector<int> picks_; // the item each line of List2 shows
};

} // namespace corvane
