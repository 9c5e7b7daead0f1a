/*
 * Runs the window that gathers the earthquake load inputs, keeps them in the application's
 * CalcState and shows the base shears and floor loads that follow. Buttons fill the one selection
 * list or open a floating panel; the handlers hand the picked row or the typed text to the core
 * functions, which check it and report back what to show. Changed inputs go through InputChanged,
 * which redraws the summary and, once loads have been asked for, the results. The state holds the
 * accepted values, while the boxes may hold text that was never entered.
 */
#include "ui/seismic/seismic_window.h"

#include "core/seismic/seismic_calc.h"
#include "core/seismic/seismic_lines.h"
#include "core/seismic/seismic_tables.h"
#include "core/state/calc_state.h"
#include "ui/platform/app_context.h"
#include "ui/platform/center_form.h"
#include "ui/platform/controls.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/help_viewer.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/list_box.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_box.h"
#include "ui/seismic/seismic_diagrams.h"
#include "ui/seismic/zone_map_dialog.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The fixed width keeps the layouts from stretching a box when its panel is wider than it needs.
QLineEdit* TextBox(const char* name, QWidget* parent, int width = 110) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setFixedWidth(width);
    return t;
}

// Word wrap lets a long note break into lines; without it the whole sentence on one line would set
// the width of the panel.
QLabel* Note(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// Nothing is parsed here: the core functions get the text as typed, in UTF-8, and decide whether
// it is a number they accept.
std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

} // namespace

SeismicWindow::SeismicWindow(AppContext& app) : app_(app) {
    setObjectName(QStringLiteral("seismic"));
    setWindowTitle(QStringLiteral("Seismic (EarthQuake) Loads"));

    auto* central = new QWidget(this);
    QGridLayout* grid = LoadWindowGrid(central);
    grid->addLayout(BuildButtons(central), 0, 0);
    grid->addLayout(BuildSelection(central), 0, 1);
    BuildResults(central, grid);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 6);
    grid->setRowStretch(0, 5);
    grid->setRowStretch(1, 6);
    setCentralWidget(central);

    // The two entry panels float over the middle of the window when they are needed.
    BuildFloorPanel(central);
    BuildPeriodPanel(central);

    hlp = AddHelpCommand(this);
    // This must follow the Build functions and AddHelpCommand, since it connects through the
    // pointers they set. The same holds for the key bindings and the screen reader names below.
    ConnectControls();
    // The keyboard: Enter in a panel's boxes presses its OK or Enter, Escape its Cancel.
    EnterPresses({Text1, Text2, Text3}, Command3D9);
    EscapePresses(Panel3D2, Command3D15);
    EnterPresses({Text4}, Command3D14);
    EnterPresses({Text5, Text6}, Command3D12);
    EscapePresses(Panel3D3, Command3D11);
    AssignMnemonics(this);
    NameForScreenReaders();

    // The size is set before Form_Load, which centres the window.
    resize(940, 640);
    Form_Load();
}

// The column of input buttons, and the two computing buttons under it.
QVBoxLayout* SeismicWindow::BuildButtons(QWidget* central) {
    // The layout is returned without a parent. The constructor's addLayout takes it over, while
    // the buttons belong to the central widget.
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    Command3D1 = CommandButton("Command3D1", QStringLiteral("Zone"), central);
    Command3D2 = CommandButton("Command3D2", QStringLiteral("Use Group"), central);
    Command3D3 = CommandButton("Command3D3", QStringLiteral("Importance Factor"), central);
    Command3D4 = CommandButton("Command3D4", QStringLiteral("Horiz. Force Factor K"), central);
    Command3D5 = CommandButton("Command3D5", QStringLiteral("Natural Period T"), central);
    Command3D7 = CommandButton("Command3D7", QStringLiteral("Soil Factor"), central);
    Command3D6 = CommandButton("Command3D6", QStringLiteral("Weight of Each Level"), central);
    for (QPushButton* b :
         {Command3D1, Command3D2, Command3D3, Command3D4, Command3D5, Command3D7, Command3D6}) {
        // The order in the braces is the order on the screen, so the soil factor button stands
        // above the weights button although its number is higher.
        b->setMinimumHeight(30);
        buttons->addWidget(b);
    }
    auto* compute = new QHBoxLayout;
    Command3D10 =
        CommandButton("Command3D10", QStringLiteral("Calc. Final Lateral Loads"), central);
    Command3D8 = CommandButton("Command3D8", QStringLiteral("OK, Done"), central);
    Command3D10->setMinimumHeight(34);
    Command3D8->setMinimumHeight(34);
    compute->addWidget(Command3D10, 3);
    compute->addWidget(Command3D8, 2);
    buttons->addSpacing(6);
    buttons->addLayout(compute);
    // The stretch takes the spare height, so the buttons stay together at the top when the window
    // grows.
    buttons->addStretch();
    return buttons;
}

