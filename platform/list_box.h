#pragma once

// A list box with the platform's click events: a mouse click on a row is a Click (also on the row
// already selected), a double click is a Click followed by a DblClick, and moving the selection
// with the keyboard is a Click. Row index = table row. Until a row is picked, none is the
// current one: the first arrow key picks the first row. Delete on the picked row is a DblClick
// (the double clicks of the program's lists take a pick or a result back).

#include <QListWidget>

namespace corvane {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(const QString& name, QWidget* parent = nullptr);

    // Replaces the rows.
    void SetLines(const std::vector<std::string>& lines);

signals:
    void Click(int row);
    void DblClick(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int pressedRow_ = -1;
    bool inDoubleClick_ = false;
};

} // namespace corvane
