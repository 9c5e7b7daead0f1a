#pragma once

// MAIN: the start-up window. It opens the load windows, keeps the report header, chooses the
// report's sections, shows and prints the report, and closes everything when it closes.

#include "core/state/job_file.h"
#include "core/state/job_history.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;

namespace corvane {

class AppContext;
class Banner;
class Panel3D;
class PictureButton;
class ReportWindow;
class AboutBox;
class FontConfigReading;
class MainPicturesDrawing;
struct MainPictures;
class JobSiteDialog;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `fonts`: fontconfig being read on a worker (see StartProgram), waited for before the first
    // text is measured; `pictures`: the window's pictures being drawn on another, or drawn here.
    explicit MainWindow(AppContext& app, const FontConfigReading* fonts = nullptr,
                        const MainPicturesDrawing* pictures = nullptr);
    ~MainWindow() override;

    // The windows closed when the program ends, in their order.
    static const QStringList& UnloadOrder();

    Banner* Picture1;          // the product's name and the building code's, on the mark's strip
    Panel3D* Panel3D1;         // the report title, beside "Report Title:"
    Panel3D* Panel3D2;         // the engineer, beside "Engineer:"
    Panel3D* Panel3D3;         // the date, beside "Date:"
    QPushButton* Command3D10;  // "View Report"
    PictureButton* Command3D1; // "Seismic"
    PictureButton* Command3D2; // "Wind"
    PictureButton* Command3D3; // "Snow"
    PictureButton* Command3D4; // "Impact"
    PictureButton* Command3D5; // "Live Loads"
    PictureButton* Command3D6; // "Special"
    QMenu* fi;                 // "&Files"
    QAction* nw;               // "New"
    QAction* sav;              // "Save"
    QAction* sas;              // "Save As"
    QAction* op;               // "Open"
    QMenu* rcn;                // "Open Recent": the last jobs opened or saved, newest first
    QAction* exr;              // "Export Results…"
    QAction* jst;              // "Job Site…"
    QAction* qt;               // "Quit"
    QMenu* edt;                // "&Edit"
    QAction* und;              // "&Undo", and the name of the step it undoes
    QAction* rdo;              // "&Redo", and the name of the step it redoes
    QMenu* prrt;               // "&Print"
    QAction* fnt;              // "Fonts"
    QAction* prt;              // "Print Report"
    QAction* prv;              // "Print Preview"
    QAction* prs;              // "Print Calculation Sheet"
    QAction* prp;              // "Print Package…"
    QMenu* rc;                 // "&Report Contents"
    QAction* sei;              // "Seismic"
    QAction* wnd;              // "Wind"
    QAction* sno;              // "Snow"
    QAction* impu;             // "Impact"
    QAction* liv;              // "Live"
    QAction* speci;            // "Special"
    QMenu* rd;                 // "&Report Des."
    QAction* tit;              // "Report Title"
    QAction* eng;              // "Engineer"
    QAction* dat;              // "Date"
    QAction* chk;              // "Checked By"
    QAction* rev;              // "Revision"
    QMenu* hlp;                // "&Help"
    QAction* abt;              // "About"
    QAction* hhlp;             // "Help"

    QFont PrintFont() const;
    ReportWindow* Viewer() const;

    void StoreReportContents();

    // Brings the check items, the header panels and every load window's list in line with the
    // state (after an Open); load windows not open yet are made, not shown.
    void RestoreMainWindow();

