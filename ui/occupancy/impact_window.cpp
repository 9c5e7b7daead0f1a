#include "ui/occupancy/impact_window.h"

#include "core/occupancy/occupancy_lines.h"
#include "core/state/calc_state.h"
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
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace corvane {

namespace {

// Every line the results list can hold: the list with every item marked.
std::vector<std::string> EveryImpactLine() {
    auto all = std::make_unique<CalcState>();
    all->ImpactFlags.fill(1);
    return corvane::ShowImpactResults(*all).lines;
}

} // namespace

ImpactWindow::ImpactWindow(AppContext& app) : app_(app) {
    setObjectName(QStringLiteral("impact"));
    setWindowTitle(QStringLiteral("Impact Loads"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(8);

    Label1 = new QLabel(QStringLiteral("Select Item, Click!"), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setMinimumHeight(Label1->fontMetrics().height() + 4);
    layout->addWidget(Label1);

    // The blank row and the five items fit without scrolling.
    List1 = new ListBox(QStringLiteral("List1"), central);
    SizeListForLines(List1, {ImpactListTexts.begin(), ImpactListTexts.end()}, 7);
    layout->addWidget(List1, 6);

    List2 = new ListBox(QStringLiteral("List2"), central);
    SizeListForLines(List2, EveryImpactLine(), 10);
    layout->addWidget(List2, 10);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    bottom->addStretch();
    Command3D2 = CommandButton("Command3D2", QStringLiteral("Done"), central);
    Command3D1 = CommandButton("Command3D1", QStringLiteral("Clear"), central);
    bottom->addWidget(Command3D2);
    bottom->addWidget(Command3D1);
    layout->addSpacing(2);
    layout->addLayout(bottom);
    setCentralWidget(central);

    hlp = AddHelpCommand(this);

    connect(List1, &ListBox::Click, this, &ImpactWindow::List1_Click);
    connect(List1, &ListBox::DblClick, this, &ImpactWindow::List1_DblClick);
    connect(List2, &ListBox::DblClick, this, &ImpactWindow::List2_DblClick);
    connect(Command3D1, &QPushButton::clicked, this, &ImpactWindow::Command3D1_Click);
    connect(Command3D2, &QPushButton::clicked, this, &ImpactWindow::Command3D2_Click);
    connect(hlp, &QAction::triggered, this, &ImpactWindow::hlp_Click);

    AssignMnemonics(this);
    List1->setAccessibleName(QStringLiteral("Impact cases"));
    List1->setAccessibleDescription(
        QStringLiteral("The impact allowances of the code; a click marks one for the report, a "
                       "double click or Delete takes it back."));
    List2->setAccessibleName(QStringLiteral("Impact loads chosen"));
    List2->setAccessibleDescription(
        QStringLiteral("The impact allowances marked, as the report prints them; a double click "
                       "or Delete on one takes it back."));
    Form_Load();
}

void ImpactWindow::Form_Load() {
    // The lists' minimum sizes are the sizes they are meant to have; the window may grow.
    resize(minimumSizeHint());
    CenterForm(this);
    List1->SetLines({ImpactListTexts.begin(), ImpactListTexts.end()});
    // Marks already in the state (an opened job) show at once.
    if (Marked(app_.state.ImpactFlags))
        ShowImpactResults();
    else
        List1->ShowChosen({});
}

void ImpactWindow::ShowImpactResults() {
    const ReportLines r = corvane::ShowImpactResults(app_.state, picks_);
    List2->SetLines(r.lines);
    std::vector<bool> chosen(static_cast<size_t>(List1->count()), false);
    for (size_t row = 1; row < chosen.size() && row < app_.state.ImpactFlags.size(); ++row)
        chosen[row] = app_.state.ImpactFlags[row] != 0;
    List1->ShowChosen(chosen);
    app_.dialogs.Messages(this, r.faults);
}

void ImpactWindow::List1_Click(int row) {
    // The row is the item number; the blank first row (or anything else) marks nothing.
    if (row >= 1 && row <= 5) app_.state.ImpactFlags[static_cast<std::size_t>(row)] = 1;
    ShowImpactResults();
}

// A double click (its first click marked the item) or Delete takes that one pick back.
void ImpactWindow::List1_DblClick(int row) {
    if (row >= 1 && row <= 5) app_.state.ImpactFlags[static_cast<std::size_t>(row)] = 0;
    ShowImpactResults();
}

// A pick taken back where it shows.
void ImpactWindow::List2_DblClick(int row) {
    if (row >= 0 && static_cast<size_t>(row) < picks_.size() && picks_[row] > 0)
        List1_DblClick(picks_[row]);
}

void ImpactWindow::Command3D1_Click() {
    std::fill(app_.state.ImpactFlags.begin() + 1, app_.state.ImpactFlags.begin() + 6, 0);
    ShowImpactResults();
}

void ImpactWindow::Command3D2_Click() {
    hide();
}

void ImpactWindow::hlp_Click() {
    app_.help.Open(this);
}

} // namespace corvane