// The prompt and the selection list at the top right.
QVBoxLayout* SeismicWindow::BuildSelection(QWidget* central) {
    auto* selection = new QVBoxLayout;
    Label1 = PromptLabel("Label1", central);
    List1 = new ListBox(QStringLiteral("List1"), central);
    // Room for the widest row of every table the list shows.
    std::vector<std::string> rows;
    for (SeismicList list :
         {SeismicList::UseGroupList, SeismicList::ImportanceList, SeismicList::ForceFactorList,
          SeismicList::PeriodBuildingList, SeismicList::SoilFactorList})
        for (const auto& row : SeismicSelectionLines(app_.state, list))
            rows.push_back(row);
    SizeListForLines(List1, rows, 9);
    selection->addWidget(Label1);
    selection->addWidget(List1, 1);
    return selection;
}

// The results at the lower left, the input summary at the lower right.
void SeismicWindow::BuildResults(QWidget* central, QGridLayout* grid) {
    Panel3D1 = new Panel3D(QStringLiteral("Panel3D1"), central);
    Panel3D1->setCaption(QStringLiteral("Final Lateral Loads"));
    List4 = new ListBox(QStringLiteral("List4"), Panel3D1);
    // Room for the widest force line and for the line that stands for refused loads.
    SizeListForLines(List4,
                     {"Total Base Shear Force, in the width dir. = 9999999.99 lbs",
                      "Loads not computed: YOU NEED TO SELECT A HORIZ. FORCE FACTOR!"},
                     8);
    Panel3D1->Body()->addWidget(List4);
    grid->addWidget(Panel3D1, 1, 0);

    auto* summary = new QVBoxLayout;
    summary->addWidget(new QLabel(QStringLiteral("Seismic Inputs"), central));
    List2 = new ListBox(QStringLiteral("List2"), central);
    SizeListForLines(
        List2, {"Nat. Period, width dir. = 99.999", "FLOOR 100 = 9999999.99 lbs, 9999.9 ft"}, 9);
    summary->addWidget(List2, 1);
    grid->addLayout(summary, 1, 1);
}

// Runs once, from the constructor. A second call would connect every signal again, and each click
// would then run its handler twice.
void SeismicWindow::ConnectControls() {
    connect(Command3D1, &QPushButton::clicked, this, &SeismicWindow::Command3D1_Click);
    connect(Command3D2, &QPushButton::clicked, this, &SeismicWindow::Command3D2_Click);
    connect(Command3D3, &QPushButton::clicked, this, &SeismicWindow::Command3D3_Click);
    connect(Command3D4, &QPushButton::clicked, this, &SeismicWindow::Command3D4_Click);
    connect(Command3D5, &QPushButton::clicked, this, &SeismicWindow::Command3D5_Click);
    connect(Command3D7, &QPushButton::clicked, this, &SeismicWindow::Command3D7_Click);
    connect(Command3D6, &QPushButton::clicked, this, &SeismicWindow::Command3D6_Click);
    connect(Command3D10, &QPushButton::clicked, this, &SeismicWindow::Command3D10_Click);
    connect(Command3D8, &QPushButton::clicked, this, &SeismicWindow::Command3D8_Click);
    connect(List1, &ListBox::Click, this, &SeismicWindow::List1_Click);
    connect(List3, &ListBox::Click, this, &SeismicWindow::List3_Click);
    connect(Command3D14, &QPushButton::clicked, this, &SeismicWindow::Command3D14_Click);
    connect(Command3D16, &QPushButton::clicked, this, &SeismicWindow::Command3D16_Click);
    // The floor list takes a pasted table and gives the floors back as one; the boxes keep
    // their own Ctrl+V and Ctrl+C for their text.
    auto* paste = new QShortcut(QKeySequence::Paste, List3, nullptr, nullptr, Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, &SeismicWindow::Command3D16_Click);
    auto* copy = new QShortcut(QKeySequence::Copy, List3, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &SeismicWindow::CopyFloors);
    connect(Command3D12, &QPushButton::clicked, this, &SeismicWindow::Command3D12_Click);
    connect(Command3D13, &QPushButton::clicked, this, &SeismicWindow::Command3D13_Click);
    connect(Command3D11, &QPushButton::clicked, this, &SeismicWindow::Command3D11_Click);
    connect(Command3D9, &QPushButton::clicked, this, &SeismicWindow::Command3D9_Click);
    connect(Command3D15, &QPushButton::clicked, this, &SeismicWindow::Command3D15_Click);
    connect(hlp, &QAction::triggered, this, &SeismicWindow::hlp_Click);
    // The snow window sets the same use group.
    connect(&app_.shared, &SharedValues::UseGroupChanged, this, &SeismicWindow::ShowSeismicInputs);
}