    // Opens a job file, or says why it cannot and leaves the current job as it is.
    bool OpenJob(const QString& path);
    // The same as the program starts, before the main window is painted: the window shows the
    // job at once, and the load windows are made, with the job's values, once it has been
    // painted (or when first needed), so that they do not hold up its first paint.
    bool OpenJobAtStart(const QString& path);
    // The file of the job, empty until it was saved or opened.
    QString JobPath() const { return jobPath_; }
    // Whether the job differs from its file (or, without one, from a fresh job).
    bool JobModified() const;
    // The steps of the job: what Undo and Redo go back and forth through.
    const JobHistory& History() const { return history_; }
    // After a burst of input in any window: a change of the job is a step, and the caption
    // says whether the job differs from its file. Runs by itself after each click and key.
    void AfterInput();

public slots:
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D3_Click();
    void Command3D4_Click();
    void Command3D5_Click();
    void Command3D6_Click();
    void Command3D10_Click();
    void tit_Click();
    void eng_Click();
    void dat_Click();
    void chk_Click();
    void rev_Click();
    void abt_Click();
    void hhlp_Click();
    void fnt_Click();
    void prt_Click();
    void prv_Click();
    void prs_Click();
    void prp_Click();
    void exr_Click();
    void jst_Click();
    void sav_Click();
    void sas_Click();
    void op_Click();
    void nw_Click();
    // The recent job of the menu's item: opened, or said to be gone and taken off the list.
    void OpenRecent(const QString& path);
    void und_Click();
    void rdo_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepareMaps();
    QLayout* BuildHeader(QWidget* central);
    QLayout* BuildLoadButtons(QWidget* central);
    void ConnectControls();
    void SetJobKeys();
    // The job's Undo or Redo, when the key is one of theirs.
    const QAction* JobKey(const QKeyEvent* key) const;
    void Form_Load();
    void ShowPictures(const MainPictures& drawn);
    void Form_Unload();
    void BuildMenus();
    void AskHeader(const QString& prompt, const QString& title, std::string& value, Panel3D* panel);
    QAction* AddCheckItem(QMenu* menu, const char* name, const QString& text);
    void OpenLoadWindow(LoadType load);
    QWidget* CreateLoadWindow(LoadType load);
    QWidget* LoadWindow(LoadType load);       // made on first use, not shown
    QWidget* Made(LoadType load) const;       // null until first use
    QAction* ReportItem(LoadType load) const; // its item in Report Contents
    void StoreReportContents(CalcState& s) const;
    WindowValues CurrentWindowValues() const;
    bool SaveJob(const QString& path);
    // The job as it stands: the state with the Report Contents as the menu shows them, and
    // every window's own values.
    Job Snapshot() const;
    // Shows a job as an Open does: the state, the check items, the header panels, every window.
    void ShowJob(const Job& job);
    void ShowReportHeader();                           // the check items and the header panels
    void ShowLoadLists();                              // every load window's lists
    void ShowLoadWindows(const WindowValues& windows); // the lists, and each window's own values
    // An Open whose job is shown: the rest of it, the load windows first.
    struct Opening {
        Job job;
        JobFile before; // the file of the job before it
        QString path;
        std::vector<std::string> changed; // the loads worked out again
        std::vector<std::string> refused; // the loads the job's inputs do not give, and why
        bool atStart = false; // the job the program started with: the history's first state
    };
    // The last jobs opened or saved, newest first, as the settings keep them; a job added goes
    // first, and one taken off goes.
    QStringList RecentJobs() const;
    void AddRecentJob(const QString& path);
    void RemoveRecentJob(const QString& path);
    void FillRecentMenu();
    void Opened(const Opening& opening);
    void FinishOpening(); // of a job opened at the start
    void UpdateEditMenu();
    // The job's file as it stands, and an undone or redone job shown with its own.
    JobFile CurrentFile() const;
    void ShowRestored(const RestoredJob& restored);
    // Save, Discard or Cancel for unsaved changes; false when the user cancels.
    bool MayDropJob();
    void JobSaved(const QString& path); // the job as it stands is what its file holds
    void UpdateCaption();
    // Job Site… stored the values and the site: the load windows show them, and their map
    // dialogs that are open take them and offer the site.
    void SiteStored();

    AppContext& app_;
    // Load windows by button number 1..6; created on first use, only hidden afterwards.
    std::array<QPointer<QWidget>, 7> loadWindows_; // by LoadType
    QPointer<ReportWindow> view_;
    QPointer<AboutBox> about_;
    QPointer<JobSiteDialog> jobSite_;
    bool unloaded_ = false;
    QString jobPath_;
    // The version of the job its file holds (or the fresh job's), in the history.
    JobVersion savedVersion_ = NoVersion;
    bool inputPending_ = false;
    bool mapsPrepared_ = false;
    JobHistory history_;
    bool openingAtStart_ = false;
    std::optional<Opening> opening_; // opened at the start, until its load windows are made
};

} // namespace corvane
