/*
 * Shows two tables of live loads, one at a time, and keeps the user's picks as flags in the shared
 * state. A click or double click in the upper list goes through Mark, which sets or clears a flag
 * in the table chosen by the option buttons. ShowLiveResults then rebuilds the lower list and
 * picks_ from the flags and redraws the marks. picks_ ties each lower line to its flag, so a pick
 * from either table can be taken back there. As the flags live in the state, they outlast a switch
 * of table or hiding the window.
 */
#include "ui/occupancy/live_window.h"

#include "core/occupancy/occupancy_lines.h"
#include "core/state/calc_state.h"
#include "core/state/numbers.h"
#include "ui/platform/app_context.h"
#include "ui/platform/center_form.h"
#include "ui/platform/controls.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/help_viewer.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/list_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <span>

namespace corvane {

namespace {

// Copies a fixed array into the vector the list calls take; N is deduced, so tables of different
// lengths can share it.
template <std::size_t N> std::vector<std::string> Texts(const std::array<std::string, N>& t) {
    return {t.begin(), t.end()};
}

// Every line the results list can hold: the list with every row of both tables marked.
std::vector<std::string> EveryLoadLine() {
    // A scratch state, so marking everything leaves the user's own flags alone.
    auto all = std::make_unique<CalcState>();
    all->UniformLiveFlags.fill(-1);
    all->ConcentratedLiveFlags.fill(-1);
    return corvane::ShowLiveResults(*all).lines;
}

} // namespace

LiveWindow::LiveWindow(AppContext& app) : app_(app) {
    setObjectName(QStringLiteral("LIVE"));
    setWindowTitle(QStringLiteral("Live Loads"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);

    Label1 = PromptLabel("Label1", central);
    layout->addWidget(Label1);

    List1 = new ListBox(QStringLiteral("List1"), central);
    // Both tables take turns in List1, so it is sized for the texts of the two together.
    std::vector<std::string> choices = Texts(UniformLiveListTexts);
    choices.insert(choices.end(), ConcentratedLiveListTexts.begin(),
                   ConcentratedLiveListTexts.end());
    SizeListForLines(List1, choices, 12);
    layout->addWidget(List1, 12);

    List2 = new ListBox(QStringLiteral("List2"), central);
    SizeListForLines(List2, EveryLoadLine(), 10);
    layout->addWidget(List2, 10);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    Option3D1 = new QRadioButton(QStringLiteral("Uniform Loads"), central);
    Option3D1->setObjectName(QStringLiteral("Option3D1"));
    Option3D2 = new QRadioButton(QStringLiteral("Concentrated Loads"), central);
    Option3D2->setObjectName(QStringLiteral("Option3D2"));
    // The two buttons share a parent and so exclude each other; that is why other methods test
    // Option3D1 alone and take unchecked to mean the concentrated table.
    Option3D1->setChecked(true);
    bottom->addWidget(Option3D1);
    bottom->addSpacing(6);
    bottom->addWidget(Option3D2);
    bottom->addStretch();
    Command3D1 = CommandButton("Command3D1", QStringLiteral("Done"), central);
    Command3D2 = CommandButton("Command3D2", QStringLiteral("Clear"), central);
    bottom->addWidget(Command3D1);
    bottom->addWidget(Command3D2);
    layout->addSpacing(2);
    layout->addLayout(bottom);
    setCentralWidget(central);

    hlp = AddHelpCommand(this);

    // clicked comes from the user's action and not from setChecked, so code that switches the
    // option must also refill the list.
    connect(Option3D1, &QRadioButton::clicked, this, &LiveWindow::Option3D1_Click);
    connect(Option3D2, &QRadioButton::clicked, this, &LiveWindow::Option3D2_Click);
    connect(List1, &ListBox::Click, this, &LiveWindow::List1_Click);
    connect(List1, &ListBox::DblClick, this, &LiveWindow::List1_DblClick);
    connect(List2, &ListBox::DblClick, this, &LiveWindow::List2_DblClick);
    connect(Command3D1, &QPushButton::clicked, this, &LiveWindow::Command3D1_Click);
    connect(Command3D2, &QPushButton::clicked, this, &LiveWindow::Command3D2_Click);
    connect(hlp, &QAction::triggered, this, &LiveWindow::hlp_Click);

    AssignMnemonics(this);
    List1->setAccessibleName(QStringLiteral("Live load table"));
    List1->setAccessibleDescription(
        QStringLiteral("The uniform or concentrated live loads by occupancy; a click marks a row "
                       "for the report, a double click or Delete takes it back."));
    List2->setAccessibleName(QStringLiteral("Live loads chosen"));
    List2->setAccessibleDescription(
        QStringLiteral("The live loads of the marked rows, as the report prints them; a double "
                       "click or Delete on a load takes it back."));
    // Comes last, because it needs the lists, the options and the finished layout's minimum size.
    Form_Load();
}

void LiveWindow::Form_Load() {
    // The lists' minimum sizes are the sizes they are meant to have; the window may grow.
    resize(minimumSizeHint());
    // Follows the resize, so that the window is centered at its final size.
    CenterForm(this);
    if (Option3D1->isChecked())
        FillUniformList();
    else
        FillConcentratedList();
    // Marks already in the state (an opened job) show at once.
    if (Marked(app_.state.UniformLiveFlags) || Marked(app_.state.ConcentratedLiveFlags))
        ShowLiveResults();
}

void LiveWindow::FillUniformList() {
    Label1->setText(QStringLiteral("Uniform Loads (select one, click!)"));
    // The rows must be in place before ShowMarks, which takes its row count from List1.
    List1->SetLines(Texts(UniformLiveListTexts));
    ShowMarks();
}

void LiveWindow::FillConcentratedList() {
    Label1->setText(QStringLiteral("Concentrated Loads (select one, click!)"));
    List1->SetLines(Texts(ConcentratedLiveListTexts));
    ShowMarks();
}

// Redraws the marks of the table on view from its flags, so a switch of table brings back the
// picks made there earlier.
void LiveWindow::ShowMarks() {
    const std::span<const int16_t> flags =
        Option3D1->isChecked() ? std::span<const int16_t>(app_.state.UniformLiveFlags)
                               : std::span<const int16_t>(app_.state.ConcentratedLiveFlags);
    std::vector<bool> chosen(static_cast<size_t>(List1->count()), false);
    // Starts at 1, so the blank row never shows as chosen even if a click has set slot 0. Stopping
    // at the shorter of list and flags keeps both indexes in range, and only a flag of exactly -1
    // counts as marked.
    for (size_t row = 1; row < chosen.size() && row < flags.size(); ++row)
        chosen[row] = flags[row] == -1;
    List1->ShowChosen(chosen);
}

void LiveWindow::ShowLiveResults() {
    // The qualified name calls the core function; without it the call would find this method.
    // picks_ is refilled along with the lines and must stay in step with them, since
    // List2_DblClick uses the line number as its index.
    const ReportLines r = corvane::ShowLiveResults(app_.state, picks_);
    List2->SetLines(r.lines);
    ShowMarks();
    // Faults are reported once both lists are up to date.
    app_.dialogs.Messages(this, r.faults);
}

void LiveWindow::Option3D1_Click() {
    FillUniformList();
}

void LiveWindow::Option3D2_Click() {
    FillConcentratedList();
}

// Writes the flag into the table on view: with Concentrated Loads checked, a click on row 4 sets
// ConcentratedLiveFlags[4] to -1. A row beyond the table changes no flag and gives a message; the
// results are refreshed either way.
void LiveWindow::Mark(int row, int16_t flag) {
    // The row is the table row; the blank first row marks slot 0, which never prints.
    const std::span<int16_t> flags = Option3D1->isChecked()
                                         ? std::span<int16_t>(app_.state.UniformLiveFlags)
                                         : std::span<int16_t>(app_.state.ConcentratedLiveFlags);
    if (row >= 0 && static_cast<std::size_t>(row) < flags.size())
        flags[static_cast<std::size_t>(row)] = flag;
    else
        app_.dialogs.Message(this, QString::fromLatin1(SubscriptText));
    ShowLiveResults();
}

// Sets and does not toggle, so clicking a marked row again leaves it marked.
void LiveWindow::List1_Click(int row) {
    Mark(row, -1);
}

// A double click (its first click marked the row) or Delete takes that one pick back; the other
// picks of both tables stay.
void LiveWindow::List1_DblClick(int row) {
    Mark(row, 0);
}

// A pick taken back where it shows, in whichever table it is.
void LiveWindow::List2_DblClick(int row) {
    // The range tests must precede the index; after Clear picks_ is empty and they end the call
    // here. An entry of 0 stands for no pick.
    if (row < 0 || static_cast<size_t>(row) >= picks_.size() || picks_[row] == 0) return;
    const int pick = picks_[row];
    // The sign tells the table and the size the row: 3 clears UniformLiveFlags[3], -3 clears
    // ConcentratedLiveFlags[3].
    if (pick > 0)
        app_.state.UniformLiveFlags[static_cast<size_t>(pick)] = 0;
    else
        app_.state.ConcentratedLiveFlags[static_cast<size_t>(-pick)] = 0;
    ShowLiveResults();
}

// Nothing is left to save here, as the clicks have already written their flags to the state.
void LiveWindow::Command3D1_Click() {
    hide();
}

void LiveWindow::Command3D2_Click() {
    // Both tables are cleared, not just the one on view.
    app_.state.UniformLiveFlags.fill(0);
    app_.state.ConcentratedLiveFlags.fill(0);
    // Must run before the list is emptied, since it fills List2 again; it also takes the marks off
    // List1.
    ShowLiveResults();
    // Cleared, the list shows nothing at all, not even its two headings.
    List2->clear();
    // Emptied with the list, so no entry is left pointing to a line that is gone.
    picks_.clear();
}

void LiveWindow::hlp_Click() {
    app_.help.Open(this);
}

} // namespace corvane
