/*
 * Shows a small non-modal box with the logo, the product title and a contact block, closed by its
 * OK button. The constructor builds the widgets and ends in Form_Load, which sizes and centres the
 * box and stores the two title lines. The texts are printed later: showEvent calls Form_Activate,
 * which clears both picture boxes and prints into them, so the titles must be stored before the
 * first show.
 */
#include "app/about_box.h"

#include "core/documents/program_version.h"
#include "ui/platform/center_form.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/picture_store.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace corvane {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ABOUT"));
    setWindowTitle(QStringLiteral("ABOUT"));
    // Closing deletes the box, so it must be made with new, and a plain pointer to it is dead once
    // it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(RenderSvg(QStringLiteral(":/logo.svg"), QSize(96, 96), devicePixelRatioF()));
    Image1->setFixedSize(96, 96);
    Image1->setAccessibleName(QStringLiteral("Corvane Design Loads logo"));

    Picture2 = new PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->SetSizeTwips(5400, 1000);
    Picture2->SetBackColor(QColor(10, 16, 32)); // deep enough for the red title to read

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetSizeTwips(7200, 2160);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setMinimumWidth(90);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    layout->addWidget(Image1, 0, 0, Qt::AlignTop);
    layout->addWidget(Picture2, 0, 1);
    layout->addWidget(Picture1, 1, 0, 1, 2);
    layout->addWidget(Command1, 2, 0, 1, 2, Qt::AlignRight);

    connect(Command1, &QPushButton::clicked, this, &AboutBox::Command1_Click);
    EscapeCloses(this);
    AssignMnemonics(this);
    Picture1->setAccessibleName(QStringLiteral("Contact"));
    Picture1->setAccessibleDescription(
        QStringLiteral("The maker of the program and how to reach them."));
    Picture2->setAccessibleName(QStringLiteral("Title"));
    Picture2->setAccessibleDescription(
        QStringLiteral("The product title: Design Loads, BOCA Load Specification."));
    // Last, because Form_Load fits the box to its layout, which must hold every widget by then.
    Form_Load();
}

void AboutBox::Form_Load() {
    adjustSize();
    // Centred after adjustSize, since a later change of size would shift the middle.
    CenterForm(this);
    title1_ = QStringLiteral("Design Loads");
    title2_ = QStringLiteral("BOCA Load Specification");
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt also sends a show event when a minimised window is restored, so the printing can run
    // several times for one box.
    Form_Activate();
}

// Written afresh each time the box becomes active, so it never shows the texts twice.
void AboutBox::Form_Activate() {
    Picture1->Cls();
    Picture1->SetFontName(QStringLiteral("Times New Roman"));
    Picture1->SetFontSize(15);
    Picture1->SetItalic(true);
    Picture1->SetCurrentX(120);
    Picture1->SetCurrentY(90);
    Picture1->Print(QStringLiteral("Corvane Engineering Software"));
    Picture1->SetItalic(false);
    Picture1->SetFontSize(10);
    const QString contact[] = {
        QStringLiteral("Structural design tools for the building professional"),
        QStringLiteral("%1, version %2")
            .arg(QString::fromUtf8(ProgramName), QString::fromUtf8(ProgramVersion)),
        QStringLiteral("Support: %1").arg(QString::fromUtf8(ProgramContact)),
        QStringLiteral("Loads to the 1990 edition of the BOCA National Building Code"),
        QStringLiteral("Maps drawn on the US Census Bureau's state outlines (us-atlas)"),
        QStringLiteral("ZIP code places: zipcodes 8.0.0, copyright 2007 Dav Glass, BSD licence"),
    };
    // Only X is set for each line; Y stays where the last Print left it, so the lines stack
    // without positions of their own.
    for (const QString& line : contact) {
        Picture1->SetCurrentX(120);
        Picture1->Print(line);
    }

    Picture2->Cls();
    Picture2->SetFontName(QStringLiteral("Times New Roman"));
    // Italic, bold and colour are set again in full because the last run left them as the second
    // title line needs them: upright, plain and yellow.
    Picture2->SetItalic(true);
    Picture2->SetBold(true);
    Picture2->SetForeColor(QColor(255, 0, 0));
    Picture2->SetFontSize(15);
    Picture2->SetCurrentX(180);
    Picture2->SetCurrentY(120);
    Picture2->Print(title1_);
    // The size stays at 15, so the two title lines differ in style and colour but not in size.
    Picture2->SetBold(false);
    Picture2->SetItalic(false);
    Picture2->SetForeColor(QColor(255, 255, 0));
    Picture2->SetCurrentX(180);
    Picture2->Print(title2_);
}

void AboutBox::Command1_Click() {
    close();
}

} // namespace corvane
