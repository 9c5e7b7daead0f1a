#pragma once

// ABOUT: the product title and the maker's contact block.

#include <QDialog>

class QPushButton;
class QLabel;

namespace corvane {

class PictureBox;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* Image1;        // the maker's logo
    PictureBox* Picture1;  // the maker's contact block
    PictureBox* Picture2;  // the product title lines
    QPushButton* Command1; // "OK"

    void Command1_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    QString title1_, title2_;
};

} // namespace corvane
