/*
 * Builds three read-only text documents from the job's state and shows them on tabs. The
 * constructor makes the pages and buttons, then Form_Load calls Rebuild, which copies the state,
 * builds the documents and hands their lines to ShowLines. Follow compares that copy with the live
 * state and rebuilds when they differ. Lines that could not be built wait in faults_ until the
 * window is visible, when ShowFaults posts them. Printing builds the shown page afresh and passes
 * it to the preview.
 */
#include "ui/viewer/report_window.h"

#include "core/documents/calculation_sheet.h"
#include "core/documents/report_builder.h"
#include "core/documents/summary.h"
#include "ui/platform/app_context.h"
#include "ui/platform/center_form.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/help_viewer.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/site_panel.h"
#include "ui/viewer/print_commands.h"
#include "ui/viewer/sheet_diagram_delegate.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace corvane {

namespace {

// A report is read, not picked from: the row the keys move from is not marked, as no row is
// selected.
class ReportLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base call fills the whole option, focus flag included, so the flag can only be
        // cleared after it.
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

// Call this after ShowLines: refilling the list destroys the old items, and the diagram numbers
// are stored on the items.
void ShowSheetDiagrams(QListWidget* list, const ReportLines& sheet) {
    if (auto* d = dynamic_cast<SheetDiagramDelegate*>(list->itemDelegate())) d->Show(list, sheet);
}

} // namespace

// The order matters. The tab signal is connected once the starting page is chosen, so PageShown
// does not run while pages are being added. Form_Load comes last because ShowLines needs the
// central widget's layout and widens from the size set by resize.
ReportWindow::ReportWindow(AppContext& app) : app_(app) {
    setObjectName(QStringLiteral("VIEW"));
    setWindowTitle(QStringLiteral("Final Loads Report"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    TabStrip1 = new QTabWidget(central);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setDocumentMode(true);
    layout->addWidget(TabStrip1, 1);
    List3 = AddPage(QStringLiteral("List3"), QStringLiteral("Summary"));
    List1 = AddPage(QStringLiteral("List1"), QStringLiteral("Report"));
    List2 = AddPage(QStringLiteral("List2"), QStringLiteral("Calculation Sheet"));
    TabStrip1->setCurrentWidget(List1); // View Report shows the report
    // The keys are on the page shown, and a screen reader says which page that is.
    connect(TabStrip1, &QTabWidget::currentChanged, this, &ReportWindow::PageShown);
    // The sheet's formulas and floor tables line up in columns: a fixed-width face.
    QFont fixed(QStringLiteral("Liberation Mono"));
    // Where that family is not installed, the hint asks Qt for a typewriter face instead.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(9);
    List2->setFont(fixed);
    // Replaces the ReportLineDelegate that AddPage set. A view does not own its delegate, so both
    // live until their parent, List2, is destroyed.
    List2->setItemDelegate(new SheetDiagramDelegate(List2)); // the sheet's diagrams under its rows
    List1->setAccessibleName(QStringLiteral("Final Loads Report"));
    List1->setAccessibleDescription(QStringLiteral("The report, one line a row."));
    List3->setAccessibleName(QStringLiteral("Summary of Design Loads"));
    List3->setAccessibleDescription(
        QStringLiteral("The design basis and the governing loads, one line a row."));
    List2->setAccessibleName(QStringLiteral("Calculation Sheet"));
    List2->setAccessibleDescription(
        QStringLiteral("The working of each stored load, one line a row."));

    Command3D2 = new QPushButton(QStringLiteral("Print"), central);
    Command3D2->setObjectName(QStringLiteral("Command3D2"));
    Command3D2->setMinimumWidth(100);
    Command3D1 = new QPushButton(QStringLiteral("Done"), central);
    Command3D1->setObjectName(QStringLiteral("Command3D1"));
    Command3D1->setMinimumWidth(100);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(Command3D2);
    row->addWidget(Command3D1);
    layout->addLayout(row);
    setCentralWidget(central);

    hlp = AddHelpCommand(this);
    connect(hlp, &QAction::triggered, this, &ReportWindow::hlp_Click);
    connect(Command3D1, &QPushButton::clicked, this, &ReportWindow::Command3D1_Click);
    connect(Command3D2, &QPushButton::clicked, this, &ReportWindow::Command3D2_Click);

    EscapeCloses(this);
    AssignMnemonics(this);

    resize(620, 520);
    Form_Load();
}

QListWidget* ReportWindow::AddPage(const QString& name, const QString& title) {
    auto* list = new QListWidget(TabStrip1);
    list->setObjectName(name);
    list->setSortingEnabled(false);
    // A report to read: no row is picked, none shows as picked.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setItemDelegate(new ReportLineDelegate(list));
    QFont font(ScreenFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(8.25);
    list->setFont(font);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->installEventFilter(this);
    TabStrip1->addTab(list, title);
    return list;
}

// Focus moves only in a visible window; showEvent calls this again, so the first page gets the
// keys once the window is up.
void ReportWindow::PageShown() {
    const QString page = TabStrip1->tabText(TabStrip1->currentIndex());
    TabStrip1->setAccessibleDescription(QStringLiteral("The %1 is shown").arg(page));
    if (isVisible()) TabStrip1->currentWidget()->setFocus(Qt::OtherFocusReason);
}

// A page is read like a document: Page Down and Page Up turn a screenful at once, whether or not
// the keys have reached a line yet.
bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QListWidget*>(watched);
    if (list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            list->verticalScrollBar()->triggerAction(key == Qt::Key_PageDown
                                                         ? QAbstractSlider::SliderPageStepAdd
                                                         : QAbstractSlider::SliderPageStepSub);
            // Handled here, the key never reaches the list, which would move its current row
            // instead of simply scrolling.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ReportWindow::Form_Load() {
    Rebuild();
    CenterForm(this); // at the size its lines gave it
}

void ReportWindow::Follow() {
    // An unchanged job is left alone, which avoids building three documents and resizing the
    // window for nothing.
    if (!(app_.state == shown_)) Rebuild();
}

// The test uses the frame, so a title bar or border pushed off the available area also counts as
// off screen.
void ReportWindow::KeepOnScreen() {
    const QScreen* screen = this->screen();
    if (!screen || screen->availableGeometry().contains(frameGeometry())) return;
    CenterForm(this);
}

void ReportWindow::Rebuild() {
    // Follow compares against this copy, so it must be taken from the same state the pages below
    // are built from.
    shown_ = app_.state;
    // Each page where it was scrolled to, as far as its new lines reach.
    struct Place {
        QListWidget* list;
        int down, across;
    };
    std::vector<Place> places;
    for (QListWidget* list : {List3, List1, List2})
        places.push_back(
            {list, list->verticalScrollBar()->value(), list->horizontalScrollBar()->value()});
    const std::optional<JobSite> site = JobSiteLookedUp(app_.state);
    // Points into site, which must outlive the builds below; null tells them that no site was
    // looked up.
    const JobSite* checked = site ? &*site : nullptr;
    ReportLines report = BuildReport(app_.state);
    ReportLines sheet = BuildCalculationSheet(app_.state, TitleBlock::Printed, checked);
    ReportLines summary = BuildSummary(app_.state, checked);
    // The report's faults come first, and the others add only those not yet listed. With report
    // {A, B}, sheet {B, C} and summary {C}, the result is {A, B, C}, so one bad line is not
    // announced three times.
    faults_ = std::move(report.faults);
    for (ReportLines* other : {&sheet, &summary})
        for (auto& fault : other->faults)
            if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end())
                faults_.push_back(std::move(fault));
    ShowLines(List3, summary.lines);
    ShowLines(List1, report.lines);
    ShowLines(List2, sheet.lines);
    ShowSheetDiagrams(List2, sheet);
    KeepOnScreen();
    for (const Place& p : places) {
        // The layout is forced now because the scroll bars need the new lines' range before a
        // value is set. setValue then clamps: an old position of 300 with a new maximum of 120
        // ends at 120.
        p.list->doItemsLayout();
        p.list->verticalScrollBar()->setValue(p.down);
        p.list->horizontalScrollBar()->setValue(p.across);
    }
    // While the window is hidden the faults stay in faults_ for showEvent to post.
    if (isVisible()) ShowFaults();
}

// Replaces the list's rows, then widens the window if the longest line does not fit. The height is
// left as it was.
void ReportWindow::ShowLines(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const auto& line : lines)
        list->addItem(QString::fromStdString(line));
    // Wide enough for the widest line, as far as the screen allows.
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    const QMargins margins = centralWidget()->layout()->contentsMargins();
    const int frame = 2 * list->frameWidth() + margins.left() + margins.right() + 16 +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const QScreen* screen = this->screen();
    const int most = screen ? screen->availableGeometry().width() * 9 / 10 : 1200;
    // With a widest line of 700, a frame of 60 and a window 620 wide, the window becomes 760. On a
    // screen 1000 wide the limit is 900, and longer lines are reached with the horizontal scroll
    // bar.
    if (widest + frame > width()) resize(std::min(widest + frame, most), height());
}

void ReportWindow::ShowFaults() {
    // A line that could not be built was skipped; say so once, over the viewer.
    if (faults_.empty()) return;
    // The message waits for the event loop, so the current show or rebuild finishes first.
    // Emptying faults_ at once keeps a second call from posting the same faults, and having this
    // window as context drops the call if the window is destroyed before it runs.
    QTimer::singleShot(0, this, [this, faults = std::exchange(faults_, {})] {
        app_.dialogs.Messages(this, faults);
    });
}

void ReportWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    PageShown();
    ShowFaults();
}

