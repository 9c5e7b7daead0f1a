/*
 * Runs the program's modal dialogs with Qt: each call blocks until the user closes its box, then
 * hands the answer back as a plain value.
 */
#include "platform/dialogs.h"

#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace corvane {

void QtDialogs::Message(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? AppTitle : title, text, QMessageBox::Ok,
                    parent);
    box.exec();
}

bool QtDialogs::Question(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title.isEmpty() ? AppTitle : title, text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Any way out other than Yes counts as no.
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::Input(QWidget* parent, const QString& prompt, const QString& title) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    dialog.resize(qMax(dialog.sizeHint().width(), 360), dialog.sizeHint().height());
    // Cancelling and accepting an empty box both give an empty text, so a caller cannot tell them
    // apart.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

std::optional<QFont> QtDialogs::ChooseFont(QWidget* parent, const QFont& current) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, parent, QStringLiteral("Report Font"));
    // On Cancel getFont still returns a font, so only the flag shows that nothing was chosen.
    if (!ok) return std::nullopt;
    return font;
}

bool QtDialogs::SetUpPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Report"));
    // Accepting writes the user's choices into the caller's printer.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace corvane
