// Every text on a coloured ground can be read: between the text's colour and the ground behind it
// a contrast of at least 4.5:1 (relative luminance, as the accessibility guidelines define it),
// in the about box, on the main window's banner and in every drawing and map.

#include "ui_test.h"

#include "app/about_box.h"
#include "app/banner.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/picture_store.h"

#include <QDirIterator>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>
#include <map>

using namespace corvane;

namespace {

double Luminance(const QColor& c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of `area` of `image` has: the ground a text lies on.
QColor MostOf(const QImage& image, const QRect& area) {
    std::map<QRgb, int> count;
    const QRect in = area & image.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            ++count[image.pixel(x, y)];
    QRgb most = 0;
    int n = -1;
    for (const auto& [rgb, k] : count)
        if (k > n) most = rgb, n = k;
    return QColor::fromRgb(most);
}

// The colour of `area` of `image` that comes closest to `text`.
QColor WorstOf(const QImage& image, const QRect& area, const QColor& text) {
    QColor worst = image.pixelColor(area.topLeft());
    const QRect in = area & image.rect();
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (Contrast(image.pixelColor(x, y), text) < Contrast(worst, text))
                worst = image.pixelColor(x, y);
    return worst;
}

QString Describe(const QString& where, const QString& text, const QColor& fg, const QColor& bg) {
    return QStringLiteral("%1 \"%2\": %3 on %4 is %5:1")
        .arg(where, text, fg.name(), bg.name())
        .arg(Contrast(fg, bg), 0, 'f', 2);
}

struct SvgText {
    QString text;
    QRectF box; // where it is drawn, in the picture's units
    QColor colour;
};

// The texts of a picture, each with the box it is drawn in.
QList<SvgText> TextsOf(const QByteArray& svg) {
    QList<SvgText> out;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text"))
            continue;
        const auto a = xml.attributes();
        const QString fill = a.value(QLatin1String("fill")).toString();
        QFont font(a.hasAttribute(QLatin1String("font-family"))
                       ? a.value(QLatin1String("font-family")).toString()
                       : QStringLiteral("Liberation Sans"));
        font.setPixelSize(qRound(a.value(QLatin1String("font-size")).toDouble()));
        font.setBold(a.value(QLatin1String("font-weight")) == QLatin1String("bold"));
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        const QFontMetricsF fm(font);
        const qreal width = fm.horizontalAdvance(text);
        qreal x = a.value(QLatin1String("x")).toDouble();
        const qreal y = a.value(QLatin1String("y")).toDouble();
        const auto anchor = a.value(QLatin1String("text-anchor"));
        if (anchor == QLatin1String("middle")) x -= width / 2;
        if (anchor == QLatin1String("end")) x -= width;
        out << SvgText{text, QRectF(x, y - fm.ascent(), width, fm.ascent() + fm.descent()),
                       fill.isEmpty() ? QColor(Qt::black) : QColor(fill)};
    }
    return out;
}

} // namespace

class LegibilityTest : public QObject {
    Q_OBJECT

private slots:
    void contrastAsTheGuidelinesCountIt() {
        QCOMPARE(qRound(Contrast(Qt::black, Qt::white) * 100), 2100);
        QCOMPARE(qRound(Contrast(QColor(255, 0, 0), Qt::white) * 100), 400);
        QCOMPARE(qRound(Contrast(QColor(0x76, 0x76, 0x76), Qt::white) * 100), 454);
    }

    // The titles keep their red and yellow; their ground is what makes them readable.
    void aboutBoxTitlesStandOutFromTheirGround() {
        TestApp t;
        AboutBox box;
        box.show();
        QApplication::setActiveWindow(&box);
        QApplication::processEvents();
        const QImage seen = box.Picture2->grab().toImage();
        const QColor ground = MostOf(seen, seen.rect());
        bool red = false, yellow = false;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) {
                red |= seen.pixel(x, y) == qRgb(255, 0, 0);
                yellow |= seen.pixel(x, y) == qRgb(255, 255, 0);
            }
        QVERIFY(red && yellow);
        for (const QColor& text : {QColor(255, 0, 0), QColor(255, 255, 0)})
            QVERIFY2(Contrast(text, ground) >= 4.5,
                     qPrintable(Describe(QStringLiteral("about box"), {}, text, ground)));
    }

    // The banner's strip is shaded: every point behind a line counts.
    void bannerLinesOnTheirStrip() {
        TestApp t;
        Banner banner;
        const QImage strip = RenderSvg(QStringLiteral(":/banner.svg"), banner.size()).toImage();
        for (const Banner::Line& line : Banner::Lines) {
            const QFontMetricsF fm(banner.LineFont(line));
            const QRect box = fm.boundingRect(line.text).translated(line.at).toAlignedRect();
            QVERIFY(strip.rect().contains(box));
            const QColor ground = WorstOf(strip, box, line.colour);
            QVERIFY2(
                Contrast(line.colour, ground) >= 4.5,
                qPrintable(Describe(QStringLiteral("banner"), line.text, line.colour, ground)));
        }
    }

    // Every text of every drawing and map against the ground most of its box lies on.
    void everyPictureText() {
        TestApp t;
        QStringList faint;
        int texts = 0;
        QDirIterator pictures(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files,
                              QDirIterator::Subdirectories);
        while (pictures.hasNext()) {
            const QString path = pictures.next();
            if (path.startsWith(QLatin1String(":/qt-project.org"))) continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray svg = file.readAll();
            QString bare = QString::fromUtf8(svg);
            bare.remove(QRegularExpression(QStringLiteral("<text[^>]*>.*?</text>"),
                                           QRegularExpression::DotMatchesEverythingOption));
            QSvgRenderer renderer(bare.toUtf8());
            QVERIFY2(renderer.isValid(), qPrintable(path));
            const QRectF view = renderer.viewBoxF();
            QImage image(view.size().toSize(), QImage::Format_RGB32);
            image.fill(Qt::white); // the picture boxes' ground
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            for (const SvgText& text : TextsOf(svg)) {
                ++texts;
                const QRect box = text.box.translated(-view.topLeft()).toAlignedRect();
                const QColor under = MostOf(image, box);
                if (Contrast(text.colour, under) < 4.5)
                    faint << Describe(path, text.text, text.colour, under);
            }
        }
        QVERIFY(texts > 300);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
    }
};

CORVANE_UI_TEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
