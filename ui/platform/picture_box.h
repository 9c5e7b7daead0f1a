#pragma once

// A picture box that keeps what was drawn on it, in twips, and repaints it scaled to the screen:
// straight lines, unfilled boxes and texts with their font, size, weight, slant and colour.
// Texts are written at the current position, which moves down a line after each, as the
// platform's picture boxes do. Tests read the drawing list.

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <span>
#include <vector>

namespace corvane {

// 1440 twips to the inch; at 96 dpi a pixel is 15 twips.
inline double TwipsToPixels(double twips, double dpi = 96.0) {
    return twips * dpi / 1440.0;
}
int Twips(int twips); // pixels on this screen for a size in twips

class PictureBox : public QWidget {
    Q_OBJECT
public:
    struct Item {
        enum Kind { Line, Box, Text } kind;
        QPoint a, b; // twips; a text sits with its top left at a
        QString text;
        QString fontName;
        double fontSize = 8.25;
        bool bold = false;
        bool italic = false;
        QColor color;
    };

    explicit PictureBox(QWidget* parent = nullptr);

    void Cls(); // empties the drawing and moves the current position to the top left
    void Line(int x1, int y1, int x2, int y2);
    void Box(int x1, int y1, int x2, int y2);
    void Print(const QString& text); // at the current position, then to the next line
    void PrintAt(int x, int y, const QString& text);

    void SetFontName(const QString& name) { font_ = name; }
    void SetFontSize(double points) { size_ = points; }
    void SetBold(bool on) { bold_ = on; }
    void SetItalic(bool on) { italic_ = on; }
    void SetForeColor(const QColor& c) { color_ = c; }
    void SetCurrentX(int twips) { x_ = twips; }
    void SetCurrentY(int twips) { y_ = twips; }
    void SetBackColor(const QColor& c);

    const std::vector<Item>& Items() const { return items_; }
    int Count(Item::Kind kind) const;

    // The widget's size for a picture of this many twips.
    void SetSizeTwips(int width, int height);
    // Draws a picture of this many twips scaled to whatever size the widget is given, texts
    // included, instead of at the screen's twips.
    void SetDrawingSize(int width, int height) { drawing_ = QSize(width, height); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont FontFor(const Item& item) const;

    std::vector<Item> items_;
    QString font_ = QStringLiteral("MS Sans Serif");
    double size_ = 8.25;
    bool bold_ = false, italic_ = false;
    QColor color_ = Qt::black;
    int x_ = 0, y_ = 0;
    QSize drawing_; // empty: drawn at the screen's twips
};

// The drawings of the program, in twips: straight lines given as a table, and labels written with
// bold off at a point.
struct PictureLine {
    int x1, y1, x2, y2;
};
// Lines in twips, from a table of the drawing's own or written in place.
void DrawLines(PictureBox& box, std::span<const PictureLine> lines);
inline void DrawLines(PictureBox& box, std::initializer_list<PictureLine> lines) {
    DrawLines(box, std::span<const PictureLine>(lines.begin(), lines.size()));
}
void DrawLabel(PictureBox& box, int x, int y, const char* text);

// A face that has no metric-compatible substitute on this platform maps to the nearest one:
// the Windows sans faces to Liberation Sans; the rest pass through for fontconfig.
QString ScreenFontFamily(const QString& name);

} // namespace corvane
