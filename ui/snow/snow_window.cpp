/*
 * Runs the snow load window: it builds the controls in code, lets the user pick factors and a roof
 * case, and shows the loads that the core snow functions work out. The values live in the shared
 * CalcState. Handlers pass a row or the text of the boxes to a core function, then rewrite the
 * results list from the state and show the messages returned. One list serves four tables, and
 * SnowListMode says which one a clicked row belongs to. Roof cases that need more input open an
 * entry panel or the drift buttons, and those lead to the floating drift panel. Construction has
 * to build the widgets first, then connect them, then load what the state holds.
 */
#include "ui/snow/snow_window.h"

#include "core/snow/snow_calc.h"
#include "core/snow/snow_lines.h"
#include "core/state/calc_state.h"
#include "core/state/numbers.h"
#include "ui/platform/app_context.h"
#include "ui/platform/center_form.h"
#include "ui/platform/controls.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/help_viewer.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/list_box.h"
#include "ui/platform/map_view.h"
#include "ui/platform/panel3d.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/picture_button.h"
#include "ui/platform/picture_store.h"
#include "ui/platform/twips_layout.h"
#include "ui/snow/drift_sketches.h"
#include "ui/snow/snow_diagrams.h"
#include "ui/snow/snow_map_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace corvane {

namespace {

// Shown in the drift panel's bar after a run, after a restore and after a change of inputs, so the
// three places give the same text.
const QString DriftShownText =
    QStringLiteral("Load values for drifts are shown in general list box, hit 'Done'");

// The curved picture serves both the balanced and the unbalanced curved case, and the multiple
// roofs picture serves two cases as well; the gable has one of its own.
const QString CurvedRoofPicture = QStringLiteral(":/snow/curved_roof.svg");
const QString GablePicture = QStringLiteral(":/snow/unbalanced_gable.svg");
const QString MultipleRoofsPicture = QStringLiteral(":/snow/multiple_roofs.svg");

QLineEdit* Box(const char* name, QWidget* parent) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

// The object name matters beyond styling: SelectDriftCase finds the caption of an output by the
// name of its value label.
QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A panel whose contents are placed by twips relative to the panel; a caption, where the panel
// has one, sits in the band above them.
TwipsLayout* PanelTwips(Panel3D* panel, QSize twips, int captionTwips) {
    // With a caption the body is shorter by the band, and the layout's origin moves down by as
    // much. For 2655 x 2415 twips with a 300 band the body is 2655 x 2115, and a control given at
    // y = 360 lies 60 below the band. Callers can therefore count from the top of the panel.
    panel->layout()->setContentsMargins(2, 2, 2, 2);
    panel->CaptionLabel()->setVisible(captionTwips > 0);
    auto* body = new QWidget(panel);
    panel->Body()->addWidget(body);
    return new TwipsLayout(body, QSize(twips.width(), twips.height() - captionTwips),
                           QPoint(0, captionTwips));
}

} // namespace

// Each builder fills in the member pointers that later steps use without a check, so the order is
// fixed: the widgets and the help action come before ConnectControls, AssignKeys and
// DescribeForScreenReaders, and Form_Load comes last because it writes into the results list.
SnowWindow::SnowWindow(AppContext& app) : app_(app) {
    setObjectName(QStringLiteral("SNOW"));
    setWindowTitle(QStringLiteral("SNOW LOADS"));

    // As the other load windows: the buttons at the left keep their height, the selection list
    // and the results take the room; the entry panel, the drift pictures and the load
    // distribution share a strip below them; the drift panel floats over the window.
    auto* central = new QWidget(this);
    // Column 0 holds the buttons across rows 0 and 1, with the selection list and the results
    // beside them. The strip and the bottom buttons span both columns. Spare height goes to row 1,
    // the results, and spare width to column 1.
    QGridLayout* grid = LoadWindowGrid(central);
    grid->addLayout(BuildButtons(central), 0, 0, 2, 1);
    grid->addLayout(BuildSelectionList(central), 0, 1);
    grid->addWidget(BuildResults(central), 1, 1);
    grid->addWidget(BuildStrip(central), 2, 0, 1, 2);
    grid->addLayout(BuildBottomButtons(central), 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 0);
    grid->setRowStretch(1, 1);

    // The drift panel is a child of the central widget but is not put in the grid, so no layout
    // moves it; PlaceDriftPanel has to.
    BuildDriftPanel(central);
    Panel3D3->raise(); // the drift panel, when shown, lies over the window
    // The window is never smaller than it is with the strip, so that it need not grow when a
    // panel comes up in it.
    central->setMinimumSize(central->minimumSizeHint());
    setCentralWidget(central);

    hlp = AddHelpCommand(this);
    ConnectControls();
    AssignKeys();
    DescribeForScreenReaders();

    Form_Load();
}

// The drift panel at its own size, over the lists at the right of the buttons.
void SnowWindow::PlaceDriftPanel() {
    // The panel takes its size before it is placed, because the position depends on its width and
    // height. Label1 and the panel have the same parent, so their coordinates can be compared
    // directly.
    Panel3D3->adjustSize();
    const QWidget* area = centralWidget();
    // The left edge follows the list unless the panel would run out at the right. With the list at
    // 200, an area 900 wide and a panel 750 wide it becomes 150; in an area 700 wide the
    // difference is -50 and the outer max makes it 0, so the top left corner stays in view. The
    // next line does the same for the height.
    const int x = std::max(0, std::min(Label1->x(), area->width() - Panel3D3->width()));
    Panel3D3->move(x, std::max(0, std::min(Label1->y(), area->height() - Panel3D3->height())));
}

