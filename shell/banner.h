#pragma once

// The main window's banner: the product mark on its strip (a picture) with the product's name and
// the line naming the building code written over it in the screen's own font.

#include <QPixmap>
#include <QWidget>

namespace corvane {

class Banner : public QWidget {
    Q_OBJECT
public:
    explicit Banner(QWidget* parent = nullptr);
    static const QString Title;
    static const QString Subtitle;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap strip_;
};

} // namespace corvane
