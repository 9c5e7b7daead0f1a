#pragma once

// VIEW: shows the report, one line per list row, built when it loads and built again when View
// Report is pressed while it is open (never a report older than the inputs that were asked
// for). "Print" previews it for printing. "Done" discards it.

#include <QMainWindow>

#include <string>
#include <vector>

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
    QPushButton* Command3D2;
    QAction* hlp;

    // The report as the state stands now, in place of the one shown.
    void Rebuild();
    void Command3D1_Click();
    void Command3D2_Click();
    void hlp_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void ShowLines(const std::vector<std::string>& lines);
    void ShowFaults();
    AppContext& app_;
    std::vector<std::string> faults_; // not yet shown
};

} // namespace corvane