// Keeps the strip visible exactly while one of its three panels is meant to show. The ToParent
// events are used because Qt sends them for a child even while its parent is hidden; a plain Show
// event would not come from a panel inside a hidden strip, and the strip could not come back.
bool SnowWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        bool shown = false;
        // isHidden tells whether the panel itself was hidden. isVisible would also be false
        // whenever the strip or the window is hidden, so it can't be used to decide whether the
        // strip should return.
        for (const QWidget* w : std::initializer_list<const QWidget*>{Panel3D1, Picture3, Panel3D2})
            shown = shown || !w->isHidden();
        strip_->setVisible(shown);
    }
    // The event is only watched, not consumed, so the panel still handles it.
    return QMainWindow::eventFilter(watched, event);
}

void SnowWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A hidden drift panel is left alone here, since SelectDriftCase places it each time it shows
    // it.
    if (Panel3D3->isVisible()) PlaceDriftPanel();
}

SnowWindow::~SnowWindow() {
    // Command3D1_Click hands the map dialog no parent widget, so this window deletes it itself.
    delete snowMap_.data();
}

QLayout* SnowWindow::BuildButtons(QWidget* parent) {
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    // Tab follows the order in which the widgets are made, so the buttons are created in the order
    // in which they stand, not in the order of their numbers.
    Command3D1 = CommandButton("Command3D1", QStringLiteral("Ground Snow Load"), parent);
    Command3D5 = CommandButton("Command3D5", QStringLiteral("Use Group"), parent);
    Command3D2 = CommandButton("Command3D2", QStringLiteral("Structure Importance"), parent);
    Command3D4 = CommandButton("Command3D4", QStringLiteral("Snow Exposure Factor"), parent);
    Command3D3 = CommandButton("Command3D3", QStringLiteral("Structure Type"), parent);
    for (QPushButton* b : {Command3D1, Command3D5, Command3D2, Command3D4, Command3D3}) {
        b->setMinimumHeight(30);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    return buttons;
}

QLayout* SnowWindow::BuildSelectionList(QWidget* parent) {
    Label1 = PromptLabel("Label1", parent);
    List1 = new ListBox(QStringLiteral("List1"), parent);
    // Room for every row of the longest table (the blank line and the nine roof cases), and for
    // the widest row of each table, so that the list needs no scroll bar at the window's first
    // size.
    std::vector<std::string> rows(SnowExposureTexts.begin(), SnowExposureTexts.end());
    rows.insert(rows.end(), SnowImportanceTexts.begin(), SnowImportanceTexts.end());
    rows.insert(rows.end(), SnowRoofCaseTexts.begin(), SnowRoofCaseTexts.end());
    SizeListForLines(List1, rows, static_cast<int>(SnowRoofCaseTexts.size()) + 1);
    auto* selection = new QVBoxLayout;
    selection->setSpacing(4);
    selection->addWidget(Label1);
    selection->addWidget(List1, 1);
    return selection;
}

QWidget* SnowWindow::BuildResults(QWidget* parent) {
    List2 = new ListBox(QStringLiteral("List2"), parent);
    // Room for the widest row of the results, so that the list needs no scroll bar at the
    // window's first size; the results list shows 14 lines, a drift's among them.
    SizeListForLines(
        List2,
        {"Note, if adjacent to another bldg., the eave load extends to the 30 deg. pt.",
         "Des. Snow load at Eave or peak dist. point = 9999.99 psf"},
        11);
    return List2;
}

// The strip below the lists: each of its panels at its own size, the strip as high as the
// highest while one of them shows, and gone, its room the lists', while none does.
QWidget* SnowWindow::BuildStrip(QWidget* parent) {
    strip_ = new QWidget(parent);
    strip_->setObjectName(QStringLiteral("Strip"));
    auto* stripRow = new QHBoxLayout(strip_);
    stripRow->setContentsMargins(0, 0, 0, 0);
    stripRow->setSpacing(12);
    BuildEntryPanel(strip_);
    BuildLoadDistribution(strip_);
    BuildDriftButtons(strip_);
    // The fixed size policy keeps each panel at its own size, and the stretch added after them
    // packs those shown to the left.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel3D1, Picture3, Panel3D2}) {
        w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        stripRow->addWidget(w, 0, Qt::AlignTop);
    }
    stripRow->addStretch();
    // Hidden panels count for nothing in a layout, so the height is set by hand from the tallest
    // of the three. Without it the strip would change height with the panel shown.
    strip_->setMinimumHeight(std::max(
        {Panel3D1->sizeHint().height(), Picture3->height(), Panel3D2->sizeHint().height()}));
    // Installed after the builders have hidden two of the panels, so those hides don't reach the
    // filter. The hide of Picture3 in Form_Load is the first that does.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel3D1, Picture3, Panel3D2})
        w->installEventFilter(this);
    return strip_;
}

void SnowWindow::BuildLoadDistribution(QWidget* parent) {
    Picture3 = new PictureBox(parent);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    // Drawing uses twips, 1440 to the inch, while the widget is sized in pixels from the screen's
    // logical resolution. At 96 dpi a twip is 1/15 pixel, so 3255 x 2415 twips become 217 x 161
    // pixels.
    Picture3->SetDrawingSize(3255, 2415);
    const double pxPerTwip = logicalDpiX() / 1440.0;
    Picture3->setFixedSize(static_cast<int>(std::lround(3255 * pxPerTwip)),
                           static_cast<int>(std::lround(2415 * pxPerTwip)));
}