// What the lists and pictures are, for screen readers.
void SeismicWindow::NameForScreenReaders() {
    List1->setAccessibleName(QStringLiteral("Selection list"));
    List1->setAccessibleDescription(
        QStringLiteral("The table picked with the buttons at the left; a click takes a row over."));
    List2->setAccessibleName(QStringLiteral("Seismic Inputs"));
    List2->setAccessibleDescription(QStringLiteral("The inputs chosen so far."));
    // The name is read from the results panel, so BuildResults must have set the caption by now.
    List4->setAccessibleName(Panel3D1->caption());
    List4->setAccessibleDescription(
        QStringLiteral("The base shears and the lateral load at each floor, or what is missing."));
    List3->setAccessibleName(QStringLiteral("Floors"));
    List3->setAccessibleDescription(
        QStringLiteral("Each floor's weight and height; a click loads a floor for editing."));
    Picture1->setAccessibleName(QStringLiteral("Building plan"));
    Picture1->setAccessibleDescription(
        QStringLiteral("The plan of the building with the dimensions D1 and D2."));
    Picture2->setAccessibleName(QStringLiteral("Building elevation"));
    Picture2->setAccessibleDescription(QStringLiteral("The elevation with the building height H."));
}

// The zone map is created without this window as its parent, so no parent deletes it and it is
// deleted here. If it was never opened the pointer is null, and the delete does nothing.
SeismicWindow::~SeismicWindow() {
    delete zoneMap_.data();
}

