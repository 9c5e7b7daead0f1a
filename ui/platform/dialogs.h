#pragma once

// Every message box, question, input box, font choice and printer set-up of the program goes
// through this interface, so that tests can answer them from a script.

#include <QFont>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace corvane {

inline const QString AppTitle = QStringLiteral("Corvane Design Loads");

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message with an OK button; an empty title means the application's title.
    virtual void Message(QWidget* parent, const QString& text, const QString& title = {}) = 0;
    // A Yes/No question with a question icon; true for Yes.
    virtual bool Question(QWidget* parent, const QString& text, const QString& title = {}) = 0;
    // An input box that opens with `current` in it; nothing when cancelled.
    virtual std::optional<QString> Input(QWidget* parent, const QString& prompt,
                                         const QString& title, const QString& current) = 0;
    // The font dialog; nothing when cancelled.
    virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& current) = 0;
    // The platform's print dialog (which also offers a PDF file), titled by what it prints;
    // false when cancelled.
    virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer, const QString& title) = 0;
    // The print preview of what `paint` puts on a printer, with its own page set-up and Print
    // buttons (which print on `printer`); returns when it is closed.
    virtual void Preview(QWidget* parent, QPrinter& printer,
                         const std::function<void(QPrinter&)>& paint) = 0;
    // The file dialogs for a job: the chosen path, or nothing when cancelled.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& title,
                                                const QString& suggested,
                                                const QString& filter) = 0;
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& title,
                                                const QString& filter) = 0;
    // Save, Discard or Cancel, for a job with unsaved changes.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice AskToSave(QWidget* parent, const QString& text) = 0;

    // One message box per text, in order.
    void Messages(QWidget* parent, const std::vector<std::string>& texts) {
        for (const auto& t : texts)
            Message(parent, QString::fromStdString(t));
    }
};

// The program's own: QMessageBox, QInputDialog, QFontDialog, QPrintDialog, QPrintPreviewDialog.
class QtDialogs : public Dialogs {
public:
    void Message(QWidget* parent, const QString& text, const QString& title = {}) override;
    bool Question(QWidget* parent, const QString& text, const QString& title = {}) override;
    std::optional<QString> Input(QWidget* parent, const QString& prompt, const QString& title,
                                 const QString& current) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& current) override;
    bool SetUpPrinter(QWidget* parent, QPrinter& printer, const QString& title) override;
    void Preview(QWidget* parent, QPrinter& printer,
                 const std::function<void(QPrinter&)>& paint) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& title,
                                        const QString& suggested, const QString& filter) override;
    std::optional<QString> OpenFileName(QWidget* parent, const QString& title,
                                        const QString& filter) override;
    SaveChoice AskToSave(QWidget* parent, const QString& text) override;
};

} // namespace corvane