// Made after the strip, so that Tab reaches them last, as they stand at the bottom.
QLayout* SnowWindow::BuildBottomButtons(QWidget* parent) {
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    Command3D14 = CommandButton("Command3D14", QStringLiteral("Done"), parent);
    Command3D15 = CommandButton("Command3D15", QStringLiteral("Clear all Structure Data"), parent);
    bottom->addWidget(Command3D14);
    bottom->addWidget(Command3D15);
    bottom->addStretch();
    return bottom;
}

void SnowWindow::ConnectControls() {
    connect(Command3D1, &QPushButton::clicked, this, &SnowWindow::Command3D1_Click);
    connect(Command3D5, &QPushButton::clicked, this, &SnowWindow::Command3D5_Click);
    connect(Command3D2, &QPushButton::clicked, this, &SnowWindow::Command3D2_Click);
    connect(Command3D4, &QPushButton::clicked, this, &SnowWindow::Command3D4_Click);
    connect(Command3D3, &QPushButton::clicked, this, &SnowWindow::Command3D3_Click);
    connect(List1, &ListBox::Click, this, &SnowWindow::List1_Click);
    connect(List1, &ListBox::DblClick, this, &SnowWindow::List1_DblClick);
    connect(Command3D6, &QPushButton::clicked, this, &SnowWindow::Command3D6_Click);
    // The number passed is the drift case, which doesn't follow the button numbers: 1 is the lower
    // roof, 2 the adjacent roof, 3 the roof projection and 4 the intersecting roofs. Command3D10
    // therefore gives 3 and Command3D9 gives 4.
    connect(Command3D7, &QToolButton::clicked, this, [this] { SelectDriftCase(1); });
    connect(Command3D8, &QToolButton::clicked, this, [this] { SelectDriftCase(2); });
    connect(Command3D10, &QToolButton::clicked, this, [this] { SelectDriftCase(3); });
    connect(Command3D9, &QToolButton::clicked, this, [this] { SelectDriftCase(4); });
    connect(Command3D11, &QPushButton::clicked, this, &SnowWindow::Command3D11_Click);
    connect(Command3D12, &QPushButton::clicked, this, &SnowWindow::Command3D12_Click);
    connect(Command3D13, &QPushButton::clicked, this, &SnowWindow::Command3D13_Click);
    connect(Command3D14, &QPushButton::clicked, this, &SnowWindow::Command3D14_Click);
    connect(Command3D15, &QPushButton::clicked, this, &SnowWindow::Command3D15_Click);
    connect(hlp, &QAction::triggered, this, &SnowWindow::hlp_Click);
    // The seismic window sets the same use group.
    connect(&app_.shared, &SharedValues::UseGroupChanged, this, [this] { ShowSnowResults(); });
}

// Enter in the angle box presses ENTER, in the drift boxes Run; Escape puts the panel away (the
// drift panel as Done does, keeping the drift).
void SnowWindow::AssignKeys() {
    EnterPresses({Text1}, Command3D6);
    OnEscape(Panel3D1, [this] { PutAway(Panel3D1); });
    EnterPresses({Text2, Text3, Text4, Text5, Text6}, Command3D11);
    EscapePresses(Panel3D3, Command3D13);
    AssignMnemonics(this);
}

void SnowWindow::DescribeForScreenReaders() {
    List1->setAccessibleName(QStringLiteral("Selection list"));
    List1->setAccessibleDescription(
        QStringLiteral("The table picked with the buttons at the left; a click takes a row "
                       "over, a double click on a roof case erases its load."));
    List2->setAccessibleName(QStringLiteral("Snow results"));
    List2->setAccessibleDescription(
        QStringLiteral("The ground snow load, the factors and every roof load computed."));
    Picture1->setAccessibleName(QStringLiteral("Roof picture"));
    // A first name for the box; ShowEntryPanel replaces it, and the description of Picture1, with
    // the prompt of the roof case picked.
    Text1->setAccessibleName(QStringLiteral("Roof slope or angle"));
    Picture1->setAccessibleDescription(
        QStringLiteral("The roof of the case picked, with the angle the box asks for."));
    Picture2->setAccessibleName(QStringLiteral("Drift sketch"));
    Picture2->setAccessibleDescription(
        QStringLiteral("The section of the drift configuration with its dimensions."));
    Picture3->setAccessibleName(QStringLiteral("Load distribution"));
    Picture3->setAccessibleDescription(QStringLiteral(
        "The unbalanced load of a curved roof from crest to eave, for eave slopes below 30, 30 "
        "to 70 and above 70 degrees."));
}

