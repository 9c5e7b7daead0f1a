/*
 * Runs the wind load window, from the choice of inputs to the list of results. The buttons at the
 * left fill one shared selection list, and WindListMode decides what a click in it means. Picking
 * a structure type sets up the diagram, captions and boxes, in some cases only after a kind is
 * picked from the Sub Menu. OK DONE passes the boxes, the type and the sub-option to the core
 * calculation, which works on the shared calculation state. The results list is rebuilt from that
 * state after a change, so the window keeps no results of its own.
 */
#include "ui/wind/wind_window.h"

#include "core/state/calc_state.h"
#include "core/state/numbers.h"
#include "core/wind/wind_calc.h"
#include "core/wind/wind_lines.h"
#include "ui/platform/app_context.h"
#include "ui/platform/center_form.h"
#include "ui/platform/controls.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/help_viewer.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_store.h"
#include "ui/wind/wind_map_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The file names reach the user as well: ShowDiagram puts the base name, with underscores as
// spaces, into the picture's accessible description.
const QString DiagramWalls = QStringLiteral(":/wind/wall.svg");
const QString DiagramRoofNormal = QStringLiteral(":/wind/roof_normal.svg");
const QString DiagramRoofParallel = QStringLiteral(":/wind/roof_parallel.svg");
const QString DiagramMonoslope = QStringLiteral(":/wind/monoslope.svg");
const QString DiagramArchElevated = QStringLiteral(":/wind/arch_elevated.svg");
const QString DiagramArchGround = QStringLiteral(":/wind/arch_ground.svg");
const QString DiagramChimney = QStringLiteral(":/wind/chimney.svg");
const QString DiagramTower = QStringLiteral(":/wind/tower.svg");
const QString DiagramSolidSign = QStringLiteral(":/wind/solid_sign.svg");
const QString DiagramOpenSign = QStringLiteral(":/wind/open_sign.svg");

// Ordered as the boxes are: entry i belongs to the panel numbered i + 3 and the text box numbered
// i + 1, so "L(ft)" at index 2 is Panel3D5 with Text3.
const char* const DefaultCaptions[] = {"H1(ft)", "H2(ft)", "L(ft)", "B(ft)", "a(deg)"};
// The elevated arched roof's crown: the calculation takes H2 from the ground, as drawn.
const QString CrownCaption = QStringLiteral("H2(ft): crown above grade");

