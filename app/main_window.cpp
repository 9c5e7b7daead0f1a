#include "app/main_window.h"

#include "app/about_box.h"
#include "app/banner.h"
#include "app/font_config_reading.h"
#include "app/job_site_dialog.h"
#include "app/main_pictures.h"
#include "core/documents/calculation_sheet.h"
#include "core/documents/package.h"
#include "core/documents/report_builder.h"
#include "core/documents/results_export.h"
#include "core/documents/stored_loads.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/state/calc_state.h"
#include "core/state/job_file.h"
#include "core/state/outside_text.h"
#include "core/wind/wind_calc.h"
#include "print/job_input.h"
#include "print/save_file.h"
#include "ui/occupancy/impact_window.h"
#include "ui/occupancy/live_window.h"
#include "ui/occupancy/special_window.h"
#include "ui/platform/app_context.h"
#include "ui/platform/center_form.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/focus_guard.h"
#include "ui/platform/help_viewer.h"
#include "ui/platform/keeps_values.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_button.h"
#include "ui/platform/site_panel.h"
#include "ui/seismic/seismic_window.h"
#include "ui/seismic/zone_map_dialog.h"
#include "ui/snow/snow_map_dialog.h"
#include "ui/snow/snow_window.h"
#include "ui/viewer/print_commands.h"
#include "ui/viewer/report_window.h"
#include "ui/wind/wind_map_dialog.h"
#include "ui/wind/wind_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace corvane {

namespace {

const char* const LoadLabels[] = {nullptr,  "Seismic",    "Wind",   "Snow",
                                  "Impact", "Live Loads", "Special"};

} // namespace

const QStringList& MainWindow::UnloadOrder() {
    static const QStringList order = {"SPECIAL", "seismic", "SMAP",  "SNOW",   "SNOW1", "WIND",
                                      "windmap", "LIVE",    "ABOUT", "impact", "DUMMY", "VIEW"};
    return order;
}

MainWindow::MainWindow(AppContext& app, const FontConfigReading* fonts,
                       const MainPicturesDrawing* pictures)
    : app_(app) {
    setObjectName(QStringLiteral("MAIN"));
    setWindowTitle(QStringLiteral("MAIN MENU"));
    // The window is built while the fonts are looked up (see StartProgram): nothing measures text
    // until it is laid out.
    BuildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    Picture1 = new Banner(central);
    layout->addWidget(Picture1, 0, Qt::AlignHCenter);
    layout->addLayout(BuildHeader(central));

    Command3D10 = new QPushButton(QStringLiteral("View Report"), central);
    Command3D10->setObjectName(QStringLiteral("Command3D10"));
    Command3D10->setMinimumSize(160, 32);
    layout->addWidget(Command3D10, 0, Qt::AlignHCenter);
    layout->addLayout(BuildLoadButtons(central), 1);
    setCentralWidget(central);

    ConnectControls();
    SetJobKeys();
    AssignMnemonics(this);
    // The pictures last: at start-up workers have drawn them meanwhile, and the banner, the last
    // ready, is waited for only when it is painted.
    ShowPictures(pictures ? pictures->Pictures() : DrawMainPictures(devicePixelRatioF()));
    if (pictures) Picture1->ShowWhenDrawn(&pictures->Banner(), pictures->BannerFont());

    // The first text measured fills Qt's font database from fontconfig. Until the worker has read
    // fontconfig, that would read it a second time, here, in full: it is waited for instead. The
    // window's font is loaded first, then the window is laid out while the banner's lines are
    // written.
    if (fonts) fonts->Wait();
    fontMetrics().height(); // loads it
    if (pictures) pictures->WindowFontLoaded();
    Form_Load();
}

// The report header: title, engineer and date, all of one width, each a panel named by its label.
QLayout* MainWindow::BuildHeader(QWidget* central) {
    auto* header = new QGridLayout;
    header->setHorizontalSpacing(8);
    header->setVerticalSpacing(4);
    const QString headerLabels[] = {"Report Title:", "Engineer:", "Date:"};
    Panel3D** panels[] = {&Panel3D1, &Panel3D2, &Panel3D3};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(headerLabels[i], central);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *panels[i] = new Panel3D(QStringLiteral("Panel3D%1").arg(i + 1), central);
        (*panels[i])->setFixedWidth(480);
        (*panels[i])->setFrameShadow(QFrame::Sunken);
        label->setBuddy(*panels[i]); // the panel's name, for screen readers
        header->addWidget(label, i, 0);
        header->addWidget(*panels[i], i, 1);
    }
    auto* headerRow = new QHBoxLayout;
    headerRow->addStretch();
    headerRow->addLayout(header);
    headerRow->addStretch();
    headerRow->addSpacing(80); // balance the labels so the panels sit in the middle
    return headerRow;
}

