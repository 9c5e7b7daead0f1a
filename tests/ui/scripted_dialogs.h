#pragma once

// The dialogs as a test scripts them: every text shown is recorded, and input boxes, questions,
// the font, print and file dialogs and the save question answer from queues the test fills.

#include "ui/platform/dialogs.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStringList>

#include <deque>
#include <optional>

namespace corvane {

class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString kind; // "message", "question", "input"
        QString text;
        QString title;
        QString current = {}; // what an input box opened with
    };

    std::vector<Shown> shown;
    std::deque<std::optional<QString>> inputs; // nullopt = Cancel
    std::deque<bool> answers;
    std::optional<QFont> font;
    QString pdfFile;                    // empty: the print dialog is cancelled
    std::deque<QString> files;          // the file dialogs' answers; an empty text = Cancel
    std::deque<SaveChoice> saveChoices; // empty: Cancel

    std::optional<QString> NextFile(const QString& title) {
        shown.push_back({"file", title, title});
        const QString f = files.empty() ? QString() : files.front();
        if (!files.empty()) files.pop_front();
        if (f.isEmpty()) return std::nullopt;
        return f;
    }

    void Message(QWidget*, const QString& text, const QString& title = {}) override {
        shown.push_back({"message", text, title.isEmpty() ? AppTitle : title});
    }
    bool Question(QWidget*, const QString& text, const QString& title = {}) override {
        shown.push_back({"question", text, title.isEmpty() ? AppTitle : title});
        const bool a = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    }
    std::optional<QString> Input(QWidget*, const QString& prompt, const QString& title,
                                 const QString& current) override {
        shown.push_back({"input", prompt, title, current});
        std::optional<QString> a;
        if (!inputs.empty()) {
            a = inputs.front();
            inputs.pop_front();
        }
        return a;
    }
    std::optional<QFont> ChooseFont(QWidget*, const QFont&) override { return font; }
    // What the print dialog opened with: its title, the page size, the file offered and the
    // printer's document name.
    QString offeredTitle;
    QPageSize offeredPage;
    QString offeredFile;
    QString offeredDocName;
    bool SetUpPrinter(QWidget*, QPrinter& printer, const QString& title) override {
        offeredTitle = title;
        offeredDocName = printer.docName();
        offeredPage = printer.pageLayout().pageSize();
        offeredFile =
            printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
        if (pdfFile.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        return true;
    }

    // The print preview opens for real, offscreen, and is closed once it has laid out its pages.
    int previewPages = -1;
    QPageSize previewPage;
    void Preview(QWidget* parent, QPrinter& printer,
                 const std::function<void(QPrinter&)>& paint) override {
        shown.push_back({"preview", printer.docName(), QStringLiteral("Print Preview")});
        QPrintPreviewDialog dialog(&printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter* device) { paint(*device); });
        dialog.show();
        QApplication::processEvents();
        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
        previewPages = pages ? pages->pageCount() : -1;
        previewPage = printer.pageLayout().pageSize();
        // The preview's own Print, onto a PDF file, as its print dialog would set it.
        if (!previewPdfFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(previewPdfFile);
            paint(printer);
        }
    }
    QString previewPdfFile;

    std::optional<QString> SaveFileName(QWidget*, const QString& title, const QString&,
                                        const QString&) override {
        return NextFile(title);
    }
    std::optional<QString> OpenFileName(QWidget*, const QString& title, const QString&) override {
        return NextFile(title);
    }
    SaveChoice AskToSave(QWidget*, const QString& text) override {
        shown.push_back({"save?", text, AppTitle});
        if (saveChoices.empty()) return SaveChoice::Cancel;
        const SaveChoice c = saveChoices.front();
        saveChoices.pop_front();
        return c;
    }

    // The message texts, in order.
    QStringList Messages() const {
        QStringList out;
        for (const auto& s : shown)
            if (s.kind == "message") out << s.text;
        return out;
    }
};

} // namespace corvane