// Builds the floor panel and leaves it hidden. The top row sets the number of floors, the left
// side edits one floor, the right side lists them all, and the bottom row pastes a table or closes
// the panel.
QWidget* SeismicWindow::BuildFloorPanel(QWidget* parent) {
    Panel3D3 = new Panel3D(QStringLiteral("Panel3D3"), parent);
    Panel3D3->setCaption(QStringLiteral("Floor Weights and Heights"));
    Panel3D3->SetFloating();
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(6);

    auto* countRow = new QHBoxLayout;
    countRow->setSpacing(8);
    Text4 = TextBox("Text4", Panel3D3, 70);
    countRow->addWidget(BoxLabel(QStringLiteral("No. of Floors"), Text4, Panel3D3));
    countRow->addWidget(Text4);
    Command3D14 = CommandButton("Command3D14", QStringLiteral("Enter"), Panel3D3);
    countRow->addWidget(Command3D14);
    countRow->addStretch();
    layout->addLayout(countRow, 0, 0, 1, 2);

    auto* entry = new QGridLayout;
    entry->setHorizontalSpacing(10);
    entry->setVerticalSpacing(6);
    Text5 = TextBox("Text5", Panel3D3);
    Text6 = TextBox("Text6", Panel3D3);
    entry->addWidget(new QLabel(QStringLiteral("Floor"), Panel3D3), 0, 0);
    entry->addWidget(BoxLabel(QStringLiteral("Weight (lbs)"), Text5, Panel3D3), 0, 1);
    entry->addWidget(BoxLabel(QStringLiteral("Height above base (ft)"), Text6, Panel3D3), 0, 2);
    // The label is more than a caption: its text is the number of the floor that Text5 and Text6
    // describe, and Command3D12_Click reads it back to know which floor to store.
    Label9 = new QLabel(QStringLiteral("1"), Panel3D3);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFrameShape(QFrame::StyledPanel);
    Label9->setFrameShadow(QFrame::Sunken);
    Label9->setMinimumWidth(44);
    Label9->setAlignment(Qt::AlignCenter);
    entry->addWidget(Label9, 1, 0);
    entry->addWidget(Text5, 1, 1);
    entry->addWidget(Text6, 1, 2);
    Command3D12 = CommandButton("Command3D12", QStringLiteral("Enter"), Panel3D3);
    entry->addWidget(Command3D12, 2, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(entry);
    left->addWidget(
        Note(QStringLiteral("Note, click in the list box to the right to change floor level."),
             Panel3D3));
    left->addStretch();
    layout->addLayout(left, 1, 0);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Click to Edit"), Panel3D3));
    List3 = new ListBox(QStringLiteral("List3"), Panel3D3);
    List3->SetArrowKeys(ListBox::ArrowKeys::Choose); // a floor to edit, row by row
    List3->setMinimumSize(300, 200);
    right->addWidget(List3, 1);
    right->addWidget(
        Note(QStringLiteral("Note, the top floor could be the building roof."), Panel3D3));
    layout->addLayout(right, 1, 1);

    auto* bottom = new QHBoxLayout;
    // A table of weights and heights from a spreadsheet, all floors at once.
    Command3D16 = CommandButton("Command3D16", QStringLiteral("Paste Floors"), Panel3D3);
    Command3D16->setToolTip(QStringLiteral(
        "Takes a table copied from a spreadsheet: one floor per row from floor 1 up, its weight "
        "and its height (Ctrl+V in the floor list)."));
    bottom->addWidget(Command3D16);
    bottom->addStretch();
    Command3D13 = CommandButton("Command3D13", QStringLiteral("OK, Done"), Panel3D3);
    Command3D11 = CommandButton("Command3D11", QStringLiteral("Cancel"), Panel3D3);
    bottom->addWidget(Command3D13);
    bottom->addWidget(Command3D11);
    layout->addLayout(bottom, 2, 0, 1, 2);
    Panel3D3->Body()->addLayout(layout);
    // A child widget appears together with its window unless it was hidden explicitly, so without
    // this call the panel would cover the window from the start.
    Panel3D3->hide();
    return Panel3D3;
}

QWidget* SeismicWindow::BuildPeriodPanel(QWidget* parent) {
    Panel3D2 = new Panel3D(QStringLiteral("Panel3D2"), parent);
    Panel3D2->setCaption(QStringLiteral("Natural Period"));
    Panel3D2->SetFloating();
    auto* layout = new QGridLayout;
    layout->setHorizontalSpacing(10);

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(8);
    boxes->setVerticalSpacing(6);
    const char* captions[] = {"H", "D1", "D2"};
    // The array holds the addresses of the member pointers, so the loop below sets the members
    // themselves: Text1 for H, Text2 for D1 and Text3 for D2.
    QLineEdit** texts[] = {&Text1, &Text2, &Text3};
    for (int i = 0; i < 3; ++i) {
        *texts[i] = TextBox(i == 0 ? "Text1" : i == 1 ? "Text2" : "Text3", Panel3D2, 90);
        boxes->addWidget(BoxLabel(QString::fromLatin1(captions[i]), *texts[i], Panel3D2), i, 0);
        boxes->addWidget(*texts[i], i, 1);
    }
    boxes->addWidget(new QLabel(QStringLiteral("Enter Units in FT"), Panel3D2), 3, 0, 1, 2);
    Command3D9 = CommandButton("Command3D9", QStringLiteral("OK"), Panel3D2);
    Command3D15 = CommandButton("Command3D15", QStringLiteral("Cancel"), Panel3D2);
    boxes->addWidget(Command3D9, 4, 0, 1, 2);
    boxes->addWidget(Command3D15, 5, 0, 1, 2);
    // Row 6 is empty and takes the spare height, which keeps the boxes and buttons at the top
    // beside the taller pictures.
    boxes->setRowStretch(6, 1);
    layout->addLayout(boxes, 0, 0, 2, 1);

    Picture1 = new PictureBox(Panel3D2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // At 15 twips to the pixel this is 145 by 113 pixels. The drawings use fixed coordinates whose
    // lowest captions start at 1350 and 1380 twips, so a smaller box would cut them off.
    Picture1->SetSizeTwips(2175, 1695);
    Picture2 = new PictureBox(Panel3D2);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->SetSizeTwips(2175, 1695);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(Picture1);
    pictures->addWidget(Picture2);
    layout->addLayout(pictures, 0, 1);

    auto* options = new QHBoxLayout;
    Option1 = new QRadioButton(QStringLiteral("Steel Frame"), Panel3D2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Concrete Frame"), Panel3D2);
    Option2->setObjectName(QStringLiteral("Option2"));
    // Radio buttons with the same parent exclude each other, so one of the two is checked from
    // here on, and the state of Option1 alone tells steel from concrete.
    Option1->setChecked(true);
    options->addWidget(Option1);
    options->addWidget(Option2);
    options->addStretch();
    auto* under = new QVBoxLayout;
    under->addLayout(options);
    Label12 = Note(QStringLiteral("Note, D1 and D2 are the smaller of exterior walls or interior "
                                  "shear walls"),
                   Panel3D2);
    Label12->setObjectName(QStringLiteral("Label12"));
    under->addWidget(Label12);
    layout->addLayout(under, 1, 1);
    Panel3D2->Body()->addLayout(layout);
    Panel3D2->hide();
    return Panel3D2;
}

// Fills the window from the state. The boxes and the floor list come first, then the summary, and
// the results only if the state already holds computed loads; otherwise the results list stays
// empty.
void SeismicWindow::Form_Load() {
    CenterForm(this);
    ShowStoredInputs();
    // What the state already holds (a site's zone, an opened job's loads) shows at once.
    ShowSeismicInputs();
    if (LoadsComputed(app_.state)) ShowSeismicResults();
}

// Puts the stored values into the boxes, replacing whatever was typed there. D1 is kept as the
// building's width and D2 as its depth. The floor editor, which is Label9, Text5 and Text6, is not
// touched.
void SeismicWindow::ShowStoredInputs() {
    const CalcState& s = app_.state;
    Text4->setText(QString::number(s.FloorCount));
    FillFloorList();
    Text1->setText(QString::fromStdString(PlainNumber(s.BuildingHeight)));
    Text2->setText(QString::fromStdString(PlainNumber(s.BuildingWidth)));
    Text3->setText(QString::fromStdString(PlainNumber(s.BuildingDepth)));
}

// Records what the window shows beyond the state, including text typed but not yet entered.
// RestoreKeptValues reads the same keys, so a change to the keys or to the order of the boxes has
// to be made in both.
KeepsValues::Values SeismicWindow::KeptValues() const {
    Values v;
    const QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5, Text6};
    for (int i = 0; i < 6; ++i)
        v["Text" + std::to_string(i + 1)] = boxes[i]->text().toStdString();
    v["FloorShown"] = Label9->text().toStdString();
    // The list mode is kept as the number of its enum value, so renumbering SeismicList would make
    // values kept earlier bring back another table.
    v["ListMode"] = std::to_string(static_cast<int>(SeismicListMode));
    v["SteelFrame"] = Option1->isChecked() ? "1" : "0";
    v["LoadsAsked"] = loadsAsked_ ? "1" : "0";
    return v;
}

// Rebuilds the window around the present state and then lays the kept values over it. The state
// has to be in place before the call, since the boxes, the lists and the loads are all drawn from
// it.
void SeismicWindow::RestoreKeptValues(const Values& values) {
    // The floor panel open stays open, showing the job's floors. (The period panel goes: its
    // building type is a pick of the list, which the job does not keep.)
    const bool floorsOpen = !Panel3D3->isHidden();
    ShowStoredInputs(); // the boxes and the floor list as the state alone gives them
    QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5, Text6};
    for (int i = 0; i < 6; ++i) {
        // The fallback is the text ShowStoredInputs has just put in the box. With a floor count of
        // 3 and no kept Text4, for example, the box goes on showing 3.
        const std::string key = "Text" + std::to_string(i + 1);
        boxes[i]->setText(
            QString::fromStdString(Value(values, key.c_str(), boxes[i]->text().toStdString())));
    }
    // The bounds are those List3_Click accepts, because Command3D12_Click later takes this number
    // as the floor to store.
    Label9->setText(QString::number(Number(values, "FloorShown", 0, MaxFloors, 1)));
    (Number(values, "SteelFrame", 0, 1, 1) ? Option1 : Option2)->setChecked(true);
    // This has to be set before SeismicInputsChanged below, which takes it as an argument to
    // decide whether there are loads to show.
    loadsAsked_ = Number(values, "LoadsAsked", 0, 1, 0) == 1;
    // The results list as the window had it: the loads as the inputs give them, or the line
    // saying why there are none; nothing where they were never asked for.
    if (const auto calculation = SeismicInputsChanged(app_.state, loadsAsked_))
        ShowLoads(*calculation);
    else
        List4->clear();
    Panel3D2->hide();
    Panel3D3->setVisible(floorsOpen);
    // Calling the button's own handler restores the prompt, the rows, the arrow key mode and
    // SeismicListMode together. No row is taken over by this, so the inputs in the state stay as
    // they are. Any number that is not one of the five tables empties the list.
    switch (static_cast<SeismicList>(Number(values, "ListMode", 0, 5, 0))) {
    case SeismicList::UseGroupList:
        Command3D2_Click();
        break;
    case SeismicList::ImportanceList:
        Command3D3_Click();
        break;
    case SeismicList::ForceFactorList:
        Command3D4_Click();
        break;
    case SeismicList::PeriodBuildingList:
        Command3D5_Click();
        break;
    case SeismicList::SoilFactorList:
        Command3D7_Click();
        break;
    default:
        SeismicListMode = SeismicList::NoList;
        Label1->clear();
        List1->clear();
        break;
    }
}

// The floating panels are in no layout, so they have to be centred again by hand. A hidden one is
// skipped, because ShowPanel places it when it opens.
void SeismicWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    for (Panel3D* p : {Panel3D2, Panel3D3})
        if (p->isVisible()) PlacePanel(p);
}