void SnowWindow::BuildEntryPanel(QWidget* parent) {
    Panel3D1 = new Panel3D(QStringLiteral("Panel3D1"), parent);
    // No caption band here, so the twips below count from the top of the panel.
    TwipsLayout* place = PanelTwips(Panel3D1, QSize(3855, 1935), 0);
    QWidget* body = place->parentWidget();
    Text1 = Box("Text1", body);
    Label2 = NamedLabel("Label2", QString(), body);
    Command3D6 = CommandButton("Command3D6", QStringLiteral("ENTER"), body);
    // Drops the button's minimum size, so that its twips rectangle alone sets how large it is. The
    // drift buttons and the drift panel's buttons do the same.
    Command3D6->setMinimumSize(0, 0);
    Picture1 = new MapView(body);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    place->Add(Text1, QRect(240, 480, 975, 285));
    place->Add(Label2, QRect(1440, 480, 2055, 255));
    place->Add(Command3D6, QRect(240, 960, 1095, 375));
    place->Add(Picture1, QRect(1680, 840, 1935, 975));
    Panel3D1->hide();
}

void SnowWindow::BuildDriftButtons(QWidget* parent) {
    Panel3D2 = new Panel3D(QStringLiteral("Panel3D2"), parent);
    Panel3D2->setCaption(QStringLiteral("Drift Surcharge Loads"));
    TwipsLayout* place = PanelTwips(Panel3D2, QSize(2655, 2415), 300);
    QWidget* body = place->parentWidget();
    // Each row points at the member that receives the button, so the loop below both makes the
    // button and fills in the member that ConnectControls later uses.
    const struct {
        PictureButton** button;
        const char* name;
        const char* title;
        const char* picture;
        QPoint at;
    } buttons[] = {
        {&Command3D7, "Command3D7", "Lower Roof", ":/snow/drift_lower_roof.svg", {120, 360}},
        {&Command3D8, "Command3D8", "Adjacent Roof", ":/snow/drift_adjacent_roof.svg", {1320, 360}},
        {&Command3D10,
         "Command3D10",
         "Roof Projection",
         ":/snow/drift_projection.svg",
         {120, 1320}},
        {&Command3D9, "Command3D9", "Intc. Roofs", ":/snow/drift_intersecting.svg", {1320, 1320}},
    };
    // The picture is five text lines high and keeps a ratio of 240 to 190. With a font 16 pixels
    // high that is 80 high and 80 * 240 / 190 = 101 wide, in whole pixels.
    const int pictureHeight = fontMetrics().height() * 5;
    for (const auto& b : buttons) {
        *b.button = new PictureButton(QString::fromLatin1(b.name), QString::fromLatin1(b.title),
                                      QString::fromLatin1(b.picture), body);
        // The pictures carry their titles.
        (*b.button)->ShowPictureOnly(QSize(pictureHeight * 240 / 190, pictureHeight));
        (*b.button)->setMinimumSize(0, 0);
        place->Add(*b.button, QRect(b.at, QSize(1230, 975)));
    }
    Panel3D2->hide();
}

