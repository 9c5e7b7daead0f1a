/*
 * Answers the program's dialog requests with modal Qt dialogs. Each method builds or calls one,
 * blocks until the user closes it, and turns the outcome into a bool, an optional or a SaveChoice,
 * so callers see no Qt result codes. Apart from the printer passed in, no state is kept between
 * calls.
 */
#include "ui/platform/dialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace corvane {

namespace {

// The box's icon, named for screen readers by what it says.
void NameIcon(QMessageBox& box, const QString& name) {
    // The label is looked up by the object name Qt gives it internally; if none is found, the icon
    // just stays unnamed.
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(name);
}

} // namespace

// Texts of a message may quote a job from anyone: shown as written, never read as markup.
void QtDialogs::Message(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? AppTitle : title, text, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::Question(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? AppTitle : title, text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    NameIcon(box, QStringLiteral("Question"));
    // Any result but Yes counts as No, including Escape or closing the box.
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::Input(QWidget* parent, const QString& prompt,
                                        const QString& title, const QString& current) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    // The labels are reached as children because QInputDialog has no setter for their text format;
    // this comes after setLabelText so that the prompt's label exists.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(current);
    // Widens a narrow dialog only: a hint of 250 becomes 360, while 420 stays.
    dialog.resize(qMax(dialog.sizeHint().width(), 360), dialog.sizeHint().height());
    // An accepted empty text comes back as an empty string, so callers can tell it from a cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

std::optional<QFont> QtDialogs::ChooseFont(QWidget* parent, const QFont& current) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, parent, QStringLiteral("Report Font"));
    // On cancel getFont still returns a font, so only the flag tells a choice from a cancel.
    if (!ok) return std::nullopt;
    return font;
}

bool QtDialogs::SetUpPrinter(QWidget* parent, QPrinter& printer, const QString& title) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::Preview(QWidget* parent, QPrinter& printer,
                        const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    // The signal comes again whenever the preview must be redrawn or is printed, so paint has to
    // give the same pages on each run. Capturing it by reference works because exec returns before
    // paint goes out of scope.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* device) { paint(*device); });
    // A page in full height, as far as the screen allows.
    const QRect screen =
        parent && parent->screen() ? parent->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // On a free area of 1024 by 768 this gives 760 by 691: the width is capped by 760, the height
    // by nine tenths of the screen.
    dialog.resize(std::min(760, screen.width() * 9 / 10), std::min(900, screen.height() * 9 / 10));
    dialog.exec();
}

} // namespace corvane

namespace corvane {

std::optional<QString> QtDialogs::SaveFileName(QWidget* parent, const QString& title,
                                               const QString& suggested, const QString& filter) {
    const QString path = QFileDialog::getSaveFileName(parent, title, suggested, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::OpenFileName(QWidget* parent, const QString& title,
                                               const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent, title, QString(), filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

Dialogs::SaveChoice QtDialogs::AskToSave(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, AppTitle, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    NameIcon(box, QStringLiteral("Warning"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Escape and closing the box land here with Cancel, so a job is discarded only by an explicit
    // choice.
    default:
        return SaveChoice::Cancel;
    }
}

} // namespace corvane