// The size is adjusted first because the position depends on it. In an area 940 wide, a panel of
// 600 goes to x = (940 - 600) / 2 = 170. One of 1000 would give -30, which qMax raises to 0, so
// that its left edge stays in view.
void SeismicWindow::PlacePanel(Panel3D* panel) {
    panel->adjustSize();
    const QWidget* area = centralWidget();
    panel->move(qMax(0, (area->width() - panel->width()) / 2),
                qMax(0, (area->height() - panel->height()) / 2));
}

// Both panels can be open at once in the same place, so raise puts the one just asked for on top.
// Calling this for an open panel only centres it and brings it forward.
void SeismicWindow::ShowPanel(Panel3D* panel) {
    panel->show();
    PlacePanel(panel);
    panel->raise();
}

// Null until the Zone button has been pressed for the first time.
ZoneMapDialog* SeismicWindow::ZoneMap() const {
    return zoneMap_;
}

// The corvane:: prefix is needed: inside the class the bare name finds this member, which takes no
// arguments, and not the function that builds the lines. The list is filled before the faults are
// reported, so it is already up to date when a message appears.
void SeismicWindow::ShowSeismicInputs() {
    const ReportLines r = corvane::ShowSeismicInputs(app_.state);
    List2->SetLines(r.lines);
    app_.dialogs.Messages(this, r.faults);
}

