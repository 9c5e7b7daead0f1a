#pragma once

// What every window is handed: the shared calculation state, the dialogs, the help viewer and
// the picture store. The program owns one; tests make their own.

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace corvane {

struct CalcState;
class Dialogs;
class HelpViewer;
class PictureStore;

// Says that a value two windows show was written by one of them, so that the other shows the new
// value at once (the use group is one value for the seismic and the snow window).
class SharedValues : public QObject {
    Q_OBJECT
signals:
    void UseGroupChanged();
};

class AppContext {
public:
    AppContext(CalcState& s, Dialogs& d, HelpViewer& h) : state(s), dialogs(d), help(h) {}
    ~AppContext();

    CalcState& state;
    Dialogs& dialogs;
    HelpViewer& help;
    SharedValues shared;

    // The job's file, empty until the job was saved or opened: printing to a file starts at its
    // name.
    QString jobFile;

    // The report's printing font: the one chosen with Fonts, else the default one.
    std::optional<QFont> printFont;
    QFont PrintFont() const;

    // The hidden picture store, loaded on first use.
    PictureStore& Pictures();

private:
    QPointer<PictureStore> pictures_;
};

} // namespace corvane