void ReportWindow::Command3D1_Click() {
    // WA_DeleteOnClose makes this delete the window too, so a pointer to it must not be used
    // afterwards.
    close();
}

// The preview of the page shown, as the state stands now, which is also what its list then shows.
void ReportWindow::Command3D2_Click() {
    struct Page {
        QListWidget* list;
        PrintedDocument document;
    };
    const Page pages[] = {{List1, PrintedDocument::Report},
                          {List3, PrintedDocument::Summary},
                          {List2, PrintedDocument::Sheet}};
    // The report is the fallback if no list matches the current tab.
    const Page* page = &pages[0];
    for (const Page& p : pages)
        if (TabStrip1->currentWidget() == p.list) page = &p;
    const std::optional<JobSite> site = JobSiteLookedUp(app_.state);
    const JobSite* checked = site ? &*site : nullptr;
    // Only the shown page is built again. shown_ is not updated, so if the job has changed, Follow
    // still sees a difference and rebuilds the other pages.
    const ReportLines lines = page->document == PrintedDocument::Summary
                                  ? BuildSummary(app_.state, checked)
                              : page->document == PrintedDocument::Sheet
                                  ? BuildCalculationSheet(app_.state, TitleBlock::Printed, checked)
                                  : BuildReport(app_.state);
    ShowLines(page->list, lines.lines);
    if (page->list == List2) ShowSheetDiagrams(List2, lines);
    KeepOnScreen();
    // PreviewReportCommand reports the faults in lines itself; any still pending here would bring
    // up a second message.
    faults_.clear();
    PreviewReportCommand(app_, this, lines, page->document);
}

void ReportWindow::hlp_Click() {
    app_.help.Open(this);
}

} // namespace corvane
