#include "ui/occupancy/special_window.h"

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
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace corvane {

namespace {

// Every line the notes list can hold: the list with every item marked.
std::vector<std::string> EveryNoteLine() {
    auto all = std::make_unique<CalcState>();
    all->SpecialLoadFlags.fill(-1);
    return corvane::ShowSpecialResults(*all).lines;
}

} // namespace

SpecialWindow::SpecialWindow(AppContext& app) : app_(app) {
    setObjectName(QStringLiteral("SPECIAL"));
    setWindowTitle(QStringLiteral("Special Loads"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    // The items, and beside them how to mark and take back.
    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    List1 = new ListBox(QStringLiteral("List1"), central);
    SizeListForLines(List1, {SpecialListTexts.begin(), SpecialListTexts.end()}, 9);
    top->addWidget(List1, 3);
    Label1 = new QLabel(QStringLiteral("Select Item, click!,  Dbl Click in this box to delete "
                                       "item from lower selection box."),
                        central);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A wrapped label asks for its narrowest, tallest shape, and its height-for-width would let
    // the layout squeeze the rows below it: give it the size it has beside the list instead.
    QSizePolicy policy = Label1->sizePolicy();
    policy.setHeightForWidth(false);
    Label1->setSizePolicy(policy);
    const int labelWidth = Label1->fontMetrics().averageCharWidth() * 26;
    Label1->setMinimumSize(labelWidth, Label1->fontMetrics()
                                           .boundingRect(QRect(0, 0, labelWidth, 1000),
                                                         Qt::TextWordWrap, Label1->text())
                                           .height());
    top->addWidget(Label1, 2);
    layout->addLayout(top, 9);

    List2 = new ListBox(QStringLiteral("List2"), central);
    SizeListForLines(List2, EveryNoteLine(), 12);
    layout->addWidget(List2, 12);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    bottom->addStretch();
    Command3D1 = CommandButton("Command3D1", QStringLiteral("Done"), central);
    Command3D2 = CommandButton("Command3D2", QStringLiteral("Clear All"), central);
    bottom->addWidget(Command3D1);
    bottom->addWidget(Command3D2);
    layout->addLayout(bottom);
    setCentralWidget(central);

    hlp = AddHelpCommand(this);

    connect(List1, &ListBox::Click, this, &SpecialWindow::List1_Click);
    connect(List1, &ListBox::DblClick, this, &SpecialWindow::List1_DblClick);
    connect(List2, &ListBox::DblClick, this, &SpecialWindow::List2_DblClick);
    connect(Command3D1, &QPushButton::clicked, this, &SpecialWindow::Command3D1_Click);
    connect(Command3D2, &QPushButton::clicked, this, &SpecialWindow::Command3D2_Click);
    connect(hlp, &QAction::triggered, this, &SpecialWindow::hlp_Click);

    AssignMnemonics(this);
    List1->setAccessibleName(QStringLiteral("Special loads"));
    List1->setAccessibleDescription(QStringLiteral(
        "The special loading conditions of the code; a click marks one for the report."));
    List2->setAccessibleName(QStringLiteral("Special load notes chosen"));
    List2->setAccessibleDescription(
        QStringLiteral("The notes of the conditions marked, as the report prints them; a double "
                       "click or Delete on a note takes it back."));
    Form_Load();
}

void SpecialWindow::Form_Load() {
    // The lists' minimum sizes are the sizes they are meant to have; the window may grow.
    resize(minimumSizeHint());
    CenterForm(this);
    List1->SetLines({SpecialListTexts.begin(), SpecialListTexts.end()});
    // Marks already in the state (an opened job) show at once.
    if (Marked(app_.state.SpecialLoadFlags))
        ShowSpecialResults();
    else
        List1->ShowChosen({});
}

void SpecialWindow::ShowSpecialResults() {
    const ReportLines r = corvane::ShowSpecialResults(app_.state, picks_);
    List2->SetLines(r.lines);
    std::vector<bool> chosen(static_cast<size_t>(List1->count()), false);
    for (size_t row = 1; row < chosen.size() && row < app_.state.SpecialLoadFlags.size(); ++row)
        chosen[row] = app_.state.SpecialLoadFlags[row] == -1;
    List1->ShowChosen(chosen);
    app_.dialogs.Messages(this, r.faults);
}

void SpecialWindow::Mark(int row, int16_t flag) {
    // The row is the item number; the blank first row marks slot 0, which never prints.
    auto& flags = app_.state.SpecialLoadFlags;
    if (row >= 0 && static_cast<std::size_t>(row) < flags.size())
        flags[static_cast<std::size_t>(row)] = flag;
    else
        app_.dialogs.Message(this, QString::fromLatin1(SubscriptText));
    ShowSpecialResults();
}

void SpecialWindow::List1_Click(int row) {
    Mark(row, -1);
}

// The click that began the double click has marked the item: a double click always leaves it
// unmarked.
void SpecialWindow::List1_DblClick(int row) {
    Mark(row, 0);
}

// A pick taken back where it shows.
void SpecialWindow::List2_DblClick(int row) {
    if (row >= 0 && static_cast<size_t>(row) < picks_.size() && picks_[row] > 0)
        Mark(picks_[row], 0);
}

void SpecialWindow::Command3D1_Click() {
    hide();
}

void SpecialWindow::Command3D2_Click() {
    app_.state.SpecialLoadFlags.fill(0);
    ShowSpecialResults();
    List2->clear();
    picks_.clear();
}

void SpecialWindow::hlp_Click() {
    app_.help.Open(this);
}

} // namespace corvane
