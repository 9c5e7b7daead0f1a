#pragma once

// VIEW: shows the report, one line per list row, on a page of its own between the summary of
// design loads and the calculation sheet, all built when it loads and built again when View
// Report is pressed while it is open (never a report older than the inputs that were asked for).
// It opens on the report. "Print" previews the page shown for printing. "Done" discards it.

#include "core/state/calc_state.h"

#include <QMainWindow>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class QAction;
class QTabWidget;

namespace corvane {

class AppContext;

class ReportWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ReportWindow(AppContext& app);

    QTabWidget* TabStrip1;   // "Summary", "Report", "Calculation Sheet"
    QListWidget* List3;      // the summary of design loads
    QListWidget* List1;      // the report
    QListWidget* List2;      // the calculation sheet
    QPushButton* Command3D1; // "Done"
    QPushButton* Command3D2; // "Print"
    QAction* hlp;            // "Help"

    // The report as the state stands now, in place of the one shown, each page kept where it
    // was scrolled to.
    void Rebuild();
    // After a change of the job: built again where the job differs from the one shown.
    void Follow();
    void Command3D1_Click();
    void Command3D2_Click();
    void hlp_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void PageShown();
    void ShowLines(QListWidget* list, const std::vector<std::string>& lines);
    QListWidget* AddPage(const QString& name, const QString& title);
    void ShowFaults();
    // Widened for its lines, the window is brought back whole onto its screen.
    void KeepOnScreen();
    AppContext& app_;
    CalcState shown_;                 // the job the pages were built from
    std::vector<std::string> faults_; // not yet shown
};

} // namespace corvane