// The drift panel's output panel: seven values, each beside its caption.
void SnowWindow::BuildDriftOutputs(QWidget* body) {
    Panel3D4 = new Panel3D(QStringLiteral("Panel3D4"), body);
    Panel3D4->setCaption(QStringLiteral("Dimension Output"));
    TwipsLayout* outputs = PanelTwips(Panel3D4, QSize(1815, 3015), 300);
    QWidget* outputBody = outputs->parentWidget();
    const struct {
        QLabel** value;
        const char* name;
        const char* caption;
    } values[] = {{&Label9, "Label9", "Wd (ft)"},    {&Label10, "Label10", "Wd1 (ft)"},
                  {&Label11, "Label11", "Wd2 (ft)"}, {&Label14, "Label14", "hb (ft)"},
                  {&Label18, "Label18", "hd (ft)"},  {&Label19, "Label19", "hd1 (ft)"},
                  {&Label20, "Label20", "hd2 (ft)"}};
    // Rows are 360 twips apart and start below the 300 twip caption band. The seventh begins at
    // 2520 and ends at 2775, inside the panel's 3015; a further row at 2880 would run past it.
    int top = 360;
    for (const auto& v : values) {
        QLabel* caption = new QLabel(QString::fromLatin1(v.caption), outputBody);
        // The value's name with "Caption" added, such as Label9Caption. SelectDriftCase looks the
        // caption up by exactly this name, and a mismatch would give it a null pointer that it
        // then shows.
        caption->setObjectName(QString::fromLatin1(v.name) + QStringLiteral("Caption"));
        *v.value = NamedLabel(v.name, QString(), outputBody);
        (*v.value)->setFrameShape(QFrame::StyledPanel);
        (*v.value)->setFrameShadow(QFrame::Sunken);
        (*v.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        outputs->Add(caption, QRect(120, top, 840, 255));
        outputs->Add(*v.value, QRect(960, top, 735, 255));
        // Kept so that HideDriftFields can hide the captions, which have no members of their own.
        driftCaptions_.push_back(caption);
        top += 360;
    }
}

// The drift panel's inputs, each with its label beside it.
void SnowWindow::BuildDriftInputs(QWidget* body, TwipsLayout* place) {
    // The order of the rows is the Tab order: Wb first, then Wb1, Wb2, hr and S. SelectDriftCase
    // shows only the boxes its configuration needs, so the empty places depend on the case.
    const struct {
        QLineEdit** box;
        const char* name;
        QLabel** label;
        const char* labelName;
        const char* caption;
        QRect at;
    } inputs[] = {
        {&Text6, "Text6", &Label12, "Label12", "Wb (ft)", {720, 3240, 855, 285}},
        {&Text2, "Text2", &Label13, "Label13", "Wb1 (ft)", {2280, 3240, 855, 285}},
        {&Text3, "Text3", &Label15, "Label15", "Wb2 (ft)", {3840, 3240, 855, 285}},
        {&Text4, "Text4", &Label16, "Label16", "hr (ft)", {720, 3600, 855, 285}},
        {&Text5, "Text5", &Label17, "Label17", "S (ft)", {2280, 3600, 855, 285}},
    };
    for (const auto& in : inputs) {
        *in.box = Box(in.name, body);
        *in.label = NamedLabel(in.labelName, QString::fromLatin1(in.caption), body);
        (*in.label)->setBuddy(*in.box);
        (*in.label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place->Add(*in.box, in.at);
        // The label starts 690 twips left of its box and is 650 wide, which leaves a gap of 40.
        // For the box at 720 it runs from 30 to 680.
        place->Add(*in.label, QRect(in.at.x() - 690, in.at.y(), 650, 285));
    }
}

void SnowWindow::BuildDriftPanel(QWidget* parent) {
    Panel3D3 = new Panel3D(QStringLiteral("Panel3D3"), parent);
    Panel3D3->SetFloating();
    TwipsLayout* place = PanelTwips(Panel3D3, QSize(6615, 4815), 0);
    QWidget* body = place->parentWidget();

    Picture2 = new PictureBox(body);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // The drawing size equals the twips rectangle given to the picture on the next line, so sketch
    // coordinates are twips within it. Changing one without the other would alter the scale.
    Picture2->SetDrawingSize(4455, 3015);
    place->Add(Picture2, QRect(120, 120, 4455, 3015));

    BuildDriftOutputs(body);
    place->Add(Panel3D4, QRect(4680, 0, 1815, 3015));

    BuildDriftInputs(body, place);
    // Made in the order Run, Done, Cancel, as they stand from left to right, so Tab passes them in
    // that order.
    Command3D11 = CommandButton("Command3D11", QStringLiteral("Run"), body);
    Command3D13 = CommandButton("Command3D13", QStringLiteral("Done"), body);
    Command3D12 = CommandButton("Command3D12", QStringLiteral("Cancel"), body);
    for (QPushButton* b : {Command3D11, Command3D13, Command3D12})
        b->setMinimumSize(0, 0);
    place->Add(Command3D11, QRect(3240, 3600, 735, 285));
    place->Add(Command3D13, QRect(4200, 3600, 735, 285));
    place->Add(Command3D12, QRect(5160, 3600, 735, 285));
    Check3D1 = new QCheckBox(
        QStringLiteral("Add load from sliding snow, from adjacent bldg. with roof slope > 20 deg."),
        body);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    place->Add(Check3D1, QRect(240, 4080, 5655, 255));
    // A message bar: its text is the panel's caption. The small margins and the caption's zero
    // minimum height let a line of text fit into 285 twips, 19 pixels at 96 dpi.
    Panel3D5 = new Panel3D(QStringLiteral("Panel3D5"), body);
    Panel3D5->setFrameShadow(QFrame::Sunken);
    Panel3D5->layout()->setContentsMargins(4, 0, 4, 0);
    Panel3D5->CaptionLabel()->setMinimumHeight(0);
    place->Add(Panel3D5, QRect(360, 4440, 5535, 285));
    Panel3D3->hide();
}

void SnowWindow::Form_Load() {
    // The size is taken and the window centred while the strip still counts in the layout. Hiding
    // Picture3 afterwards leaves none of the strip's panels showing, so the event filter then
    // takes the strip away.
    adjustSize();
    CenterForm(this);
    Picture3->hide();
    ShowSnowResults(); // what the state holds, as after an Open
}

KeepsValues::Values SnowWindow::KeptValues() const {
    Values v;
    // The place in the array gives the key, Text1 to Text6. RestoreKeptValues lists the boxes in
    // the same order, and the two must stay in step or texts would come back in the wrong boxes.
    const QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5, Text6};
    for (int i = 0; i < 6; ++i)
        v["Text" + std::to_string(i + 1)] = boxes[i]->text().toStdString();
    // The table is kept as the number of its SnowList value, so renumbering that enum would change
    // what kept values mean. The range 0 to 4 in RestoreKeptValues depends on it too.
    v["ListMode"] = std::to_string(static_cast<int>(SnowListMode));
    v["Sliding"] = Check3D1->isChecked() ? "1" : "0";
    return v;
}

// Brings back the boxes first, then the selection list, then the drift panel. The table is
// restored by calling its button's handler, so the list, its heading and SnowListMode are set
// together as by a click. The computed loads are not among the kept values; they come from the
// state.
void SnowWindow::RestoreKeptValues(const Values& values) {
    QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5, Text6};
    for (int i = 0; i < 6; ++i) {
        const std::string key = "Text" + std::to_string(i + 1);
        // The box's present text is passed as the default for a key that is not there.
        boxes[i]->setText(
            QString::fromStdString(Value(values, key.c_str(), boxes[i]->text().toStdString())));
    }
    Check3D1->setChecked(Number(values, "Sliding", 0, 1, 0) == 1);
    // Panels from before would otherwise stay up, since of these the button handlers called below
    // hide only Picture3.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel3D1, Panel3D2, Panel3D3, Picture3})
        w->hide();
    switch (static_cast<SnowList>(Number(values, "ListMode", 0, 4, 0))) {
    case SnowList::UseGroup:
        Command3D5_Click();
        break;
    case SnowList::Importance:
        Command3D2_Click();
        break;
    case SnowList::Exposure:
        Command3D4_Click();
        break;
    case SnowList::StructureType:
        Command3D3_Click();
        break;
    default:
        SnowListMode = SnowList::None;
        Label1->clear();
        List1->clear();
        break;
    }
    // The drift configuration of the job: its panel as it was, with its values where the drift
    // stored is of that configuration.
    const int16_t driftCase = app_.state.DriftCase;
    // The range is tested first because SelectDriftCase stores the number it gets and blanks the
    // fields before it finds that it doesn't know the case. Done sets the case to 0, so a panel
    // that was put away is not opened again.
    if (driftCase >= 1 && driftCase <= 4) {
        // Has to come before the outputs are filled, since it empties them and the bar. That is
        // also why no caption needs to be cleared below when there is no drift.
        SelectDriftCase(driftCase);
        const CalcState& s = app_.state;
        // Both tests are needed: a top load of 0 means no drift, and a drift worked out for
        // another configuration must not appear under this one. With a result of case 2 and case 3
        // open, the outputs stay empty.
        const bool drift = s.DriftTopLoad != 0 && s.DriftResultCase == driftCase;
        ShowDriftOutputs(drift);
        if (drift) Panel3D5->setCaption(DriftShownText);
    }
}