// Formats the loads held in the state without computing them, so it is called after a calculation
// or when LoadsComputed says there are some. A RuntimeFault from the formatting is caught here and
// does not reach the callers.
void SeismicWindow::ShowSeismicResults() {
    try {
        List4->SetLines(corvane::ShowSeismicResults(app_.state).lines);
    } catch (const RuntimeFault& fault) {
        List4->clear(); // never leave the loads of earlier inputs on show
        app_.dialogs.Message(this, QString::fromUtf8(fault.what()));
    }
}

// Shows either the reason for a refusal, as a single line, or the loads, which are read from the
// state and not from the outcome. The outcome's messages are left to the caller:
// CalculateLateralLoads shows them, InputChanged does not.
void SeismicWindow::ShowLoads(const Outcome& calculation) {
    if (calculation.stopped)
        List4->SetLines({LoadsNotComputedLine(calculation)});
    else
        ShowSeismicResults();
}

// To be called after a change to the inputs in the state. SeismicInputsChanged returns an empty
// optional when there is nothing new to show, and the results list is then left alone. A refused
// calculation appears only as a line in that list, so picking inputs one after another does not
// bring up its messages each time.
void SeismicWindow::InputChanged() {
    ShowSeismicInputs();
    if (const auto calculation = SeismicInputsChanged(app_.state, loadsAsked_))
        ShowLoads(*calculation);
}