// The six load buttons, three to a row.
QLayout* MainWindow::BuildLoadButtons(QWidget* central) {
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    PictureButton** buttons[] = {nullptr,     &Command3D1, &Command3D2, &Command3D3,
                                 &Command3D4, &Command3D5, &Command3D6};
    for (int k = 1; k <= 6; ++k) {
        *buttons[k] = new PictureButton(QStringLiteral("Command3D%1").arg(k), LoadLabels[k],
                                        LoadButtonPicture(k - 1), QIcon(), central);
        grid->addWidget(*buttons[k], (k - 1) / 3, (k - 1) % 3);
    }
    return grid;
}

void MainWindow::ConnectControls() {
    connect(Command3D1, &QToolButton::clicked, this, &MainWindow::Command3D1_Click);
    connect(Command3D2, &QToolButton::clicked, this, &MainWindow::Command3D2_Click);
    connect(Command3D3, &QToolButton::clicked, this, &MainWindow::Command3D3_Click);
    connect(Command3D4, &QToolButton::clicked, this, &MainWindow::Command3D4_Click);
    connect(Command3D5, &QToolButton::clicked, this, &MainWindow::Command3D5_Click);
    connect(Command3D6, &QToolButton::clicked, this, &MainWindow::Command3D6_Click);
    connect(Command3D10, &QPushButton::clicked, this, &MainWindow::Command3D10_Click);

    // A header panel opens its input box when clicked, or with Enter once it has the focus.
    Panel3D* headerPanels[] = {Panel3D1, Panel3D2, Panel3D3};
    QAction* asks[] = {tit, eng, dat};
    const char* const names[] = {"Report Title", "Engineer", "Date"};
    for (int i = 0; i < 3; ++i) {
        headerPanels[i]->SetClickable();
        headerPanels[i]->setToolTip(
            QStringLiteral("Click to enter the %1").arg(QString::fromLatin1(names[i]).toLower()));
        connect(headerPanels[i], &Panel3D::Clicked, asks[i], &QAction::trigger);
    }
}

void MainWindow::SetJobKeys() {
    // The job's keys, in every window of the program, each given as its key: the platform's
    // standard sequences have none for some of them on some desktops (Save As under X). Undo
    // and Redo reach the boxes too.
    nw->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    sav->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    sas->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    op->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    qt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    und->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    rdo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    prt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction* a : {nw, sav, sas, op, qt, und, rdo, prt})
        a->setShortcutContext(Qt::ApplicationShortcut);
    hhlp->setShortcut(QKeySequence::HelpContents);
}

void MainWindow::ShowPictures(const MainPictures& drawn) {
    setWindowIcon(QIcon(QPixmap::fromImage(drawn.icon)));
    PictureButton* buttons[] = {Command3D1, Command3D2, Command3D3,
                                Command3D4, Command3D5, Command3D6};
    for (int k = 0; k < 6; ++k)
        buttons[k]->setIcon(QIcon(QPixmap::fromImage(drawn.buttons[k])));
}

MainWindow::~MainWindow() {
    Form_Unload();
}

ReportWindow* MainWindow::Viewer() const {
    return view_;
}

QAction* MainWindow::AddCheckItem(QMenu* menu, const char* name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    // The platform's check toggle is the item's own Click: unchecked becomes checked and back.
    item->setCheckable(true);
    return item;
}