// Null while no map has been opened, so callers have to test it.
SnowMapDialog* SnowWindow::SnowMap() const {
    return snowMap_;
}

void SnowWindow::ShowSnowResults(const std::vector<std::string>& cleared) {
    // The namespace is written out because the member function of the same name hides the core
    // function here; without it the compiler would look only at the member.
    ReportLines r = corvane::ShowSnowResults(app_.state);
    // Lines about loads that a changed input has cleared go at the end, after the current results.
    r.lines.insert(r.lines.end(), cleared.begin(), cleared.end());
    List2->SetLines(r.lines);
    app_.dialogs.Messages(this, r.faults);
}

// Used when the importance, the exposure or the ground load from the map changes. The core
// function deals with what depends on the inputs and returns the lines that ShowSnowResults adds
// to the list. A use group pick does not come through here.
void SnowWindow::InputChanged() {
    ShowSnowResults(SnowInputsChanged(app_.state));
    // An open drift panel shows the drift as now worked out from its inputs, or nothing; also
    // while the window itself is hidden (a map dialog outlives it), so that it shows no values of
    // before when the window comes back.
    if (!Panel3D3->isHidden()) {
        const CalcState& s = app_.state;
        const bool drift = s.DriftTopLoad != 0 && s.DriftResultCase == s.DriftCase;
        ShowDriftOutputs(drift);
        Panel3D5->setCaption(drift ? DriftShownText : QString());
    }
}

void SnowWindow::Command3D1_Click() {
    Picture3->hide();
    // A map that still exists is brought forward instead of a second one being made. The
    // connection is made together with the dialog, so pressing the button again doesn't make
    // InputChanged run twice for one ENTER.
    if (!snowMap_) {
        snowMap_ = new SnowMapDialog(app_);
        connect(snowMap_, &SnowMapDialog::Accepted, this, &SnowWindow::InputChanged);
    }
    snowMap_->BringForward();
}

void SnowWindow::FillSelectionList(SnowList list, const QString& heading,
                                   const std::vector<std::string>& rows) {
    Picture3->hide();
    // Has to change with the rows: List1_Click reads a row number against this mode alone, and a
    // stale mode would apply the row to the wrong table.
    SnowListMode = list;
    Label1->setText(heading);
    // The use group and the factors are chosen with the arrow keys as in a drop-down list; a
    // roof case computes or opens its panel only when it is picked.
    List1->SetArrowKeys(list == SnowList::StructureType ? ListBox::ArrowKeys::Move
                                                        : ListBox::ArrowKeys::Choose);
    List1->SetLines(rows);
    List1->setFocus(); // the keys work in it at once
}

void SnowWindow::Command3D5_Click() {
    // The blank line takes row 0, so a row number is directly the index into the use group tables:
    // row 3 is UseGroupLetters[3]. Leaving it out would shift every choice by one.
    std::vector<std::string> rows{" "};
    for (int i = 1; i <= 12; ++i)
        rows.push_back(app_.state.UseGroupLetters[i] + "   " + app_.state.UseGroupNames[i]);
    FillSelectionList(SnowList::UseGroup, QStringLiteral("Select Use Group, click"), rows);
}

void SnowWindow::Command3D2_Click() {
    FillSelectionList(SnowList::Importance, QStringLiteral("STRUCTURE IMPORTANCE, Click to select"),
                      {SnowImportanceTexts.begin(), SnowImportanceTexts.end()});
}

void SnowWindow::Command3D4_Click() {
    FillSelectionList(SnowList::Exposure, QStringLiteral("SNOW EXPOSURE FACTORS, Click to select"),
                      {SnowExposureTexts.begin(), SnowExposureTexts.end()});
}

// List1_Click compares the row numbers of this table with SlopedRoof, CurvedRoof and the other
// roof case constants, so the texts must keep the order of those constants and no line may be put
// before them.
void SnowWindow::Command3D3_Click() {
    FillSelectionList(
        SnowList::StructureType,
        QStringLiteral("STRUCTURE TYPE, Click to select (dbl click to erase results)"),
        {SnowRoofCaseTexts.begin(), SnowRoofCaseTexts.end()});
}

