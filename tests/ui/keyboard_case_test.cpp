// A whole case in every window with the keyboard alone: Alt and a caption's letter, Tab, the
// arrow keys in the lists, typing, Enter and Escape, always sent to the control that has the
// focus, as a user's keys are.

#include "all_windows.h"

#include "platform/keyboard.h"
#include "platform/panel3d.h"
#include "seismic/zone_map_dialog.h"

#include <QLabel>

using namespace corvane;

namespace {

QWidget* Focus() {
    QWidget* f = QApplication::focusWidget();
    return f ? f : QApplication::activeWindow();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* to = Focus();
    QVERIFY(to);
    QTest::keyClick(to, key, modifiers);
}

void Write(const QString& text) {
    QTest::keyClicks(Focus(), text);
}

// Alt and the letter the caption shows underlined.
void Alt(const QString& caption) {
    const QChar m = Mnemonic(caption);
    QVERIFY2(!m.isNull(), qPrintable(caption));
    Key(Qt::Key(m.toUpper().unicode()), Qt::AltModifier);
}
// A button pressed so shows itself pressed a moment before it acts.
void Alt(const QAbstractButton* b) {
    Alt(b->text());
    QTRY_VERIFY(!b->isDown());
}

void Activate(QWidget* window) {
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), window);
}

// The arrow key, in a list that has the focus, until the row is picked (as a user watches the
// rows go by).
void DownTo(QListWidget* list, int row) {
    QCOMPARE(Focus(), list);
    for (int i = 0; i <= row && list->currentRow() < row; ++i)
        Key(Qt::Key_Down);
    QCOMPARE(list->currentRow(), row);
}

// Tab until the control has the focus (at most a round of the window).
void TabTo(QWidget* control) {
    for (int i = 0; i < 200 && Focus() != control; ++i)
        Key(Qt::Key_Tab);
    QCOMPARE(Focus(), control);
}

} // namespace

class KeyboardCaseTest : public QObject {
    Q_OBJECT

private slots:
    // Zone 4, use group B, I = K = S = 1, T = 0.5 s, two floors of 1000 lbs: V = 188.56 lbs.
    void seismicLoads() {
        TestApp t;
        SeismicWindow w(t.app);
        w.show();
        Activate(&w);

        Alt(w.Command3D1); // the zone map
        ZoneMapDialog* map = w.ZoneMap();
        QVERIFY(map);
        Activate(map);
        Alt(map->Command3D5);
        Key(Qt::Key_Return);
        QCOMPARE(t.state.SeismicZone, int16_t(4));
        Activate(&w);

        struct {
            QAbstractButton* table;
            int row;
        } const picks[] = {{w.Command3D2, 2}, {w.Command3D3, 1}, {w.Command3D4, 10},
                           {w.Command3D7, 1}};
        for (const auto& pick : picks) {
            Alt(pick.table);
            QCOMPARE(w.List1->currentRow(), -1);
            DownTo(w.List1, pick.row);
        }
        QCOMPARE(t.state.UseGroup, std::string("B"));

        Alt(w.Command3D5); // the natural period
        DownTo(w.List1, 1);
        QVERIFY(w.Panel3D2->isVisible());
        for (QLineEdit* box : {w.Text1, w.Text2, w.Text3}) {
            TabTo(box);
            Write(QStringLiteral("100"));
        }
        Key(Qt::Key_Return);
        QVERIFY(!w.Panel3D2->isVisible());

        Alt(w.Command3D6); // the floors
        QVERIFY(w.Panel3D3->isVisible());
        TabTo(w.Text4);
        Write(QStringLiteral("2"));
        Key(Qt::Key_Return);
        int floor = 1;
        for (const char* height : {"10", "0"}) {
            TabTo(w.List3);
            DownTo(w.List3, floor++);
            TabTo(w.Text5);
            Write(QStringLiteral("1000"));
            TabTo(w.Text6);
            Write(QString::fromLatin1(height));
            Key(Qt::Key_Return);
        }
        Key(Qt::Key_Escape);
        QVERIFY(!w.Panel3D3->isVisible());

        Alt(w.Command3D10);
        QVERIFY2(t.dialogs.Messages().isEmpty(), qPrintable(t.dialogs.Messages().join(", ")));
        QCOMPARE(Rows(w.List4).value(1),
                 QStringLiteral("Total Base Shear Force, in the width dir. = 188.56 lbs"));
    }
};

CORVANE_UI_TEST_MAIN(KeyboardCaseTest)
#include "keyboard_case_test.moc"
