#pragma once

// VIEW: shows the report built when it loads, one line per list row. It does not follow later
// changes; "Done" discards it and the next View Report builds a fresh one.

#include <QMainWindow>

class QListWidget;
class QPushButton;
class QAction;

namespace corvane {

class AppContext;

class ReportWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ReportWindow(AppContext& app);

    QListWidget* List1;
    QPushButton* Command3D1;
    QAction* hlp;

    void Command3D1_Click();
    void hlp_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    AppContext& app_;
    bool faultsShown_ = false;
    std::vector<std::string> faults_;
};

} // namespace corvane
