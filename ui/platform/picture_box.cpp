#include "ui/platform/picture_box.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace corvane {

namespace {

// How much narrower the Windows sans faces are than Liberation Sans, on the average.
constexpr double NarrowerFace = 0.88;

} // namespace

int Twips(int twips) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return qRound(TwipsToPixels(twips, dpi));
}

QString ScreenFontFamily(const QString& name) {
    if (name == QLatin1String("MS Sans Serif") || name == QLatin1String("System") ||
        name == QLatin1String("Helv"))
        return QStringLiteral("Liberation Sans");
    return name;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    SetBackColor(Qt::white);
}

void PictureBox::SetBackColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
}

void PictureBox::SetSizeTwips(int width, int height) {
    setFixedSize(Twips(width), Twips(height));
}

void PictureBox::Cls() {
    items_.clear();
    x_ = y_ = 0;
    update();
}

void PictureBox::Line(int x1, int y1, int x2, int y2) {
    items_.push_back({Item::Line, {x1, y1}, {x2, y2}, {}, {}, 0, false, false, color_});
    x_ = x2;
    y_ = y2;
    update();
}

void PictureBox::Box(int x1, int y1, int x2, int y2) {
    items_.push_back({Item::Box, {x1, y1}, {x2, y2}, {}, {}, 0, false, false, color_});
    x_ = x2;
    y_ = y2;
    update();
}

void PictureBox::PrintAt(int x, int y, const QString& text) {
    x_ = x;
    y_ = y;
    Print(text);
}

void PictureBox::Print(const QString& text) {
    Item item{Item::Text, {x_, y_}, {}, text, font_, size_, bold_, italic_, color_};
    items_.push_back(item);
    // Next line: the current position goes back to the left edge, one line height down.
    const QFontMetricsF fm(FontFor(item));
    x_ = 0;
    y_ += qRound(fm.height() * 1440.0 / 96.0);
    update();
}

void DrawLines(PictureBox& box, std::span<const PictureLine> lines) {
    for (const auto& l : lines)
        box.Line(l.x1, l.y1, l.x2, l.y2);
}

void DrawLabel(PictureBox& box, int x, int y, const char* text) {
    box.SetBold(false);
    box.PrintAt(x, y, QString::fromLatin1(text));
}

int PictureBox::Count(Item::Kind kind) const {
    int n = 0;
    for (const auto& i : items_)
        n += i.kind == kind;
    return n;
}

QFont PictureBox::FontFor(const Item& item) const {
    QFont f(ScreenFontFamily(item.fontName));
    f.setPointSizeF(item.fontSize);
    f.setBold(item.bold);
    f.setItalic(item.italic);
    return f;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double dpi = logicalDpiX();
    double k = dpi / 1440.0; // pixels per twip
    double textScale = 1.0;
    if (!drawing_.isEmpty()) {
        const double fit =
            std::min(width() / double(drawing_.width()), height() / double(drawing_.height()));
        textScale = fit / k;
        k = fit;
    }
    // Texts are measured at 96 dpi in Print; scale them with the screen like everything else.
    for (const auto& item : items_) {
        p.setPen(QPen(item.color, 1.0));
        const QPointF a(item.a.x() * k, item.a.y() * k), b(item.b.x() * k, item.b.y() * k);
        switch (item.kind) {
        case Item::Line:
            p.drawLine(a, b);
            break;
        case Item::Box:
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(a, b).normalized());
            break;
        case Item::Text: {
            QFont f = FontFor(item);
            f.setPointSizeF(f.pointSizeF() * textScale);
            p.setFont(f);
            const QFontMetricsF fm(f, this);
            // The Windows sans face the drawings were laid out for is narrower than the face
            // that stands in for it: its texts are drawn as narrow, so that they keep clear of
            // each other and of the lines.
            const bool narrower = ScreenFontFamily(item.fontName) != item.fontName &&
                                  item.fontName != QLatin1String("Arial");
            p.save();
            p.translate(a.x(), a.y() + fm.ascent());
            if (narrower) p.scale(NarrowerFace, 1.0);
            p.drawText(QPointF(0, 0), item.text);
            p.restore();
            break;
        }
        }
    }
}

} // namespace corvane
