#pragma once

// Places widgets at the rectangles of a window drawn in twips, scaled to the container. The
// container is never smaller than the design at the scale where every widget gets at least its
// minimum size (so no text is clipped, whatever the screen's font), and a larger container
// stretches every rectangle with it, so that lists and pictures grow with the window.

#include <QLayout>
#include <QList>
#include <QRect>

namespace corvane {

class TwipsLayout : public QLayout {
public:
    // `origin`: the twips of the design's top left corner, subtracted from every rectangle
    // added (for a panel whose caption sits above the container).
    TwipsLayout(QWidget* container, QSize designTwips, QPoint origin = {});
    ~TwipsLayout() override;

    void Add(QWidget* widget, QRect twips);

    // Pixels per twip at the default size: 1/15 at 96 dpi, or more where a widget needs it.
    double Scale() const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        QRect twips;
    };
    QList<Entry> entries_;
    QSize design_;
    QPoint origin_;
};

} // namespace corvane