// Whatever a structure type shows of them, the boxes, the option buttons and the Sub Menu keep
// their places: the window neither grows nor moves its controls when a type is picked.
void KeepPlace(QWidget* w) {
    // A layout normally gives away the room of a hidden widget; with this policy the room stays
    // reserved while the widget is hidden.
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

// The exposure list's rows, each classification's letter before the core's description of it.
std::vector<std::string> ExposureRows() {
    // Text 1 comes before text 2 because the row number is stored as the exposure: after the blank
    // row that FillSelectionList adds, B is row 1 and C is row 2.
    return {std::string("Exposure level B : ") + WindExposureTexts[1],
            std::string("Exposure level C: ") + WindExposureTexts[2]};
}

// The hourglass while a handler runs, back to the default pointer however it ends.
struct Hourglass {
    // Qt stacks override cursors, so each one set needs its own restore. Pairing them in
    // constructor and destructor covers the early returns in List1_Click.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// The order matters: the build methods create the controls that ConnectControls, AssignKeys and
// DescribeForScreenReaders then use, and hlp must exist before its signal is connected. Form_Load
// comes last because it hides panels and fills the results list.
WindWindow::WindWindow(AppContext& app) : app_(app) {
    setObjectName(QStringLiteral("WIND"));
    setWindowTitle(QStringLiteral("WIND LOADS"));

    auto* central = new QWidget(this);
    QGridLayout* grid = LoadWindowGrid(central);
    grid->addLayout(BuildButtons(central), 0, 0);
    grid->addLayout(BuildSelectionList(central), 0, 1);
    grid->addWidget(BuildStructurePanel(central), 1, 0, 1, 2);
    grid->addLayout(BuildResults(central), 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Height beyond what the rows need goes to the selection row and the results row in the
    // proportion 3 to 4; the structure panel's row is given no stretch.
    grid->setRowStretch(0, 3);
    grid->setRowStretch(2, 4);
    setCentralWidget(central);

    hlp = AddHelpCommand(this);
    ConnectControls();
    AssignKeys();
    DescribeForScreenReaders();

    resize(1100, 760);
    Form_Load();
}

WindWindow::~WindWindow() {
    // The map dialog is created without being handed this window as a parent, so it is deleted
    // here. If the map was never opened the pointer is null, which delete accepts.
    delete windMap_.data();
}

// The choice buttons and Done at the left.
QLayout* WindWindow::BuildButtons(QWidget* parent) {
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    Command3D1 = CommandButton("Command3D1", QStringLiteral("Wind Speed"), parent);
    Command3D2 = CommandButton("Command3D2", QStringLiteral("Structure Importance"), parent);
    Command3D4 = CommandButton("Command3D4", QStringLiteral("Exposure Classification"), parent);
    Command3D3 = CommandButton("Command3D3", QStringLiteral("Structure Type"), parent);
    Command3D9 = CommandButton("Command3D9", QStringLiteral("Done"), parent);
    // The buttons stand in the order 1, 2, 4, 3, with exposure above structure type; the numbers
    // in the names do not give the position.
    for (QPushButton* b : {Command3D1, Command3D2, Command3D4, Command3D3}) {
        b->setMinimumHeight(30);
        buttons->addWidget(b);
    }
    buttons->addSpacing(8);
    buttons->addWidget(Command3D9);
    buttons->addStretch();
    return buttons;
}

// The prompt and the selection list across the top.
QLayout* WindWindow::BuildSelectionList(QWidget* parent) {
    auto* selection = new QVBoxLayout;
    Label1 = PromptLabel("Label1", parent);
    List1 = new ListBox(QStringLiteral("List1"), parent);
    SizeListForLines(List1, {ExposureRows()[0]}, 9);
    selection->addWidget(Label1);
    selection->addWidget(List1, 1);
    return selection;
}

// The framed area: diagram, the five captioned boxes, the sub-option, the two option buttons,
// OK DONE and the Sub Menu.
QWidget* WindWindow::BuildStructurePanel(QWidget* parent) {
    Panel3D1 = new Panel3D(QStringLiteral("Panel3D1"), parent);
    Panel3D1->CaptionLabel()->hide(); // a frame without a caption
    Panel3D1->setAccessibleName(QStringLiteral("Structure inputs"));
    auto* frame = new QHBoxLayout;
    frame->setSpacing(12);
    Picture1 = new MapView(Panel3D1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // A fixed size, so a change of diagram, or an empty picture, does not shift the boxes beside
    // it.
    Picture1->setFixedSize(190, 190);
    frame->addWidget(Picture1, 0, Qt::AlignTop);

    auto* entry = new QVBoxLayout;
    entry->addLayout(BuildBoxes(Panel3D1));
    entry->addLayout(BuildOptions(Panel3D1));
    entry->addStretch();
    frame->addLayout(entry, 1);
    frame->addWidget(BuildSubMenu(Panel3D1), 0, Qt::AlignTop);
    Panel3D1->Body()->addLayout(frame);
    return Panel3D1;
}

// The five captioned boxes, three to a row.
QLayout* WindWindow::BuildBoxes(QWidget* parent) {
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    boxes->setVerticalSpacing(4);
    // Addresses of the member pointers, through which the loop sets the members. With i = 0 it
    // makes Panel3D3 around Text1, with i = 4 Panel3D7 around Text5; the other methods rely on
    // this pairing when they hide or rename a panel.
    Panel3D** panels[] = {&Panel3D3, &Panel3D4, &Panel3D5, &Panel3D6, &Panel3D7};
    QLineEdit** texts[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    for (int i = 0; i < 5; ++i) {
        Panel3D* p = new Panel3D(QStringLiteral("Panel3D%1").arg(i + 3), parent);
        p->setCaption(QString::fromLatin1(DefaultCaptions[i]));
        // The least width is measured from the long crown caption, not the short default, so that
        // the box has room for it when List3_Click puts it in place of "H2(ft)".
        p->setMinimumWidth(p->fontMetrics().horizontalAdvance(CrownCaption) + 28);
        auto* t = new QLineEdit(p);
        t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        p->Body()->addWidget(t);
        p->NameBox(t); // the caption names the box, whatever the structure makes it
        *panels[i] = p;
        *texts[i] = t;
        KeepPlace(p);
        // Three to a row: i = 2 lands in row 0, column 2, and i = 4 in row 1, column 1.
        boxes->addWidget(p, i / 3, i % 3);
    }
    // Column 3 holds no box; it takes up the spare width so that the boxes stay together at the
    // left.
    boxes->setColumnStretch(3, 1);
    return boxes;
}

// The sub-option in force, the two option buttons and OK DONE.
QLayout* WindWindow::BuildOptions(QWidget* parent) {
    Panel3D8 = new Panel3D(QStringLiteral("Panel3D8"), parent);
    Panel3D8->setFrameShadow(QFrame::Sunken);
    Panel3D8->setMinimumWidth(220);
    auto* options = new QHBoxLayout;
    options->addWidget(Panel3D8);
    Command3D7 = CommandButton("Command3D7", QStringLiteral("View Winward"), parent);
    Command3D6 = CommandButton("Command3D6", QStringLiteral("View Side"), parent);
    // The two option buttons show which of their choices is in force.
    auto* group = new QButtonGroup(this);
    // A button group is exclusive by default, so checking one of the two unchecks the other. The
    // captions are left to the structure type, and so is the meaning of a click.
    for (QPushButton* b : {Command3D7, Command3D6}) {
        b->setCheckable(true);
        b->setMinimumWidth(150);
        group->addButton(b);
        KeepPlace(b);
        options->addWidget(b);
    }
    KeepPlace(Panel3D8);
    options->addStretch();
    Command3D8 = CommandButton("Command3D8", QStringLiteral("OK DONE"), parent);
    Command3D8->setMinimumHeight(36);
    options->addWidget(Command3D8);
    return options;
}

// The Sub Menu is filled by SetUpStructure for the types that have kinds, and List3_Click hides it
// again once a row is clicked.
QWidget* WindWindow::BuildSubMenu(QWidget* parent) {
    Panel3D2 = new Panel3D(QStringLiteral("Panel3D2"), parent);
    Panel3D2->setCaption(QStringLiteral("Sub Menu"));
    List3 = new ListBox(QStringLiteral("List3"), Panel3D2);
    SizeListForLines(List3, {"Hexagonal or Octagonal base"}, 4);
    Panel3D2->Body()->addWidget(List3);
    KeepPlace(Panel3D2);
    return Panel3D2;
}

// The results, Clear All and the note at the bottom.
QLayout* WindWindow::BuildResults(QWidget* parent) {
    auto* results = new QGridLayout;
    List2 = new ListBox(QStringLiteral("List2"), parent);
    SizeListForLines(List2, {"Des. Pres., Wind normal to ridge, Wind side = -9999.99 psf"}, 9);
    Command3D10 = CommandButton("Command3D10", QStringLiteral("Clear All"), parent);
    // Broken by hand, not wrapped: a wrapped label's height follows its width, which the
    // window's least size does not allow for.
    Label2 = new QLabel(QStringLiteral("Note, to clear one structure type,\ndouble click it in "
                                       "the Structure Type list\n(or press Delete on it)."),
                        parent);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* clear = new QVBoxLayout;
    clear->addWidget(Command3D10);
    clear->addWidget(Label2);
    clear->addStretch();
    results->addWidget(List2, 0, 0);
    results->addLayout(clear, 0, 1);
    results->setColumnStretch(0, 3);
    results->setColumnStretch(1, 1);
    return results;
}

// The option buttons are connected through clicked, which setChecked does not send. Code can
// therefore show a choice as checked without running its handler, and must set the matching value
// or call the handler itself.
void WindWindow::ConnectControls() {
    connect(Command3D1, &QPushButton::clicked, this, &WindWindow::Command3D1_Click);
    connect(Command3D2, &QPushButton::clicked, this, &WindWindow::Command3D2_Click);
    connect(Command3D3, &QPushButton::clicked, this, &WindWindow::Command3D3_Click);
    connect(Command3D4, &QPushButton::clicked, this, &WindWindow::Command3D4_Click);
    connect(List1, &ListBox::Click, this, &WindWindow::List1_Click);
    connect(List1, &ListBox::DblClick, this, &WindWindow::List1_DblClick);
    connect(List3, &ListBox::Click, this, &WindWindow::List3_Click);
    connect(Command3D7, &QPushButton::clicked, this, &WindWindow::Command3D7_Click);
    connect(Command3D6, &QPushButton::clicked, this, &WindWindow::Command3D6_Click);
    connect(Command3D8, &QPushButton::clicked, this, &WindWindow::Command3D8_Click);
    connect(Command3D9, &QPushButton::clicked, this, &WindWindow::Command3D9_Click);
    connect(Command3D10, &QPushButton::clicked, this, &WindWindow::Command3D10_Click);
    connect(hlp, &QAction::triggered, this, &WindWindow::hlp_Click);
}

// Enter in any of the five boxes presses OK DONE. The mnemonics given here suit the first captions
// only, so SetUpStructure and List3_Click assign them again after changing captions.
void WindWindow::AssignKeys() {
    EnterPresses({Text1, Text2, Text3, Text4, Text5}, Command3D8);
    AssignMnemonics(this);
}

void WindWindow::DescribeForScreenReaders() {
    List1->setAccessibleName(QStringLiteral("Selection list"));
    List1->setAccessibleDescription(QStringLiteral(
        "The table picked with the buttons at the left; a click takes a row over, a double "
        "click on a structure type clears its results."));
    List2->setAccessibleName(QStringLiteral("Wind results"));
    List2->setAccessibleDescription(
        QStringLiteral("The wind speed, importance, exposure and the pressures of every "
                       "structure type calculated."));
    // Taken from the panel's caption, so the list is read out under the name that is seen; the
    // caption must be set before this runs.
    List3->setAccessibleName(Panel3D2->caption());
    List3->setAccessibleDescription(QStringLiteral("The kinds of the structure type picked."));
    Picture1->setAccessibleName(QStringLiteral("Structure diagram"));
    // The same words as in ClearDiagram, which returns the picture to this state; ShowDiagram
    // replaces them while a diagram is shown.
    Picture1->setAccessibleDescription(QStringLiteral("Empty until a structure type is picked."));
}

void WindWindow::Form_Load() {
    CenterForm(this);
    HideWindInputPanels();
    Panel3D2->hide();  // an empty Sub Menu until a type that has one is picked
    ShowWindResults(); // what the state holds, as after an Open
    ShowKind();
}

WindMapDialog* WindWindow::WindMap() const {
    return windMap_;
}

// Gathers what the window holds outside the calculation state: the raw box texts, even those not
// yet calculated, the list in view, the type and its sub-option. The tower's member kind and the
// wall's plan direction are not among them, because they live in the state.
KeepsValues::Values WindWindow::KeptValues() const {
    Values v;
    const QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5};
    for (int i = 0; i < 5; ++i)
        v["Text" + std::to_string(i + 1)] = boxes[i]->text().toStdString();
    // Saved as the number of the enum value, which RestoreKeptValues casts back; reordering
    // WindList would change the meaning of values already kept.
    v["ListMode"] = std::to_string(static_cast<int>(WindListMode));
    v["StructureType"] = std::to_string(WindStructureType);
    v["SubOption"] = std::to_string(WindSubOption);
    return v;
}

// Rebuilds the window by replaying the user's steps through the same handlers: first the selection
// list, then the structure type, then its sub-option. The box texts go in last, because setting up
// a type fills the boxes from the state and would overwrite them.
void WindWindow::RestoreKeptValues(const Values& values) {
    const auto list = static_cast<WindList>(Number(values, "ListMode", 0, 4, 0));
    switch (list) {
    case WindList::Importance:
        Command3D2_Click();
        break;
    case WindList::StructureType:
        Command3D3_Click();
        break;
    case WindList::Exposure:
        Command3D4_Click();
        break;
    // Reached for the speed mode as well: the list is left empty, and Command3D1_Click is not
    // called because it would also open the map.
    default:
        WindListMode = list;
        Label1->clear();
        List1->clear();
        break;
    }
    // The structure type set up as picking it does, then its sub-option as picked.
    HideWindInputPanels();
    Panel3D2->hide();
    List3->SetLines({""});
    WindStructureType = static_cast<int16_t>(Number(values, "StructureType", 0, 8, 0));
    const int16_t sub = static_cast<int16_t>(Number(values, "SubOption", 0, 3, 0));
    // Read before List3_Click runs, since that sets the state's member kind to 1. A tower with
    // round members goes from 2 to 1 there and is put back to 2 below, with Command3D6 checked to
    // match.
    const int16_t members = app_.state.TowerMemberKind; // the Sub Menu sets flat members
    SetUpStructure(WindStructureType);
    switch (WindStructureType) {
    case ArchedRoofStructure:
    case ChimneyStructure:
    case TowerStructure:
        // The upper limit is the number of kinds the type offers: 3 is replayed for a chimney but
        // passed over for a tower or an arched roof. With 0, no kind was picked, and the Sub Menu
        // that SetUpStructure has shown stays open.
        if (sub >= 1 && sub <= (WindStructureType == ChimneyStructure ? 3 : 2)) List3_Click(sub);
        if (WindStructureType == TowerStructure) {
            app_.state.TowerMemberKind = members;
            (members == 2 ? Command3D6 : Command3D7)->setChecked(true);
        }
        break;
    case OpenSignStructure:
        // Sub-option 1, round members, is already in place from SetUpOpenSign, so only flat
        // members need replaying. The handler is called by name because setChecked sends no
        // clicked signal.
        if (sub == 2) {
            Command3D6->setChecked(true);
            Command3D6_Click();
        }
        break;
    default:
        break;
    }
    QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5};
    for (int i = 0; i < 5; ++i) {
        // A box whose key is absent from the kept values keeps the text it has now, which is
        // passed as the fallback.
        const std::string key = "Text" + std::to_string(i + 1);
        boxes[i]->setText(
            QString::fromStdString(Value(values, key.c_str(), boxes[i]->text().toStdString())));
    }
    // Needed again for a tower: List3_Click wrote the caption while the member kind was 1, before
    // the kept kind was put back.
    ShowKind();
}

// Hides the five boxes and the two option buttons but leaves the text in the boxes, which
// Command3D8_Click still reads.
void WindWindow::HideWindInputPanels() {
    for (QWidget* w : {static_cast<QWidget*>(Command3D7), static_cast<QWidget*>(Command3D6),
                       static_cast<QWidget*>(Panel3D3), static_cast<QWidget*>(Panel3D4),
                       static_cast<QWidget*>(Panel3D5), static_cast<QWidget*>(Panel3D6),
                       static_cast<QWidget*>(Panel3D7)})
        w->hide();
    Panel3D3->setCaption(QStringLiteral("H1(ft)"));
}

// The common starting point for a structure type: all five boxes and both option buttons visible,
// with default captions and no tooltips. It must run before a type hides or renames anything, or
// it would undo that; it does not touch the text in the boxes.
void WindWindow::ResetWindInputPanels() {
    Command3D7->show();
    Command3D6->show();
    Command3D7->setToolTip(QString());
    Command3D6->setToolTip(QString());
    Panel3D* panels[] = {Panel3D3, Panel3D4, Panel3D5, Panel3D6, Panel3D7};
    for (int i = 0; i < 5; ++i) {
        panels[i]->show();
        panels[i]->setCaption(QString::fromLatin1(DefaultCaptions[i]));
    }
    // Cleared so that the last type's sub-option does not linger; ShowKind writes the new one, and
    // hides the panel if there is none.
    Panel3D8->setCaption(QString());
}

// The description ends with words made from the file name: ":/wind/roof_normal.svg" gives the base
// name "roof_normal", read out as "roof normal".
void WindWindow::ShowDiagram(const QString& path) {
    Picture1->SetPicture(app_.Pictures(), path);
    Picture1->setAccessibleDescription(
        QStringLiteral("The diagram of the structure type picked, with the dimensions the "
                       "boxes ask for: ") +
        QFileInfo(path).baseName().replace(QLatin1Char('_'), QLatin1Char(' ')) +
        QStringLiteral("."));
}

// The description is reset along with the picture, or a screen reader would go on announcing the
// diagram that was removed.
void WindWindow::ClearDiagram() {
    Picture1->ClearPicture();
    Picture1->setAccessibleDescription(QStringLiteral("Empty until a structure type is picked."));
}

// Puts the inputs stored for a type back into the boxes by position. An empty slot leaves its box
// as it stands, so text already there is not blanked.
void WindWindow::FillBoxes(int16_t type) {
    const auto stored = StoredWindInputs(app_.state, type);
    QLineEdit* texts[] = {Text1, Text2, Text3, Text4, Text5};
    for (int i = 0; i < 5; ++i)
        if (stored[i]) texts[i]->setText(QString::fromStdString(PlainNumber(*stored[i])));
}

void WindWindow::ShowWindResults(const std::vector<std::string>& cleared) {
    // The namespace is spelled out because the plain name would find this member function instead
    // of the core function that makes the lines.
    ReportLines r = corvane::ShowWindResults(app_.state);
    const std::vector<std::string> notes = WindTableNotes(app_.state);
    r.lines.insert(r.lines.end(), notes.begin(), notes.end());
    // The lines about cleared results go last, below the results and the table notes. They come
    // from the caller and are not read from the state, so the next refresh without them drops
    // them.
    r.lines.insert(r.lines.end(), cleared.begin(), cleared.end());
    List2->SetLines(r.lines);
    // The faults are shown after the list has been filled, so the user sees them over the current
    // results.
    app_.dialogs.Messages(this, r.faults);
}

// The common path after a change of speed, importance or exposure. WindInputsChanged is an
// argument and so finishes before ShowWindResults starts, which means the list is built from the
// state as that call leaves it.
void WindWindow::InputChanged() {
    ShowWindResults(WindInputsChanged(app_.state));
}

// Shows a new table in the shared list. The mode must change together with the rows, because
// List1_Click and List1_DblClick see just a row number and use the mode to tell which table it
// belongs to.
void WindWindow::FillSelectionList(WindList list, const QString& heading,
                                   const std::vector<std::string>& rows) {
    WindListMode = list;
    Label1->setText(heading);
    // A blank line takes row 0, so the first real entry is row 1 and row numbers match the tables
    // in the state, which are also used from index 1.
    std::vector<std::string> lines{""};
    lines.insert(lines.end(), rows.begin(), rows.end());
    // Importance and exposure are chosen with the arrow keys as in a drop-down list; a
    // structure type sets the window up only when it is picked.
    List1->SetArrowKeys(list == WindList::StructureType ? ListBox::ArrowKeys::Move
                                                        : ListBox::ArrowKeys::Choose);
    List1->SetLines(lines);
    List1->setFocus(); // the keys work in it at once
}

void WindWindow::Command3D1_Click() {
    // The speed is picked on the map: the selection list has nothing to offer meanwhile, and a
    // click in it must not act on the table it showed before.
    WindListMode = WindList::Speed;
    Label1->clear();
    List1->clear();
    if (!windMap_) {
        windMap_ = new WindMapDialog(app_);
        // Connected only where the dialog is made. Connecting on each click would run InputChanged
        // several times for one accepted speed when the same dialog is brought forward again.
        connect(windMap_, &WindMapDialog::Accepted, this, &WindWindow::InputChanged);
    }
    windMap_->BringForward();
}

// Entry 0 of the table is skipped because FillSelectionList adds its own blank row, so row n
// stands for entry n. The table must hold at least that entry 0, or begin() + 1 would pass its
// end.
void WindWindow::Command3D2_Click() {
    const auto& texts = app_.state.WindImportanceTexts;
    FillSelectionList(WindList::Importance,
                      QStringLiteral("Structure Importance Classification (click to select)"),
                      {texts.begin() + 1, texts.end()});
}

// Row n is entry n of the table, as for importance; List1_DblClick relies on it when it looks up
// the name by row.
void WindWindow::Command3D3_Click() {
    const auto& types = app_.state.WindStructureTypes;
    FillSelectionList(
        WindList::StructureType,
        QStringLiteral("Structure Type (click to select), (dbl click to clear results data)"),
        {types.begin() + 1, types.end()});
}

void WindWindow::Command3D4_Click() {
    FillSelectionList(WindList::Exposure,
                      QStringLiteral("Exposure Classification (click to select)"), ExposureRows());
}

// Acts on a row according to the table in view. Importance and exposure change an input and
// refresh the results, while a structure type only sets up the panel and calculates nothing until
// OK DONE.
void WindWindow::List1_Click(int row) {
    const Hourglass busy;
    CalcState& s = app_.state;
    switch (WindListMode) {
    case WindList::Importance:
        Panel3D2->hide();
        // When the core does not take the row, the method ends here and the results stay as they
        // are.
        if (!SelectWindImportance(s, row)) return;
        InputChanged();
        break;
    case WindList::Exposure:
        // Row 0, the blank line, passes this check too and stores 0 as the exposure.
        if (row < 0 || row > 2) return;
        s.WindExposure = static_cast<int16_t>(row); // 1 = B, 2 = C
        InputChanged();
        Panel3D2->hide();
        break;
    case WindList::StructureType:
        Panel3D2->hide();
        // Removes the kinds of the type picked before; SetUpStructure fills the list again for a
        // type that has a Sub Menu.
        List3->SetLines({""});
        if (row < 0 || row > WindStructureCount) return;
        // Set before SetUpStructure, whose call to ShowKind reads the member and not the argument.
        // Row 0 is let through and ends in the default case there, which clears the diagram.
        WindStructureType = static_cast<int16_t>(row);
        SetUpStructure(WindStructureType);
        break;
    default:
        break;
    }
}

// A wall uses the first four boxes, so the angle box is hidden after the reset has shown it. The
// option buttons here choose a direction held in the state, and the checked one follows that
// value: Command3D6 for 1, otherwise Command3D7.
void WindWindow::SetUpWall() {
    ShowDiagram(DiagramWalls);
    ResetWindInputPanels();
    Panel3D7->hide();
    Panel3D2->hide();
    // Where L lies in the seismic plan, for the wind on the building storey by storey.
    Command3D7->setText(QStringLiteral("L along width"));
    Command3D6->setText(QStringLiteral("L along depth"));
    (app_.state.WindPlanAlong == 1 ? Command3D6 : Command3D7)->setChecked(true);
    // These come after ResetWindInputPanels, which empties both tooltips; that also keeps them
    // from staying on the buttons when another type is set up.
    Command3D7->setToolTip(QStringLiteral("The wall's L lies along the seismic width direction "
                                          "(D1): for the wind on the building, storey by "
                                          "storey, on the calculation sheet."));
    Command3D6->setToolTip(QStringLiteral("The wall's L lies along the seismic depth direction "
                                          "(D2): for the wind on the building, storey by "
                                          "storey, on the calculation sheet."));
}

// Three boxes change meaning here: Text3 takes the gross area, Text4 the solid area and Text5 the
// diameter of the round members. The last is hidden by Command3D6_Click when flat members are
// chosen.
void WindWindow::SetUpOpenSign() {
    ShowDiagram(DiagramOpenSign);
    ResetWindInputPanels();
    Panel3D5->setCaption(QStringLiteral("Gross Area(sf)"));
    Panel3D6->setCaption(QStringLiteral("Solid Area(sf)"));
    Panel3D7->setCaption(QStringLiteral("Dia. of round mem.(ft)"));
    Command3D7->setText(QStringLiteral("ROUND MEMBERS"));
    Command3D6->setText(QStringLiteral("FLAT MEMBERS"));
    Panel3D2->hide();
    // What the window shows is what is calculated: round members until FLAT MEMBERS.
    WindSubOption = 1;
    // This sends no clicked signal, so Command3D7_Click does not run; that is why the sub-option
    // is set directly above.
    Command3D7->setChecked(true);
    Command3D7->setFocus();
}

// Prepares the panel for a type in one of two ways. Walls, roofs and signs get their boxes at
// once. Arched roofs, chimneys and towers have their sub-option set to 0 and the Sub Menu opened,
// and List3_Click arranges their boxes once a kind is known.
void WindWindow::SetUpStructure(int16_t type) {
    auto hide = [](std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets)
            w->hide();
    };
    switch (type) {
    case WallStructure:
        SetUpWall();
        break;
    case RoofStructure:
        ShowDiagram(DiagramRoofNormal);
        ResetWindInputPanels();
        Command3D7->setText(QStringLiteral("Wind Nornal"));
        Command3D6->setText(QStringLiteral("Wind Parallel"));
        Command3D7->setChecked(true);
        // Hides the second box after the reset has shown it, leaving height, L, B and the angle.
        // The diagram shown and the checked button agree on wind normal to the ridge.
        hide({Panel3D2, Panel3D4});
        Panel3D3->setCaption(QStringLiteral("H(ft)"));
        break;
    case ArchedRoofStructure:
        // The kind of arched roof is picked from the Sub Menu, before it can be calculated; its
        // diagram with it.
        ClearDiagram();
        // 0 stands for no kind picked yet; ShowKind finds no caption for it and hides its panel.
        WindSubOption = 0;
        Panel3D2->show();
        List3->SetLines({"", "Roof Elevated", "Roof Directly on Ground"});
        break;
    case MonoslopeStructure:
        ShowDiagram(DiagramMonoslope);
        ResetWindInputPanels();
        hide({Panel3D2, Command3D7, Command3D6, Panel3D4});
        Panel3D3->setCaption(QStringLiteral("H(ft)"));
        break;
    case ChimneyStructure:
        ShowDiagram(DiagramChimney);
        WindSubOption = 0;
        Panel3D2->show();
        // The row becomes the sub-option in List3_Click, so the order carries meaning: 1 square, 2
        // hexagonal or octagonal, 3 round. The blank first line keeps the count from 1, and the
        // captions in ShowKind follow the same order.
        List3->SetLines({"", "Square base", "Hexagonal or Octagonal base", "Round base"});
        break;
    case TowerStructure:
        ClearDiagram();
        WindSubOption = 0;
        Panel3D2->show();
        List3->SetLines({"", "Square Base", "Triangular Base"});
        break;
    case SolidSignStructure:
        ShowDiagram(DiagramSolidSign);
        ResetWindInputPanels();
        Panel3D5->setCaption(QStringLiteral("W(ft)"));
        hide({Panel3D6, Panel3D7, Panel3D2, Command3D7, Command3D6});
        break;
    case OpenSignStructure:
        SetUpOpenSign();
        break;
    default: // no type: no diagram either (a job undone to before any type was picked)
        // This case returns early, because without a type there are no stored inputs to put in the
        // boxes and no new button captions.
        ClearDiagram();
        ShowKind();
        return;
    }
    ShowKind();
    // Runs for the Sub Menu types too, before their kind is picked; List3_Click changes just
    // captions and visibility, so the values filled in here are still there when the boxes appear.
    FillBoxes(type);
    AssignMnemonics(this); // the option buttons' new captions
}

void WindWindow::List1_DblClick(int row) {
    // Only a structure type's own row clears it: a double click on an importance or exposure row
    // is no clear of whatever type was picked before.
    if (WindListMode != WindList::StructureType || row < 1 || row > WindStructureCount) return;
    // The name can be looked up by row because the check above has limited it to 1 up to
    // WindStructureCount.
    const QString type = QString::fromStdString(app_.state.WindStructureTypes[row]);
    if (!app_.dialogs.Question(
            this,
            QStringLiteral("Are you sure you want to clear the results data for %1?").arg(type),
            QStringLiteral("????")))
        return;
    // Clears the type of the row clicked, which need not be the type set up in the panel; the
    // boxes are left alone.
    ClearWindTypeResults(app_.state, static_cast<int16_t>(row));
    ShowWindResults();
}

// Takes the kind picked for the type set up before and arranges the boxes for it. Each case starts
// from ResetWindInputPanels and then hides what the kind does not need; the Sub Menu closes
// afterwards, and the new captions get mnemonics.
void WindWindow::List3_Click(int row) {
    switch (WindStructureType) {
    case ArchedRoofStructure:
        ResetWindInputPanels();
        for (QWidget* w : {static_cast<QWidget*>(Command3D7), static_cast<QWidget*>(Command3D6),
                           static_cast<QWidget*>(Panel3D7), static_cast<QWidget*>(Panel3D6)})
            w->hide();
        // An elevated roof keeps three boxes: H1, the crown height and L. A roof on the ground
        // keeps two, as H2 is hidden and the first box becomes plain H.
        if (row == 1) {
            ShowDiagram(DiagramArchElevated);
            Panel3D4->setCaption(CrownCaption);
            WindSubOption = 1;
        } else if (row == 2) {
            ShowDiagram(DiagramArchGround);
            Panel3D4->hide();
            Panel3D3->setCaption(QStringLiteral("H(ft)"));
            WindSubOption = 2;
        }
        break;
    case ChimneyStructure: {
        ResetWindInputPanels();
        // One H serves both q and H/D: the height of the top above grade, on a roof or not.
        Panel3D3->setCaption(QStringLiteral("H(ft): top above grade"));
        // Leaves the first and third boxes, so H is read from Text1 and D from Text3. The diagram
        // was already set by SetUpStructure and is the same for the three bases.
        Panel3D4->hide();
        Panel3D5->setCaption(QStringLiteral("D(ft)"));
        for (QWidget* w : {static_cast<QWidget*>(Panel3D6), static_cast<QWidget*>(Panel3D7),
                           static_cast<QWidget*>(Command3D7), static_cast<QWidget*>(Command3D6)})
            w->hide();
        if (row >= 1 && row <= 3) WindSubOption = static_cast<int16_t>(row);
        break;
    }
    case TowerStructure:
        ShowDiagram(DiagramTower);
        ResetWindInputPanels();
        Panel3D3->setCaption(QStringLiteral("H(ft)"));
        Panel3D4->setCaption(QStringLiteral("Gross Area(sf)"));
        Panel3D5->setCaption(QStringLiteral("Solid Area(sf)"));
        Panel3D6->hide();
        Panel3D7->hide();
        // The two buttons are the other way round from the open sign: here Command3D7 means flat
        // and Command3D6 round, while there Command3D7 means round. Both click handlers depend on
        // this.
        Command3D6->setText(QStringLiteral("Round Members"));
        Command3D7->setText(QStringLiteral("Flat Members"));
        // Each pick of a base starts again at flat members, with the button checked to match.
        // RestoreKeptValues saves the earlier value around its call for this reason.
        app_.state.TowerMemberKind = 1;
        Command3D7->setChecked(true);
        if (row == 1 || row == 2) WindSubOption = static_cast<int16_t>(row);
        break;
    default:
        break;
    }
    Panel3D2->hide();
    ShowKind();
    AssignMnemonics(this);
}

// Derives the caption afresh from the type, the sub-option and, for towers, the member kind in the
// state. A tower with sub-option 1 and member kind 2 reads "SQUARE BASE, ROUND MEMBERS". It has to
// be called after any of the three changes.
void WindWindow::ShowKind() {
    QString kind;
    switch (WindStructureType) {
    case ArchedRoofStructure:
        if (WindSubOption == 1) kind = QStringLiteral("ROOF ELEVATED");
        if (WindSubOption == 2) kind = QStringLiteral("ROOF DIRECTLY ON GROUND");
        break;
    case ChimneyStructure: {
        const char* const bases[] = {"", "SQUARE BASE", "HEX. OR OCT. BASE", "ROUND BASE"};
        // Keeps the index inside the four captions and leaves the text empty for 0, when no base
        // has been picked.
        if (WindSubOption >= 1 && WindSubOption <= 3)
            kind = QString::fromLatin1(bases[WindSubOption]);
        break;
    }
    case TowerStructure:
        if (WindSubOption == 1 || WindSubOption == 2)
            kind = QString::fromLatin1(WindSubOption == 1 ? "SQUARE BASE" : "TRIANGLE BASE") +
                   QString::fromLatin1(app_.state.TowerMemberKind == 2 ? ", ROUND MEMBERS"
                                                                       : ", FLAT MEMBERS");
        break;
    case OpenSignStructure:
        if (WindSubOption == 1) kind = QStringLiteral("ROUND MEMBERS");
        if (WindSubOption == 2) kind = QStringLiteral("FLAT MEMBERS");
        break;
    default:
        break;
    }
    Panel3D8->setCaption(kind);
    Panel3D8->setVisible(!kind.isEmpty()); // no empty frame for walls and roofs
}

// What the left option button means depends on the type: a wall or a tower changes the state, an
// open sign changes the sub-option, and a roof changes the diagram alone. None of them
// recalculates; the choice counts at the next OK DONE.
void WindWindow::Command3D7_Click() {
    switch (WindStructureType) {
    case WallStructure:
        app_.state.WindPlanAlong = 0; // L along the seismic width direction
        break;
    case RoofStructure:
        ShowDiagram(DiagramRoofNormal); // both directions are always calculated
        break;
    case TowerStructure:
        app_.state.TowerMemberKind = 1; // flat members
        break;
    case OpenSignStructure:
        Panel3D7->show(); // the diameter of the round members
        WindSubOption = 1;
        break;
    default:
        break;
    }
    ShowKind();
}

// The counterpart of Command3D7_Click, with the same cases in the other sense; a type handled in
// one needs its opposite in the other, since the two buttons form one choice.
void WindWindow::Command3D6_Click() {
    switch (WindStructureType) {
    case WallStructure:
        app_.state.WindPlanAlong = 1; // L along the seismic depth direction
        break;
    case RoofStructure:
        ShowDiagram(DiagramRoofParallel);
        break;
    case TowerStructure:
        app_.state.TowerMemberKind = 2; // round members
        break;
    case OpenSignStructure:
        // The diameter does not apply to flat members, so its box is hidden. The text stays in it
        // and is there again when round members are chosen.
        Panel3D7->hide();
        WindSubOption = 2; // flat members
        break;
    default:
        break;
    }
    ShowKind();
}

// Sends the five texts by position, hidden boxes included, so the core must tell from the type and
// sub-option which of them count. The texts go unconverted, and reading them as numbers is left to
// the calculation.
void WindWindow::Command3D8_Click() {
    WindInputs in;
    QLineEdit* texts[] = {Text1, Text2, Text3, Text4, Text5};
    for (int i = 0; i < 5; ++i)
        in.boxes[i] = texts[i]->text().toStdString();
    in.structureType = WindStructureType;
    in.subOption = WindSubOption;
    const Outcome o = CalculateWindPressures(app_.state, in);
    // A stopped calculation leaves the list as it was, but its messages are still shown; otherwise
    // the list is refreshed before the messages appear.
    if (!o.stopped) ShowWindResults();
    app_.dialogs.Messages(this, o.messages);
}

void WindWindow::Command3D9_Click() {
    // Hiding does not destroy the window, so the boxes and the chosen type are still in place if
    // it is shown again.
    hide();
}

void WindWindow::Command3D10_Click() {
    // Without a yes nothing is touched. The clearing works on the state, and the list is then
    // rebuilt from it; the texts in the boxes stay as typed.
    if (!app_.dialogs.Question(this,
                               QStringLiteral("Are you sure you want to clear the results data? "),
                               QStringLiteral("????")))
        return;
    ClearAllWindResults(app_.state);
    ShowWindResults();
}

void WindWindow::hlp_Click() {
    app_.help.Open(this);
}

} // namespace corvane