void MainWindow::BuildMenus() {
    auto menu = [this](const char* name, const QString& title) {
        QMenu* m = menuBar()->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto item = [](QMenu* m, const char* name, const QString& text) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    // The items of old in their order; New, Open Recent and Quit where a user looks for them.
    fi = menu("fi", QStringLiteral("&Files"));
    nw = item(fi, "nw", QStringLiteral("New"));
    sav = item(fi, "sav", QStringLiteral("Save"));
    sas = item(fi, "sas", QStringLiteral("Save As"));
    op = item(fi, "op", QStringLiteral("Open"));
    rcn = fi->addMenu(QStringLiteral("Open Recent"));
    rcn->setObjectName(QStringLiteral("rcn"));
    rcn->menuAction()->setObjectName(QStringLiteral("rcn"));
    exr = item(fi, "exr", QStringLiteral("Export Results…"));
    jst = item(fi, "jst", QStringLiteral("Job Site…"));
    fi->addSeparator();
    qt = item(fi, "qt", QStringLiteral("Quit"));
    edt = menu("edt", QStringLiteral("&Edit"));
    und = item(edt, "und", QStringLiteral("&Undo"));
    rdo = item(edt, "rdo", QStringLiteral("&Redo"));
    prrt = menu("prrt", QStringLiteral("&Print"));
    fnt = item(prrt, "fnt", QStringLiteral("Fonts"));
    prt = item(prrt, "prt", QStringLiteral("Print Report"));
    prv = item(prrt, "prv", QStringLiteral("Print Preview"));
    prs = item(prrt, "prs", QStringLiteral("Print Calculation Sheet"));
    prp = item(prrt, "prp", QStringLiteral("Print Package…"));
    rc = menu("rc", QStringLiteral("&Report Contents"));
    sei = AddCheckItem(rc, "sei", QStringLiteral("Seismic"));
    wnd = AddCheckItem(rc, "wnd", QStringLiteral("Wind"));
    sno = AddCheckItem(rc, "sno", QStringLiteral("Snow"));
    impu = AddCheckItem(rc, "impu", QStringLiteral("Impact"));
    liv = AddCheckItem(rc, "liv", QStringLiteral("Live"));
    speci = AddCheckItem(rc, "speci", QStringLiteral("Special"));
    rd = menu("rd", QStringLiteral("&Report Des."));
    tit = item(rd, "tit", QStringLiteral("Report Title"));
    eng = item(rd, "eng", QStringLiteral("Engineer"));
    dat = item(rd, "dat", QStringLiteral("Date"));
    chk = item(rd, "chk", QStringLiteral("Checked By"));
    rev = item(rd, "rev", QStringLiteral("Revision"));
    hlp = menu("hlp", QStringLiteral("&Help"));
    abt = item(hlp, "abt", QStringLiteral("About"));
    hhlp = item(hlp, "hhlp", QStringLiteral("Help"));

    connect(nw, &QAction::triggered, this, &MainWindow::nw_Click);
    connect(rcn, &QMenu::aboutToShow, this, &MainWindow::FillRecentMenu);
    connect(qt, &QAction::triggered, this, &QWidget::close);
    connect(sav, &QAction::triggered, this, &MainWindow::sav_Click);
    connect(sas, &QAction::triggered, this, &MainWindow::sas_Click);
    connect(op, &QAction::triggered, this, &MainWindow::op_Click);
    connect(und, &QAction::triggered, this, &MainWindow::und_Click);
    connect(rdo, &QAction::triggered, this, &MainWindow::rdo_Click);
    connect(fnt, &QAction::triggered, this, &MainWindow::fnt_Click);
    connect(prt, &QAction::triggered, this, &MainWindow::prt_Click);
    connect(prv, &QAction::triggered, this, &MainWindow::prv_Click);
    connect(prs, &QAction::triggered, this, &MainWindow::prs_Click);
    connect(prp, &QAction::triggered, this, &MainWindow::prp_Click);
    connect(exr, &QAction::triggered, this, &MainWindow::exr_Click);
    connect(jst, &QAction::triggered, this, &MainWindow::jst_Click);
    connect(tit, &QAction::triggered, this, &MainWindow::tit_Click);
    connect(eng, &QAction::triggered, this, &MainWindow::eng_Click);
    connect(dat, &QAction::triggered, this, &MainWindow::dat_Click);
    connect(chk, &QAction::triggered, this, &MainWindow::chk_Click);
    connect(rev, &QAction::triggered, this, &MainWindow::rev_Click);
    connect(abt, &QAction::triggered, this, &MainWindow::abt_Click);
    connect(hhlp, &QAction::triggered, this, &MainWindow::hhlp_Click);
}

void MainWindow::Form_Load() {
    adjustSize();
    CenterForm(this);
    InitialiseState(app_.state);
    history_.Reset(Snapshot());
    savedVersion_ = history_.Version();
    UpdateEditMenu();
    UpdateCaption();
    // After whatever the user does in any window, the job's steps and the caption follow.
    qApp->installEventFilter(this);
    KeepFocusOnVisibleControls(*qApp);
}

void MainWindow::Command3D1_Click() {
    OpenLoadWindow(LoadType::Seismic);
}
void MainWindow::Command3D2_Click() {
    OpenLoadWindow(LoadType::Wind);
}
void MainWindow::Command3D3_Click() {
    OpenLoadWindow(LoadType::Snow);
}
void MainWindow::Command3D4_Click() {
    OpenLoadWindow(LoadType::Impact);
}
void MainWindow::Command3D5_Click() {
    OpenLoadWindow(LoadType::Live);
}
void MainWindow::Command3D6_Click() {
    OpenLoadWindow(LoadType::Special);
}

QWidget* MainWindow::CreateLoadWindow(LoadType load) {
    switch (load) {
    case LoadType::Seismic:
        return new SeismicWindow(app_);
    case LoadType::Wind:
        return new WindWindow(app_);
    case LoadType::Snow:
        return new SnowWindow(app_);
    case LoadType::Impact:
        return new ImpactWindow(app_);
    case LoadType::Live:
        return new LiveWindow(app_);
    case LoadType::Special:
        break;
    }
    return new SpecialWindow(app_);
}

QAction* MainWindow::ReportItem(LoadType load) const {
    QAction* const items[] = {sei, wnd, sno, impu, liv, speci};
    return items[static_cast<int>(load) - 1];
}

void MainWindow::OpenLoadWindow(LoadType load) {
    QWidget* window = LoadWindow(load);
    // Put away and opened again, its lists open at their first rows, as when it was made.
    if (!window->isVisible())
        for (QListWidget* list : window->findChildren<QListWidget*>())
            list->scrollToTop();
    window->show();
    window->raise();
    window->activateWindow();
    ReportItem(load)->setChecked(true);
}

void MainWindow::StoreReportContents() {
    StoreReportContents(app_.state);
}

void MainWindow::StoreReportContents(CalcState& s) const {
    for (const LoadType load : LoadTypes)
        s.ReportContents[static_cast<size_t>(load)] = ReportItem(load)->isChecked() ? 1 : 0;
}

void MainWindow::Command3D10_Click() {
    StoreReportContents();
    // The report is built when the viewer loads; pressed while it is open, the report shown is
    // built again, so that it never shows loads of inputs changed since.
    if (view_)
        view_->Rebuild();
    else
        view_ = new ReportWindow(app_);
    view_->show();
    view_->raise();
    view_->activateWindow();
}

// The box opens with the value as it stands; Cancel keeps it.
void MainWindow::AskHeader(const QString& prompt, const QString& title, std::string& value,
                           Panel3D* panel) {
    FinishOpening(); // the Open is a step of its own, before the header's
    const auto answer = app_.dialogs.Input(this, prompt, title, QString::fromStdString(value));
    if (!answer) return;
    // A control character would reach the printer or a terminal as a command.
    if (const int code = ControlCharacterIn(answer->toStdString()); code >= 0) {
        app_.dialogs.Message(this,
                             QStringLiteral("The %1 cannot hold a control character (%2); it is "
                                            "kept as it was.")
                                 .arg(title, QString::fromStdString(ControlCharacterName(code))));
        return;
    }
    value = answer->toStdString();
    if (panel) panel->setCaption(*answer);
}

void MainWindow::tit_Click() {
    AskHeader(QStringLiteral("Enter the Report Title"), QStringLiteral("Report Title"),
              app_.state.ReportTitle, Panel3D1);
}

void MainWindow::eng_Click() {
    AskHeader(QStringLiteral("Enter your name."), QStringLiteral("Engineer"),
              app_.state.ReportEngineer, Panel3D2);
}

void MainWindow::dat_Click() {
    AskHeader(QStringLiteral("Enter the date"), QStringLiteral("Report Date"),
              app_.state.ReportDate, Panel3D3);
}

// The package's checker's block: who checked the job, and its revision (no panel of their own).
void MainWindow::chk_Click() {
    AskHeader(QStringLiteral("Enter the name of the checker."), QStringLiteral("Checked By"),
              app_.state.ReportCheckedBy, nullptr);
}

void MainWindow::rev_Click() {
    AskHeader(QStringLiteral("Enter the revision (for example B, or 2)."),
              QStringLiteral("Revision"), app_.state.ReportRevision, nullptr);
}

void MainWindow::abt_Click() {
    if (!about_) {
        about_ = new AboutBox;
        app_.help.AddKey(about_);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void MainWindow::hhlp_Click() {
    app_.help.Open(this);
}

QFont MainWindow::PrintFont() const {
    return app_.PrintFont();
}

void MainWindow::fnt_Click() {
    if (const auto font = app_.dialogs.ChooseFont(this, PrintFont())) app_.printFont = *font;
}

// The printed report follows the Report Contents menu as it stands, with or without the viewer
// open.
void MainWindow::prt_Click() {
    StoreReportContents();
    PrintReportCommand(app_, this, BuildReport(app_.state), PrintedDocument::Report);
}

void MainWindow::prv_Click() {
    StoreReportContents();
    PreviewReportCommand(app_, this, BuildReport(app_.state), PrintedDocument::Report);
}

void MainWindow::prs_Click() {
    const std::optional<JobSite> site = JobSiteLookedUp(app_.state);
    PrintReportCommand(
        app_, this, BuildCalculationSheet(app_.state, TitleBlock::Printed, site ? &*site : nullptr),
        PrintedDocument::Sheet);
}

// The summary, the report and the sheet as one signed document for the plan checker; its report
// follows the Report Contents menu as Print Report's does.
void MainWindow::prp_Click() {
    StoreReportContents();
    const std::optional<JobSite> site = JobSiteLookedUp(app_.state);
    PrintReportCommand(app_, this, BuildPackage(app_.state, site ? &*site : nullptr),
                       PrintedDocument::Package);
}

void MainWindow::jst_Click() {
    if (!jobSite_) {
        jobSite_ = new JobSiteDialog(app_, this);
        app_.help.AddKey(jobSite_);
        connect(jobSite_, &JobSiteDialog::Stored, this, &MainWindow::SiteStored);
    }
    jobSite_->show();
    jobSite_->raise();
    jobSite_->activateWindow();
}

void MainWindow::SiteStored() {
    // The loads follow the site's values, whether their windows were made or not.
    if (auto* seismic = static_cast<SeismicWindow*>(Made(LoadType::Seismic))) {
        seismic->InputChanged();
        if (ZoneMapDialog* map = seismic->ZoneMap(); map && map->isVisible()) map->Refill();
    } else {
        SeismicInputsChanged(app_.state, false);
    }
    if (auto* wind = static_cast<WindWindow*>(Made(LoadType::Wind))) {
        wind->InputChanged();
        if (WindMapDialog* map = wind->WindMap(); map && map->isVisible()) map->Refill();
    } else {
        WindInputsChanged(app_.state);
    }
    if (auto* snow = static_cast<SnowWindow*>(Made(LoadType::Snow))) {
        snow->InputChanged();
        if (SnowMapDialog* map = snow->SnowMap(); map && map->isVisible()) map->Refill();
    } else {
        SnowInputsChanged(app_.state);
    }
}

// The stored results for a spreadsheet (CSV) or an analysis program (JSON, by the name's
// extension), beside the job under its name where it has one.
void MainWindow::exr_Click() {
    const QFileInfo job(jobPath_);
    const QString suggested = jobPath_.isEmpty()
                                  ? QStringLiteral("results.csv")
                                  : job.dir().filePath(job.completeBaseName() + ".csv");
    const auto chosen =
        app_.dialogs.SaveFileName(this, QStringLiteral("Export Results"), suggested,
                                  QStringLiteral("Comma-separated values (*.csv);;JSON (*.json)"));
    if (!chosen) return;
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
    const bool json =
        QFileInfo(path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0;
    const std::string text = json ? ResultsJson(app_.state) : ResultsCsv(app_.state);
    const QString error =
        WriteFileWhole(path, QByteArray::fromStdString(text), QStringLiteral("the results"));
    if (!error.isEmpty())
        app_.dialogs.Message(this, QStringLiteral("The results could not be written to %1: %2")
                                       .arg(ShownName(QDir::toNativeSeparators(path)), error));
}

namespace {

const QString JobFilter = QStringLiteral("Corvane Design Loads jobs (*.cdl)");

} // namespace

namespace {

// The names the job file keeps each load window's state under.
const char* WindowName(LoadType load) {
    const char* const names[] = {"seismic", "WIND", "SNOW", "impact", "LIVE", "SPECIAL"};
    return names[static_cast<int>(load) - 1];
}

} // namespace

WindowValues MainWindow::CurrentWindowValues() const {
    WindowValues windows;
    for (const LoadType load : LoadTypes)
        if (const auto* keeps = dynamic_cast<const KeepsValues*>(Made(load)))
            windows[WindowName(load)] = keeps->KeptValues();
    return windows;
}

bool MainWindow::JobModified() const {
    // Opened at the start and not yet done: as it will be once done.
    if (opening_) return !opening_->changed.empty();
    // What counts as a step counts as a change: which table a list shows, and the like, do not.
    return history_.Version() != savedVersion_ || history_.Differs(Snapshot());
}

void MainWindow::UpdateCaption() {
    // A job not saved yet is "Untitled", its changes marked as a saved job's are.
    const QString name =
        jobPath_.isEmpty() ? QStringLiteral("Untitled") : ShownName(QFileInfo(jobPath_).fileName());
    setWindowTitle(QStringLiteral("MAIN MENU - %1[*]").arg(name));
    setWindowModified(JobModified());
}

const QAction* MainWindow::JobKey(const QKeyEvent* key) const {
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* a : {und, rdo})
        if (a->shortcuts().contains(pressed)) return a;
    return nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (opening_ && watched == this && type == QEvent::Paint)
        QTimer::singleShot(0, this, &MainWindow::FinishOpening);
    if (!mapsPrepared_ && watched == this && type == QEvent::Paint) {
        mapsPrepared_ = true;
        QTimer::singleShot(0, this, &MainWindow::PrepareMaps);
    }
    // Once per burst of input, after the handlers have run.
    if (!inputPending_ && (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease)) {
        inputPending_ = true;
        QTimer::singleShot(0, this, &MainWindow::AfterInput);
    }
    // Undo and Redo are the job's, also where a box would take the keys for its own text; in a
    // dialog, and in the boxes of a map dialog (whose value is not the job's before its OK), the
    // box keeps them.
    if (type == QEvent::ShortcutOverride && !QApplication::activeModalWidget()) {
        if (JobKey(static_cast<QKeyEvent*>(event))) {
            // The box the key is typed into: the focus widget of the window it goes to, whichever
            // object the event has reached (the window system gives it to the window first, then
            // to the widget).
            const QWidget* window = nullptr;
            if (const auto* widget = qobject_cast<const QWidget*>(watched))
                window = widget->window();
            else if (const auto* shown = qobject_cast<const QWindow*>(watched))
                for (const QWidget* top : QApplication::topLevelWidgets())
                    if (top->windowHandle() == shown) window = top;
            // Accepted, the key goes to the box; ignored, to the job's Undo or Redo.
            event->setAccepted(window && KeepsUndoInBoxes(window) &&
                               qobject_cast<const QLineEdit*>(window->focusWidget()));
            return true;
        }
    }
    // A box redoes its typing with each of the job's Redo keys: Ctrl+Y as well, which a box under
    // X does not take by itself.
    if (type == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (box && box->hasFocus() && KeepsUndoInBoxes(box->window()) && JobKey(key) == rdo &&
            !key->matches(QKeySequence::Redo)) {
            box->redo();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The map dialogs' maps drawn in the background while the user reads the main window, one dialog
// at a time, so that each dialog opens within a frame.
void MainWindow::PrepareMaps() {
    WindMapDialog(app_).Prerender({WindSpeedMap});
    QTimer::singleShot(0, this, [this] {
        ZoneMapDialog(app_).Prerender({SeismicMap1, SeismicMap2});
        QTimer::singleShot(0, this, [this] { SnowMapDialog(app_).Prerender({SnowMapEastern}); });
    });
}

void MainWindow::AfterInput() {
    inputPending_ = false;
    if (unloaded_) return;
    FinishOpening(); // a job opened at the start is a step of its own
    if (history_.Record(Snapshot())) UpdateEditMenu();
    UpdateCaption();
    // A report on screen follows the job at once.
    if (view_ && view_->isVisible()) {
        StoreReportContents();
        view_->Follow();
    }
}

Job MainWindow::Snapshot() const {
    Job job{app_.state, CurrentWindowValues()};
    StoreReportContents(job.state);
    return job;
}

void MainWindow::UpdateEditMenu() {
    const auto named = [](const char* verb, const std::string& step) {
        const QString text = QString::fromLatin1(verb);
        QString name = QString::fromStdString(step);
        name.replace(QLatin1Char('&'), QLatin1String("&&")); // "Chimneys & Tanks" as written
        return step.empty() ? text : text + QLatin1Char(' ') + name;
    };
    // Opened at the start and not yet done: as it will be once done.
    // A job the program started with is its history's first state: nothing before it to undo.
    const bool opening = opening_.has_value();
    und->setText(named("&Undo", opening ? std::string() : history_.UndoName()));
    rdo->setText(named("&Redo", opening ? std::string() : history_.RedoName()));
    und->setEnabled(!opening && history_.CanUndo());
    rdo->setEnabled(!opening && history_.CanRedo());
}

void MainWindow::und_Click() {
    if (QApplication::activeModalWidget()) return;
    AfterInput(); // what was done last is a step of its own first
    if (const auto restored = history_.Undo(CurrentFile())) ShowRestored(*restored);
    UpdateEditMenu();
    UpdateCaption();
}

void MainWindow::rdo_Click() {
    if (QApplication::activeModalWidget()) return;
    AfterInput();
    if (const auto restored = history_.Redo(CurrentFile())) ShowRestored(*restored);
    UpdateEditMenu();
    UpdateCaption();
}

JobFile MainWindow::CurrentFile() const {
    return {jobPath_.toStdString(), savedVersion_};
}

void MainWindow::ShowRestored(const RestoredJob& restored) {
    ShowJob(restored.job);
    if (restored.file) {
        // The job's own file comes back with it: Save writes there (or asks for a name where the
        // job had none), the caption and the print default follow.
        jobPath_ = QString::fromStdString(restored.file->path);
        app_.jobFile = jobPath_;
        savedVersion_ = restored.file->saved;
    }
    history_.Shown(Snapshot());
}

void MainWindow::JobSaved(const QString& path) {
    jobPath_ = path;
    app_.jobFile = path;
    savedVersion_ = history_.Version();
    if (!path.isEmpty()) AddRecentJob(path);
    UpdateCaption();
}

namespace {
const char* const RecentJobsKey = "recentJobs";
constexpr qsizetype RecentJobsKept = 8;
} // namespace

QStringList MainWindow::RecentJobs() const {
    QStringList jobs = QSettings().value(QLatin1String(RecentJobsKey)).toStringList();
    jobs.removeAll(QString());
    jobs.removeDuplicates();
    return jobs.mid(0, RecentJobsKept);
}

void MainWindow::AddRecentJob(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList jobs = RecentJobs();
    jobs.removeAll(absolute);
    jobs.prepend(absolute);
    QSettings().setValue(QLatin1String(RecentJobsKey), jobs.mid(0, RecentJobsKept));
}

void MainWindow::RemoveRecentJob(const QString& path) {
    QStringList jobs = RecentJobs();
    jobs.removeAll(path);
    QSettings().setValue(QLatin1String(RecentJobsKey), jobs);
}

void MainWindow::FillRecentMenu() {
    rcn->clear();
    const QStringList jobs = RecentJobs();
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        // "&1 warehouse.cdl", the whole path beside it where the menu shows tips.
        QString name = ShownName(QFileInfo(jobs[i]).fileName());
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* a = rcn->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        a->setToolTip(QDir::toNativeSeparators(jobs[i]));
        a->setStatusTip(a->toolTip());
        const QString& path = jobs[i];
        connect(a, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    if (jobs.isEmpty()) rcn->addAction(QStringLiteral("(no jobs yet)"))->setEnabled(false);
    rcn->setToolTipsVisible(true);
}

void MainWindow::OpenRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        RemoveRecentJob(path);
        app_.dialogs.Message(this, QStringLiteral("The job %1 is no longer there: it is taken off "
                                                  "the list of recent jobs.")
                                       .arg(ShownName(QDir::toNativeSeparators(path))));
        return;
    }
    if (!MayDropJob()) return;
    OpenJob(path);
}

void MainWindow::nw_Click() {
    if (QApplication::activeModalWidget() || !MayDropJob()) return;
    FinishOpening();
    AfterInput(); // what was done before is a step of its own
    const JobFile before = CurrentFile();
    Job fresh;
    InitialiseState(fresh.state);
    ShowJob(fresh);
    jobPath_.clear();
    app_.jobFile.clear();
    history_.Record(Snapshot(), "New", &before);
    savedVersion_ = history_.Version();
    UpdateEditMenu();
    UpdateCaption();
}

bool MainWindow::SaveJob(const QString& path) {
    FinishOpening();
    // A job its owner made read-only is not replaced without asking.
    const QFileInfo file(path);
    if (file.exists() && file.isFile() && !file.permission(QFileDevice::WriteOwner) &&
        !app_.dialogs.Question(this, QStringLiteral("%1 is read-only. Save over it anyway?")
                                         .arg(ShownName(file.fileName()))))
        return false;
    StoreReportContents();
    // What was done last is a step of its own, so that the file holds the version saved.
    if (history_.Record(Snapshot())) UpdateEditMenu();
    const std::string text = WriteJob(app_.state, CurrentWindowValues());
    QString backupWarning;
    const QString error =
        WriteFileKeepingBackup(path, QByteArray::fromStdString(text), &backupWarning);
    if (!error.isEmpty()) {
        app_.dialogs.Message(this, QStringLiteral("The job could not be saved to %1: %2")
                                       .arg(ShownName(QDir::toNativeSeparators(path)), error));
        UpdateCaption();
        return false;
    }
    JobSaved(path);
    if (!backupWarning.isEmpty()) app_.dialogs.Message(this, backupWarning);
    return true;
}

void MainWindow::sav_Click() {
    if (jobPath_.isEmpty())
        sas_Click();
    else
        SaveJob(jobPath_);
}

void MainWindow::sas_Click() {
    const auto chosen = app_.dialogs.SaveFileName(
        this, QStringLiteral("Save Job"), jobPath_.isEmpty() ? QStringLiteral("job.cdl") : jobPath_,
        JobFilter);
    if (!chosen) return;
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".cdl");
    SaveJob(path);
}

bool MainWindow::MayDropJob() {
    if (!JobModified()) return true;
    const QString name =
        jobPath_.isEmpty() ? QStringLiteral("this job") : ShownName(QFileInfo(jobPath_).fileName());
    switch (app_.dialogs.AskToSave(
        this, QStringLiteral("The changes to %1 have not been saved. Save them?").arg(name))) {
    case Dialogs::SaveChoice::Save:
        sav_Click();
        return !JobModified(); // saved, not cancelled or failed
    case Dialogs::SaveChoice::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::op_Click() {
    if (!MayDropJob()) return;
    if (const auto path = app_.dialogs.OpenFileName(this, QStringLiteral("Open Job"), JobFilter))
        OpenJob(*path);
}

bool MainWindow::OpenJobAtStart(const QString& path) {
    openingAtStart_ = true;
    const bool opened = OpenJob(path);
    openingAtStart_ = false;
    return opened;
}

bool MainWindow::OpenJob(const QString& path) {
    FinishOpening(); // a job opened at the start is opened whole first
    auto refuse = [&](const QString& reason) {
        app_.dialogs.Message(this, QStringLiteral("The job %1 could not be opened: %2.")
                                       .arg(ShownName(QDir::toNativeSeparators(path)), reason));
        return false;
    };
    QString unreadable;
    const std::optional<std::string> bytes = ReadJobFileBytes(path, unreadable);
    if (!bytes) return refuse(unreadable);
    std::string error;
    auto job = ReadJob(*bytes, error);
    if (!job) return refuse(QString::fromStdString(error));
    // The loads as the job's inputs give them; where they are not what the file holds, the job
    // differs from its file, and the user is told once.
    const WorkedOutLoads worked = WorkOutStoredLoads(*job);
    AfterInput(); // what was done before the Open is a step of its own
    Opening opening{std::move(*job),
                    CurrentFile(),
                    QFileInfo(path).absoluteFilePath(),
                    LoadChangeLines(worked.changes),
                    RefusedLoadLines(worked.refused),
                    openingAtStart_};
    // The job replaces the state as a whole; then every window shows it.
    app_.state = opening.job.state;
    ShowReportHeader();
    if (openingAtStart_) {
        // The main window shows the job at once; the load windows, and the rest of the Open,
        // wait until it has been painted or they are needed, whichever comes first.
        jobPath_ = opening.path;
        app_.jobFile = jobPath_;
        opening_ = std::move(opening);
        UpdateEditMenu();
        UpdateCaption();
        return true;
    }
    Opened(opening);
    return true;
}

void MainWindow::Opened(const Opening& opening) {
    ShowLoadWindows(opening.job.windows);
    if (opening.atStart)
        history_.Reset(Snapshot());
    else
        history_.Record(Snapshot(), "Open", &opening.before);
    UpdateEditMenu();
    JobSaved(opening.path);
    if (!opening.changed.empty()) {
        savedVersion_ = NoVersion; // not what the file holds
        UpdateCaption();
    }
    QStringList lines;
    for (const auto& said : {opening.changed, opening.refused})
        for (const std::string& line : said)
            lines << QString::fromStdString(line);
    if (!lines.isEmpty()) app_.dialogs.Message(this, lines.join(QLatin1Char('\n')));
}

void MainWindow::FinishOpening() {
    if (!opening_ || unloaded_) return;
    const Opening opening = std::move(*opening_);
    opening_.reset();
    Opened(opening);
}

void MainWindow::ShowJob(const Job& job) {
    // The job replaces the state as a whole; then every window shows it.
    app_.state = job.state;
    ShowReportHeader();
    ShowLoadWindows(job.windows);
}

void MainWindow::ShowLoadWindows(const WindowValues& windows) {
    ShowLoadLists();
    for (const LoadType load : LoadTypes)
        if (auto* keeps = dynamic_cast<KeepsValues*>(LoadWindow(load))) {
            const auto it = windows.find(WindowName(load));
            keeps->RestoreKeptValues(it == windows.end() ? KeepsValues::Values{} : it->second);
        }
    // A report on screen shows the job as it now is.
    if (view_ && view_->isVisible()) view_->Rebuild();
}

QWidget* MainWindow::Made(LoadType load) const {
    return loadWindows_[static_cast<size_t>(load)];
}

QWidget* MainWindow::LoadWindow(LoadType load) {
    FinishOpening();
    auto& window = loadWindows_[static_cast<size_t>(load)];
    if (!window) {
        window = CreateLoadWindow(load);
        // A window opened for the first time changes nothing of the job: its fresh boxes are
        // what the job had.
        if (const auto* keeps = dynamic_cast<const KeepsValues*>(window.data()))
            history_.Adopt(WindowName(load), keeps->KeptValues());
    }
    return window;
}

void MainWindow::RestoreMainWindow() {
    ShowReportHeader();
    ShowLoadLists();
}

void MainWindow::ShowReportHeader() {
    const CalcState& s = app_.state;
    for (const LoadType load : LoadTypes)
        ReportItem(load)->setChecked(InReport(s, load));
    Panel3D1->setCaption(QString::fromStdString(s.ReportTitle));
    Panel3D2->setCaption(QString::fromStdString(s.ReportEngineer));
    Panel3D3->setCaption(QString::fromStdString(s.ReportDate));
}

void MainWindow::ShowLoadLists() {
    auto* seismic = static_cast<SeismicWindow*>(LoadWindow(LoadType::Seismic));
    seismic->ShowSeismicInputs();
    static_cast<SnowWindow*>(LoadWindow(LoadType::Snow))->ShowSnowResults();
    static_cast<WindWindow*>(LoadWindow(LoadType::Wind))->ShowWindResults();
    static_cast<LiveWindow*>(LoadWindow(LoadType::Live))->ShowLiveResults();
    static_cast<SpecialWindow*>(LoadWindow(LoadType::Special))->ShowSpecialResults();
    static_cast<ImpactWindow*>(LoadWindow(LoadType::Impact))->ShowImpactResults();
    seismic->ShowSeismicResults();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!unloaded_ && !MayDropJob()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void MainWindow::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    for (const QString& name : UnloadOrder()) {
        // Look the windows up afresh after each one: closing one may take its own dialogs.
        for (bool found = true; found;) {
            found = false;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w != this && w->objectName() == name) {
                    delete w;
                    found = true;
                    break;
                }
            }
        }
    }
    app_.help.Quit();
}

} // namespace corvane