// The map is created at the first click and then reused. The connection sits inside the condition
// so that it is made once for each dialog; outside it, every click would add another call of
// InputChanged.
void SeismicWindow::Command3D1_Click() {
    if (!zoneMap_) {
        zoneMap_ = new ZoneMapDialog(app_);
        connect(zoneMap_, &ZoneMapDialog::Accepted, this, &SeismicWindow::InputChanged);
    }
    zoneMap_->BringForward();
}

// One list serves five tables, and SeismicListMode says which of them its rows belong to.
// List1_Click and Command3D9_Click rely on it, so the mode and the rows have to change together.
void SeismicWindow::FillSelectionList(const char* prompt, SeismicList list) {
    Label1->setText(QString::fromLatin1(prompt));
    SeismicListMode = list;
    // A factor is chosen with the arrow keys as in a drop-down list; a building type opens the
    // period panel only when it is picked.
    List1->SetArrowKeys(list == SeismicList::PeriodBuildingList ? ListBox::ArrowKeys::Move
                                                                : ListBox::ArrowKeys::Choose);
    List1->SetLines(SeismicSelectionLines(app_.state, list));
    List1->setFocus(); // the keys work in it at once
}

void SeismicWindow::Command3D2_Click() {
    FillSelectionList("Select Use Group, click!", SeismicList::UseGroupList);
}
void SeismicWindow::Command3D3_Click() {
    FillSelectionList("Select Importance Factor, click!", SeismicList::ImportanceList);
}
void SeismicWindow::Command3D4_Click() {
    FillSelectionList("Select Horizontal Force Factor, click!", SeismicList::ForceFactorList);
}
// Unlike the other four tables, a row picked here stores nothing by itself. It opens the period
// panel, and Command3D9_Click does the computing.
void SeismicWindow::Command3D5_Click() {
    FillSelectionList("Select Natural Period, click!", SeismicList::PeriodBuildingList);
}
void SeismicWindow::Command3D7_Click() {
    FillSelectionList("Select Soil Factor, click!", SeismicList::SoilFactorList);
}

// Takes a row of whichever table is showing. For the four factor tables the row goes straight into
// the state, and if TakeSeismicSelection returns false nothing is redrawn. A row of the period
// table only sets up the panel for that building type.
void SeismicWindow::List1_Click(int row) {
    if (SeismicListMode != SeismicList::PeriodBuildingList) {
        if (!TakeSeismicSelection(app_.state, SeismicListMode, row)) return;
        InputChanged();
        // Sent after the state has changed, because the receivers, this window among them, read
        // the new use group from there.
        if (SeismicListMode == SeismicList::UseGroupList) emit app_.shared.UseGroupChanged();
        return;
    }
    ShowPanel(Panel3D2);
    // Rows 1 to 3 are the building types that have drawings. Row 3 shows the choice of steel or
    // concrete and hides the note on shear walls; rows 1 and 2 do the opposite. Row 2 is the one
    // drawn with interior walls.
    const bool momentFrame = row == 3;
    switch (row) {
    case 1:
    case 3:
        DrawPlanOuterWalls(*Picture1);
        DrawElevation(*Picture2);
        break;
    case 2:
        DrawPlanInnerWalls(*Picture1);
        DrawElevation(*Picture2);
        break;
    default:
        return;
    }
    Option1->setVisible(momentFrame);
    Option2->setVisible(momentFrame);
    Label12->setVisible(!momentFrame);
}

void SeismicWindow::Command3D6_Click() {
    ShowPanel(Panel3D3);
}

void SeismicWindow::FillFloorList() {
    const ReportLines r = FloorListLines(app_.state);
    List3->SetLines(r.lines);
    app_.dialogs.Messages(this, r.faults);
}

// A refused count leaves the floor list and the editor as they were, with the typed text still in
// the box. The messages are shown in both cases, since an accepted entry may carry some too.
void SeismicWindow::Command3D14_Click() {
    const Outcome o = EnterFloorCount(app_.state, Text(Text4));
    if (!o.stopped) FloorsReplaced();
    app_.dialogs.Messages(this, o.messages);
}

void SeismicWindow::Command3D16_Click() {
    const QString table = QGuiApplication::clipboard()->text();
    const Outcome o = PasteFloors(app_.state, table.toStdString());
    if (!o.stopped) {
        // The count now comes from the pasted table and not from the box, so the box has to follow
        // the state.
        Text4->setText(QString::number(app_.state.FloorCount));
        FloorsReplaced();
    }
    app_.dialogs.Messages(this, o.messages);
}

