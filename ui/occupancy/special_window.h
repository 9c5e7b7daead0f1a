#pragma once

// SPECIAL: the code's special loading conditions. A click marks an item in the shared state and
// a double click takes it back; the lower list shows the design notes of every marked item.
// Nothing is computed. Created on first use and only hidden afterwards.

#include <QMainWindow>

#include <vector>

class QAction;
class QLabel;
class QPushButton;

namespace corvane {

class AppContext;
class ListBox;

class SpecialWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SpecialWindow(AppContext& app);

    ListBox* List1;          // the items; row 0 is blank
    QLabel* Label1;          // the prompt beside List1
    ListBox* List2;          // the notes of the marked items
    QPushButton* Command3D1; // "Done"
    QPushButton* Command3D2; // "Clear All"
    QAction* hlp;            // "Help"

    // The list of the marked rows, from the state.
    void ShowSpecialResults();

public slots:
    void Form_Load();
    void List1_Click(int row);
    void List1_DblClick(int row);
    void List2_DblClick(int row);
    void Command3D1_Click();
    void Command3D2_Click();
    void hlp_Click();

private:
    void Mark(int row, int16_t flag);

    AppContext& app_;
    std::vector<int> picks_; // the item each line of List2 shows
};

} // namespace corvane