void SnowWindow::ShowEntryPanel(const QString& prompt, const QString& picture, bool entry) {
    Panel3D1->show();
    Panel3D1->raise();
    Label2->setText(prompt);
    Text1->setAccessibleName(prompt);
    // Without entry the panel only shows a picture: box and ENTER are hidden and the focus stays
    // where it is. An empty picture path hides Picture1, as for the sloped roof, which asks for an
    // angle without a drawing.
    Text1->setVisible(entry);
    Command3D6->setVisible(entry);
    Picture1->setVisible(!picture.isEmpty());
    Picture1->setAccessibleDescription(prompt);
    if (!picture.isEmpty()) Picture1->SetPicture(app_.Pictures(), picture);
    // The cursor in the angle box, ready for the angle; or on ENTER's place, the list.
    if (entry) {
        Text1->setFocus();
        Text1->selectAll();
    }
}

void SnowWindow::List1_Click(int row) {
    // Clears what the previous row opened. The drift panel is not among these, so it stays open
    // while a factor is changed and InputChanged refreshes its values.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel3D1, Panel3D2, Picture1, Picture3})
        w->hide();
    CalcState& s = app_.state;
    switch (SnowListMode) {
    case SnowList::UseGroup:
        // The table has rows 0 to 12; another number would read outside UseGroupLetters.
        if (row < 0 || row > 12) return;
        s.UseGroup = s.UseGroupLetters[row]; // the blank line: an empty code
        // This window's list is brought up to date before other listeners hear of the change.
        ShowSnowResults();
        emit app_.shared.UseGroupChanged();
        return;
    case SnowList::Importance:
        SelectSnowImportance(s, row);
        InputChanged();
        return;
    case SnowList::Exposure:
        SelectSnowExposure(s, row);
        InputChanged();
        return;
    case SnowList::StructureType:
        break;
    default:
        return;
    }
    // The core takes the roof case first. If it stops, its messages are shown and no panel opens,
    // so the user isn't asked for an angle for a case that was refused.
    const Outcome o = SelectRoofCase(s, row);
    if (o.stopped) {
        app_.dialogs.Messages(this, o.messages);
        return;
    }
    // The sloped, curved and gable cases still need an angle, the multiple roof cases only show
    // their picture, and the drift case offers its four configurations. Other rows need nothing
    // more here, and their result appears at once.
    switch (row) {
    case SlopedRoof:
        ShowEntryPanel(QStringLiteral("Enter Roof slope, deg."), QString(), true);
        break;
    case CurvedRoof:
    case UnbalancedCurved:
        ShowEntryPanel(QStringLiteral("Enter Roof Ang. 'A'"), CurvedRoofPicture, true);
        break;
    case MultipleRoofs:
    case UnbalancedMultiPeak:
        ShowEntryPanel(QStringLiteral("Multiple Roofs"), MultipleRoofsPicture, false);
        break;
    case UnbalancedGable:
        ShowEntryPanel(QStringLiteral("Enter Slope, 'A'(deg)"), GablePicture, true);
        break;
    case DriftSurcharge:
        Panel3D2->show();
        Panel3D2->raise();
        break;
    default:
        break;
    }
    // The list is rewritten before the messages come up, so it already shows the new state behind
    // them. The angle, drift and erase handlers keep to the same idea of going back to the state
    // for the list.
    ShowSnowResults();
    app_.dialogs.Messages(this, o.messages);
}

void SnowWindow::List1_DblClick(int row) {
    // Only the structure type list erases: a double click on a factor must not lose a load.
    if (SnowListMode != SnowList::StructureType) return;
    // Erases in the state first; the list is then written afresh instead of having a line taken
    // out of it.
    EraseSnowResult(app_.state, row);
    ShowSnowResults();
}

void SnowWindow::Command3D6_Click() {
    Picture3->hide();
    const Outcome o = ApplyRoofAngle(app_.state, Text1->text().toStdString());
    // The diagram belongs to the unbalanced curved case alone and is drawn only once the angle is
    // accepted. It is shown before the entry panel is put away, so the strip always has a visible
    // panel and does not vanish in between.
    if (!o.stopped && app_.state.SnowRoofCase == UnbalancedCurved) {
        Picture3->Cls();
        DrawCurvedLoadDiagram(*Picture3);
        Picture3->show();
        Picture3->raise();
    }
    Command3D6->show();
    Text1->show();
    ShowSnowResults();
    app_.dialogs.Messages(this, o.messages);
    // A refused angle leaves the entry open for the angle; otherwise it is done.
    if (o.stopped) {
        Text1->setFocus();
        Text1->selectAll();
    } else {
        PutAway(Panel3D1);
    }
}

void SnowWindow::HideDriftFields() {
    // Hides the fields of every configuration, so that SelectDriftCase only has to show those of
    // the new one. A field added to the panel must be listed here too, or it would stay from one
    // case to the next.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label12, Label13, Label15, Label16, Label17, Text6, Text2, Text3, Text4, Text5, Label9,
             Label10, Label11, Label14, Label18, Label19, Label20})
        w->hide();
    for (QLabel* caption : driftCaptions_)
        caption->hide();
}

