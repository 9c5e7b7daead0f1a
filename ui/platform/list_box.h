#pragma once

// A list box with the platform's click events: a mouse click on a row is a Click (also on the row
// already selected), a double click is a Click followed by a DblClick, and Enter or Space on the
// highlighted row is a Click. Row index = table row. Until a row is picked, none is the current
// one. Delete on the highlighted row is a DblClick (the double clicks of the program's lists
// take a pick or a result back).
//
// A line longer than the list is wide wraps at its words; the list never scrolls sideways.
//
// Browsing is not choosing: in a list whose pick adds a load, computes a case, opens a panel or
// marks a row, the arrow keys move the highlight only. A list that chooses one value (a factor
// table) is set to Choose: there the arrow keys pick as in a drop-down list, but never the blank
// first row that stands for "not chosen".

#include <QListWidget>

namespace corvane {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(const QString& name, QWidget* parent = nullptr);

    enum class ArrowKeys { Move, Choose };
    void SetArrowKeys(ArrowKeys keys) { arrowKeys_ = keys; }

    // Replaces the rows; none is picked.
    void SetLines(const std::vector<std::string>& lines);
    // The row of the last Click, or -1 (the highlight may have moved on since).
    int PickedRow() const { return picked_; }

    // Marks the rows chosen (a check mark; the blank first row has none). A check mark is no
    // button: a click on it is a click on its row. A highlighted row that is no longer chosen
    // loses its highlight.
    void ShowChosen(const std::vector<bool>& chosen);

signals:
    void Click(int row);
    void DblClick(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // With the focus and no row picked, a frame round the rows shows where the keys go.
    void paintEvent(QPaintEvent* event) override;

private:
    void Pick(int row);
    bool BlankFirstRow() const;

    ArrowKeys arrowKeys_ = ArrowKeys::Move;
    int picked_ = -1;
    int pressedRow_ = -1;
    bool inDoubleClick_ = false;
};

} // namespace corvane