// Called once the state holds the new floors, by the count button and by the paste. InputChanged
// comes last, when the editor and the list already agree with the state.
void SeismicWindow::FloorsReplaced() {
    // The editor shows floor 1 as stored now: the boxes must never hold another floor's values
    // under its number, or the next Enter would write them into floor 1.
    List3_Click(1);
    FillFloorList();
    InputChanged();
}

void SeismicWindow::CopyFloors() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(FloorTableText(app_.state)));
}

// The row is both the floor number and the index into the arrays. The check lets 0 and MaxFloors
// through, so both arrays need MaxFloors + 1 elements. FloorsReplaced also calls this directly,
// with row 1.
void SeismicWindow::List3_Click(int row) {
    const CalcState& s = app_.state;
    if (row < 0 || row > MaxFloors) return;
    Label9->setText(QString::fromStdString(Format(static_cast<float>(row), "0")));
    Text5->setText(QString::fromStdString(Format(s.FloorWeights[row], "0.00")));
    Text6->setText(QString::fromStdString(Format(s.FloorHeights[row], "0.0")));
}

// Stores the boxes under the floor number shown in Label9. That number is not advanced here, so
// pressing Enter again writes the same floor; another is chosen in the list. After a refusal the
// boxes keep their text for correction.
void SeismicWindow::Command3D12_Click() {
    const Outcome o =
        StoreFloor(app_.state, Label9->text().toStdString(), Text(Text5), Text(Text6));
    if (!o.stopped) {
        FillFloorList();
        InputChanged();
    }
    app_.dialogs.Messages(this, o.messages);
}

// Closing stores nothing: the floors went into the state when they were entered or pasted, and
// text still waiting in the boxes is not taken over.
void SeismicWindow::Command3D13_Click() {
    Panel3D3->hide();
    ShowSeismicInputs();
}

// Only hides the panel. Floors already entered or pasted stay in the state.
void SeismicWindow::Command3D11_Click() {
    Panel3D3->hide();
}

// The table may have been changed while the panel was open. If row 3 of the period table opened it
// and Soil Factor was pressed afterwards, PickedRow would belong to the soil table, so the
// building type is passed as 0.
void SeismicWindow::Command3D9_Click() {
    PeriodInputs in;
    in.h = Text(Text1);
    in.d1 = Text(Text2);
    in.d2 = Text(Text3);
    // Only the natural period table gives a building type: the one picked, which the panel
    // shows, not a row the arrow keys moved to since.
    in.buildingType = SeismicListMode == SeismicList::PeriodBuildingList ? List1->PickedRow() : 0;
    // Read even when the two options are hidden. For building types 1 and 2 it simply carries the
    // last choice.
    in.steelFrame = Option1->isChecked();
    const Outcome o = ComputeNaturalPeriod(app_.state, in);
    // The dimensions are stored whatever the outcome; the top floor follows H.
    FillFloorList();
    InputChanged();
    // After a refusal the panel stays open, so the dimensions can be corrected and OK pressed
    // again.
    if (!o.stopped) Panel3D2->hide();
    app_.dialogs.Messages(this, o.messages);
}

// The typed dimensions stay in the boxes and are there again when the panel next opens.
void SeismicWindow::Command3D15_Click() {
    Panel3D2->hide();
}

// The flag is set before the calculation and stays set when that is refused. If the force factor
// is missing, for example, the list shows the reason; once a factor is picked, InputChanged passes
// the flag on and the list can change to the loads without another press of the button.
void SeismicWindow::CalculateLateralLoads() {
    // From now on the results list follows every change of the inputs.
    loadsAsked_ = true;
    const Outcome o = corvane::CalculateLateralLoads(app_.state);
    ShowLoads(o);
    app_.dialogs.Messages(this, o.messages);
}

void SeismicWindow::Command3D10_Click() {
    CalculateLateralLoads();
}

// The window is hidden and not closed, so its boxes, lists and chosen table are still there when
// it is shown again. The results and messages are dealt with before it goes.
void SeismicWindow::Command3D8_Click() {
    CalculateLateralLoads();
    hide(); // also when the computation was refused
}

void SeismicWindow::hlp_Click() {
    app_.help.Open(this);
}

} // namespace corvane