// Opens the drift panel for one of the four configurations. The case goes into the state, where
// RunDriftCalculation finds it, since DriftInputs doesn't carry it. The rest is cleared before the
// new fields show.
void SnowWindow::SelectDriftCase(int driftCase) {
    app_.state.DriftCase = static_cast<int16_t>(driftCase);
    Picture2->Cls();
    Panel3D5->setCaption(QString());
    HideDriftFields();
    ShowDriftOutputs(false); // another configuration's values are none of this one's
    // The inputs and outputs of each configuration.
    std::vector<QWidget*> shown;
    // Adds a value label together with its caption. It appends to the vector, so in each case
    // below the inputs must be assigned first; an assignment afterwards would drop the outputs
    // again.
    auto value = [this, &shown](QLabel* label) {
        shown.push_back(label);
        shown.push_back(findChild<QLabel*>(label->objectName() + QStringLiteral("Caption")));
    };
    switch (driftCase) {
    case 1:
    case 2:
        // Cases 1 and 2 share one width Wb and the outputs Wd, hb and hd; the separation S is
        // added for the adjacent roof. Case 3 takes two widths with the same outputs, and case 4
        // two widths with two drift widths and two heights.
        shown = {Label12, Text6, Label16, Text4};
        if (driftCase == 2) shown.insert(shown.end(), {Label17, Text5});
        for (QLabel* l : {Label9, Label14, Label18})
            value(l);
        break;
    case 3:
        shown = {Label13, Text2, Label15, Text3, Label16, Text4};
        for (QLabel* l : {Label9, Label14, Label18})
            value(l);
        break;
    case 4:
        shown = {Label13, Text2, Label15, Text3, Label16, Text4};
        for (QLabel* l : {Label10, Label11, Label14, Label19, Label20})
            value(l);
        break;
    default:
        return;
    }
    for (QWidget* w : shown)
        w->show();
    Panel3D3->show();
    // Placed after the fields are shown, because the panel's size is taken from its contents, and
    // on every opening, because the window may have been resized while the panel was hidden.
    PlaceDriftPanel();
    Panel3D3->raise();
    DrawDriftSketch(*Picture2, driftCase);
    // The cursor in the configuration's first box.
    (driftCase <= 2 ? Text6 : Text2)->setFocus();
}

// The panel's output values from the state, or empty where there is no drift.
void SnowWindow::ShowDriftOutputs(bool shown) {
    // Fills all seven labels whatever the configuration; SelectDriftCase decides which of them are
    // seen. Values have two decimals, so 3.456 reads 3.46.
    const CalcState& s = app_.state;
    const std::pair<QLabel*, float> values[] = {
        {Label9, s.DriftWidth},         {Label10, s.DriftWidth1}, {Label11, s.DriftWidth2},
        {Label14, s.BalancedSnowDepth}, {Label18, s.DriftHeight}, {Label19, s.DriftHeight1},
        {Label20, s.DriftHeight2}};
    for (const auto& [label, v] : values)
        label->setText(shown ? QString::fromStdString(Format(v, "0.00")) : QString());
}

void SnowWindow::Command3D11_Click() {
    // Every box is read, also those hidden for this configuration, which may still hold text from
    // another one. The texts are passed on as typed, and the core function turns them into
    // numbers.
    DriftInputs in;
    in.wb = Text6->text().toStdString();
    in.wb1 = Text2->text().toStdString();
    in.wb2 = Text3->text().toStdString();
    in.hr = Text4->text().toStdString();
    in.s = Text5->text().toStdString();
    in.sliding = Check3D1->isChecked();
    const Outcome o = RunDriftCalculation(app_.state, in);
    // A stopped run leaves the outputs, the bar and the results list as they were; only its
    // messages are shown.
    if (!o.stopped) {
        // A top load of 0 means that the run found no drift, and the outputs are then emptied
        // instead of showing zeros.
        const bool drift = app_.state.DriftTopLoad != 0;
        ShowDriftOutputs(drift);
        ShowSnowResults();
        // A run that finds no drift says why in the bar too.
        Panel3D5->setCaption(drift || o.messages.empty()
                                 ? DriftShownText
                                 : QString::fromStdString(o.messages.back()));
    }
    app_.dialogs.Messages(this, o.messages);
}

void SnowWindow::Command3D12_Click() {
    Picture2->Cls();
    // Unlike Done, this gives the drift up in the state, so the results list has to be rewritten.
    CancelDrift(app_.state);
    Panel3D3->hide();
    ShowSnowResults();
}

void SnowWindow::Command3D13_Click() {
    Picture2->Cls();
    // Ends the configuration but leaves the drift's results in the state, so the results list
    // needs no rewriting.
    app_.state.DriftCase = 0;
    PutAway(Panel3D3);
}

// A panel put away gives the keys back to the list, where the next roof case is picked.
void SnowWindow::PutAway(QWidget* panel) {
    // Asked before hiding, since Qt moves the focus away from a widget that gets hidden. With no
    // focus widget at all the answer is false, and the list does not take the focus from a control
    // outside the panel.
    const bool hadFocus = panel->isAncestorOf(QApplication::focusWidget());
    panel->hide();
    if (hadFocus) List1->setFocus();
}

void SnowWindow::Command3D14_Click() {
    Picture3->hide();
    // The window is hidden, not destroyed: its boxes and list keep their contents, and the map
    // dialog can still reach InputChanged.
    hide();
}

void SnowWindow::Command3D15_Click() {
    // The state is cleared first, so that the list written below shows what is left after it.
    ClearSnowResults(app_.state);
    Picture3->hide();
    ShowSnowResults();
}

void SnowWindow::hlp_Click() {
    app_.help.Open(this);
}

} // namespace corvane
