// The calculation sheet's diagrams as drawn: by the paint calls a recording device receives,
// bars and arrows in proportion to the values they stand for, heights to the heights, pressures
// pointing toward a surface or away from it as their sign says; by the pixels of an image, every
// drawing kept inside the area it is given; on the printed pages, a diagram whole on one page,
// after its line, starting the next page where it does not fit at the foot of one, with every line
// of the document printed once and in order; and in the viewer, under its row.

#include "ui_test.h"

#include "core/documents/calculation_sheet.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/wind/wind_calc.h"
#include "print/report_printer.h"
#include "print/sheet_diagrams.h"
#include "ui/viewer/report_window.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace corvane;

namespace {

// --- a paint engine that records what is drawn --------------------------------------------

struct Drawn {
    enum Kind { Line, Rect, Polygon, Polyline, Path, Text } kind;
    int page = 0;
    QPolygonF points; // a line's two ends, a rectangle's corners, a polygon's points
    QRectF box;       // where it lies
    QString text;
    bool stroked = false; // drawn with a pen, not only filled
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<Drawn> drawn;
    int page = 0;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& changed) override {
        if (changed.state() & QPaintEngine::DirtyTransform) transform_ = changed.transform();
        if (changed.state() & QPaintEngine::DirtyPen) pen_ = changed.pen().style() != Qt::NoPen;
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            Add(Drawn::Line, QPolygonF{lines[i].p1(), lines[i].p2()});
    }
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i)
            Add(Drawn::Line, QPolygonF{QPointF(lines[i].p1()), QPointF(lines[i].p2())});
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            Add(Drawn::Rect, QPolygonF(rects[i]));
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i)
            Add(Drawn::Rect, QPolygonF(QRectF(rects[i])));
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        Add(mode == PolylineMode ? Drawn::Polyline : Drawn::Polygon,
            QPolygonF(QList<QPointF>(points, points + count)));
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        QPolygonF p;
        for (int i = 0; i < count; ++i)
            p << QPointF(points[i]);
        Add(mode == PolylineMode ? Drawn::Polyline : Drawn::Polygon, p);
    }
    void drawPath(const QPainterPath& path) override { Add(Drawn::Path, path.boundingRect()); }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
        Add(Drawn::Rect, QPolygonF(r));
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        Add(Drawn::Text, QPolygonF{p});
        drawn.back().text = item.text();
    }

private:
    void Add(Drawn::Kind kind, QPolygonF points) {
        points = transform_.map(points);
        drawn.push_back({kind, page, points, points.boundingRect(), {}, pen_});
    }
    void Add(Drawn::Kind kind, const QRectF& box) {
        const QRectF b = transform_.mapRect(box);
        drawn.push_back({kind, page, QPolygonF(b), b, {}, pen_});
    }
    QTransform transform_;
    bool pen_ = true;
};

// An image-sized device whose drawing is recorded.
class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(int width, int height) : width_(width), height_(height) {}
    mutable RecordingEngine engine;
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return width_;
        case PdmHeight:
            return height_;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 150;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return width_ * 254 / 1500; // the size in millimetres
        }
    }

private:
    int width_, height_;
};

// A PDF writer's pages, as the printer lays them out, recorded instead of written.
class RecordingWriter : public QPdfWriter {
public:
    explicit RecordingWriter(const QString& file) : QPdfWriter(file) {}
    mutable RecordingEngine engine;
    bool newPage() override {
        ++engine.page;
        return true;
    }

protected:
    QPaintEngine* paintEngine() const override { return &engine; }
};

// --- jobs ---------------------------------------------------------------------------------

CalcState Job() {
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Diagrams";
    s.ReportEngineer = "J. Smith";
    s.ReportDate = "1/2/90";
    return s;
}

// Floors at uneven heights and weights, so that no two forces, shears or storeys are alike.
CalcState Seismic() {
    CalcState s = Job();
    s.SeismicAv = 0.2f;
    s.SeismicImportance = 1;
    s.ForceFactorK = 0.67f;
    s.SoilFactorS = 1.2f;
    [&] { QVERIFY(!ComputeNaturalPeriod(s, {"52", "60", "40", 1, false}).stopped); }();
    [&] {
        QVERIFY(
            !PasteFloors(s, "120000\t10\n95000\t22\n143000\t31\n60000\t45\n30000\t52\n").stopped);
    }();
    [&] { QVERIFY(!CalculateLateralLoads(s).stopped); }();
    return s;
}

CalcState Wind(const char* angle) {
    CalcState s = Job();
    s.WindExposure = 2;
    s.BaseWindSpeed = 90;
    s.WindImportance = 1.05f;
    [&] {
        QVERIFY(
            !CalculateWindPressures(s, {{"10", "30", "100", "50", ""}, WallStructure, 0}).stopped);
        QVERIFY(
            !CalculateWindPressures(s, {{"25", "", "60", "40", angle}, RoofStructure, 0}).stopped);
    }();
    return s;
}

CalcState Drift(int configuration) {
    CalcState s = Job();
    s.GroundSnowLoad = 30;
    s.SnowExposure = 0.7f;
    s.SnowImportance = 1;
    s.DriftCase = static_cast<int16_t>(configuration);
    [&] { QVERIFY(!RunDriftCalculation(s, {"100", "60", "20", "8", "5", false}).stopped); }();
    return s;
}

// `n` floors of uneven weights and heights, their loads computed.
CalcState Floors(int n) {
    CalcState s = Seismic();
    std::string table;
    for (int i = 1; i <= n; ++i)
        table += std::to_string(20000 + 3000 * (i % 7) + 500 * i) + "\t" +
                 std::to_string(12 * i + (i % 3)) + "\n";
    [&] { QVERIFY(!PasteFloors(s, table).stopped); }();
    [&] {
        QVERIFY(
            !ComputeNaturalPeriod(s, {std::to_string(12 * n + 1), "60", "40", 1, false}).stopped);
    }();
    [&] { QVERIFY(!CalculateLateralLoads(s).stopped); }();
    return s;
}

SheetDiagram DiagramOf(const CalcState& s, size_t k = 0) {
    const ReportLines sheet = BuildCalculationSheet(s);
    return k < sheet.diagrams.size() ? sheet.diagrams[k].diagram : SheetDiagram{};
}

// `n` floors as Floors(n) gives them and the wind wall of L by B on them, exposure B at 90 mph:
// the sheet's wind on the building, with the earthquake's storeys beside it unless `seismic` is
// false.
CalcState Tower(int n, const char* l, const char* b, bool seismic = true) {
    CalcState s = Floors(n);
    s.WindExposure = 1;
    s.BaseWindSpeed = 90;
    s.WindImportance = 1;
    const std::string h = std::to_string(12 * n + 1);
    [&] { QVERIFY(!CalculateWindPressures(s, {{"0", h, l, b, ""}, WallStructure, 0}).stopped); }();
    if (!seismic) s.BaseShearWidth = s.BaseShearDepth = 0;
    return s;
}

// The wind on the building's diagram of one direction (0 width, 1 depth).
SheetDiagram BuildingWindOf(const CalcState& s, int direction = 0) {
    for (const auto& f : BuildCalculationSheet(s).diagrams)
        if (f.diagram.kind == SheetDiagram::Kind::BuildingWind && direction-- == 0)
            return f.diagram;
    return {};
}

double ValueOf(const SheetDiagram& d, const std::string& name, const std::string& level = {}) {
    for (const DiagramValue& v : d.values)
        if (v.name == name && v.level == level) return v.value;
    return std::nan("");
}

QFont Font() {
    return DefaultReportFont();
}

// What the diagram draws, recorded, in an area of `width` by its height.
std::vector<Drawn> Record(const SheetDiagram& d, qreal width = 1400) {
    auto* device = new RecordingDevice(static_cast<int>(width) + 100, 4000);
    {
        QPainter p(device);
        p.setFont(QFont(Font(), device));
        const QFontMetricsF fm(p.font(), device);
        DrawDiagram(p, d, QRectF(50, 50, width, DiagramHeight(d, fm, width)));
    }
    std::vector<Drawn> out = device->engine.drawn;
    delete device;
    return out;
}

std::vector<Drawn> Of(const std::vector<Drawn>& all, Drawn::Kind kind) {
    std::vector<Drawn> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [&](const Drawn& d) { return d.kind == kind; });
    return out;
}

// The arrows: each line whose end is the tip of a head (a triangle drawn after it).
std::vector<QLineF> Arrows(const std::vector<Drawn>& all) {
    std::vector<QLineF> out;
    for (size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].kind == Drawn::Line && all[i + 1].kind == Drawn::Polygon &&
            all[i + 1].points.size() == 3 &&
            QLineF(all[i].points[1], all[i + 1].points[0]).length() < 1e-6)
            out.emplace_back(all[i].points[0], all[i].points[1]);
    return out;
}

// Each of `lengths` is `values` times one scale, to within a part in a thousand.
void ExpectProportional(const std::vector<double>& lengths, const std::vector<double>& values,
                        const char* what) {
    QCOMPARE(lengths.size(), values.size());
    QVERIFY2(!values.empty() && values[0] != 0, what);
    const double scale = lengths[0] / values[0];
    QVERIFY2(scale > 0, what);
    for (size_t i = 0; i < values.size(); ++i)
        QVERIFY2(std::abs(lengths[i] - values[i] * scale) <=
                     1e-3 * std::abs(values[i] * scale) + 1e-6,
                 qPrintable(QStringLiteral("%1 %2: %3 drawn for %4 at %5 a unit")
                                .arg(QString::fromLatin1(what))
                                .arg(i)
                                .arg(lengths[i])
                                .arg(values[i])
                                .arg(scale)));
}

} // namespace

class SheetDiagramsTest : public QObject {
    Q_OBJECT

private slots:
    // The forces as arrows at the floors, the shears as bars over the storeys and the moments at
    // the levels: each as long as its value, at the height of its floor.
    void storeyBarsAreToScale() {
        const SheetDiagram d = DiagramOf(Seismic());
        QCOMPARE(d.kind, SheetDiagram::Kind::Storey);
        const int n = 5;
        std::vector<double> f, v, m, h{0};
        for (int i = 1; i <= n; ++i) {
            const std::string level = std::to_string(i);
            f.push_back(ValueOf(d, "F_x", level));
            v.push_back(ValueOf(d, "V_x", level));
            m.push_back(ValueOf(d, "M_x", level));
            h.push_back(ValueOf(d, "h_x", level));
        }
        const std::vector<Drawn> drawn = Record(d);

        // The forces: one arrow a floor, from the bottom up.
        std::vector<QLineF> arrows = Arrows(drawn);
        QCOMPARE(static_cast<int>(arrows.size()), n);
        std::sort(arrows.begin(), arrows.end(),
                  [](const QLineF& a, const QLineF& b) { return a.y1() > b.y1(); });
        std::vector<double> lengths, heights;
        for (const QLineF& a : arrows) {
            QVERIFY(a.dy() == 0 && a.dx() > 0); // pointing along the force
            lengths.push_back(a.length());
        }
        ExpectProportional(lengths, f, "F_x");

        // The shears: a bar a storey, from the ground up, as high as the storey.
        std::vector<Drawn> bars = Of(drawn, Drawn::Rect);
        std::erase_if(bars, [](const Drawn& r) { return !r.stroked; }); // the labels' grounds
        QCOMPARE(static_cast<int>(bars.size()), n);
        std::sort(bars.begin(), bars.end(),
                  [](const Drawn& a, const Drawn& b) { return a.box.bottom() > b.box.bottom(); });
        const qreal ground = bars[0].box.bottom();
        lengths.clear();
        std::vector<double> storeys;
        for (int i = 0; i < n; ++i) {
            lengths.push_back(bars[i].box.width());
            heights.push_back(bars[i].box.height());
            storeys.push_back(h[i + 1] - h[i]);
            if (i > 0) QCOMPARE(bars[i].box.bottom(), bars[i - 1].box.top());
        }
        ExpectProportional(lengths, v, "V_x");
        ExpectProportional(heights, storeys, "storey heights");
        // The floors' arrows at their heights above the ground, to the same scale: each at the
        // top of its storey's bar.
        std::vector<double> above;
        for (size_t i = 0; i < arrows.size(); ++i) {
            above.push_back(ground - arrows[i].y1());
            QCOMPARE(arrows[i].y1(), bars[i].box.top());
        }
        ExpectProportional(above, std::vector<double>(h.begin() + 1, h.end()), "h_x");

        // The moments: a line from the base's up through each floor's, 0 at the top.
        const std::vector<Drawn> lines = Of(drawn, Drawn::Polyline);
        QCOMPARE(lines.size(), size_t(1));
        const QPolygonF& line = lines[0].points;
        QCOMPARE(line.size(), n + 1);
        QCOMPARE(line.first().y(), ground);
        const qreal zero = line.last().x(); // the top floor's moment is 0
        QCOMPARE(m.back(), 0.0);
        lengths.clear();
        for (int i = 0; i + 1 < n; ++i)
            lengths.push_back(line[i + 1].x() - zero);
        lengths.push_back(line[0].x() - zero);
        std::vector<double> moments(m.begin(), m.end() - 1);
        moments.push_back(ValueOf(d, "M_x", "Base"));
        ExpectProportional(lengths, moments, "M_x");
    }

    // Every pressure an arrow as long as its value, toward its surface where it is positive and
    // away from it where it is negative; the roof's along the normal of its slope.
    void windArrowsAreToScaleAndSigned() {
        for (const char* angle : {"25", "35", "0"}) {
            const SheetDiagram d = DiagramOf(Wind(angle));
            QCOMPARE(d.kind, SheetDiagram::Kind::WindSection);
            std::vector<QLineF> arrows = Arrows(Record(d));
            // The wind's arrow, furthest left, is no pressure.
            const auto wind = std::min_element(
                arrows.begin(), arrows.end(), [](const QLineF& a, const QLineF& b) {
                    return std::min(a.x1(), a.x2()) < std::min(b.x1(), b.x2());
                });
            QVERIFY(wind != arrows.end());
            arrows.erase(wind);
            struct Part {
                const char* name;
                QPointF outward; // the surface's outward direction (the roof's: its side)
            };
            const Part parts[] = {{"windward bottom", {-1, 0}}, {"windward top", {-1, 0}},
                                  {"leeward bottom", {1, 0}},   {"leeward top", {1, 0}},
                                  {"roof windward", {-1, -1}},  {"roof lee", {1, -1}}};
            QCOMPARE(arrows.size(), std::size(parts));
            // The walls' arrows are level; each stands left of the building's middle on the
            // windward side, right of it on the leeward side, the bottom's under the top's.
            qreal least = 1e9, most = -1e9;
            for (const QLineF& a : arrows) {
                least = std::min({least, a.x1(), a.x2()});
                most = std::max({most, a.x1(), a.x2()});
            }
            const qreal middle = (least + most) / 2;
            auto windward = [&](const QLineF& a) { return (a.x1() + a.x2()) / 2 < middle; };
            std::map<std::string, QLineF> at;
            for (const QLineF& a : arrows) {
                if (a.dy() != 0) {
                    at[windward(a) ? "roof windward" : "roof lee"] = a;
                    continue;
                }
                const bool bottom = std::any_of(arrows.begin(), arrows.end(), [&](const QLineF& b) {
                    return b.dy() == 0 && windward(b) == windward(a) && b.y1() < a.y1();
                });
                at[std::string(windward(a) ? "windward" : "leeward") +
                   (bottom ? " bottom" : " top")] = a;
            }
            QCOMPARE(at.size(), std::size(parts));
            std::vector<double> lengths, values;
            for (const Part& part : parts) {
                const double p = ValueOf(d, part.name);
                const QLineF a = at.at(part.name);
                lengths.push_back(a.length());
                values.push_back(std::abs(p));
                // Toward the surface (against its outward side) when positive, else away.
                const QPointF dir = (a.p2() - a.p1()) / a.length();
                const double along = dir.x() * part.outward.x() + dir.y() * part.outward.y();
                QVERIFY2(p >= 0 ? along < 0 : along > 0,
                         qPrintable(QStringLiteral("%1 %2 at %3 deg.")
                                        .arg(QString::fromLatin1(part.name))
                                        .arg(p)
                                        .arg(QString::fromLatin1(angle))));
            }
            ExpectProportional(lengths, values, angle);
        }
    }

    // The drift against the step: its height over the balanced snow and its width, and the
    // balanced depth, to one scale.
    void driftProfileIsToScale() {
        for (int configuration : {1, 2}) {
            const SheetDiagram d = DiagramOf(Drift(configuration));
            QCOMPARE(d.kind, SheetDiagram::Kind::Drift);
            // The level snow on the higher roof, then the drift's surface: peak, toe, end, roof.
            std::vector<Drawn> surfaces = Of(Record(d), Drawn::Polyline);
            QCOMPARE(surfaces.size(), size_t(2));
            const QPolygonF& s = surfaces[1].points;
            QCOMPARE(s.size(), 4);
            const qreal peak = s[0].y(), level = s[1].y(), roof = s[3].y();
            QCOMPARE(s[2].y(), level);
            const double hb = ValueOf(d, "hb"), hd = ValueOf(d, "hd");
            const double width = ValueOf(d, "w") - (configuration == 2 ? ValueOf(d, "S") : 0);
            ExpectProportional({level - peak, s[1].x() - s[0].x(), roof - level}, {hd, width, hb},
                               configuration == 1 ? "configuration 1" : "configuration 2");
        }
    }

    // Every diagram of every kind, on a page's width and on a narrow one, with values and
    // labels far beyond the usual, inks nothing outside its area and something inside it.
    void everyDiagramStaysInItsArea() {
        CalcState tall = Seismic();
        std::string table;
        for (int i = 1; i <= 100; ++i)
            table += std::to_string(900000000 + 7 * i) + "\t" + std::to_string(3 * i) + "\n";
        QVERIFY(!PasteFloors(tall, table).stopped);
        QVERIFY(!ComputeNaturalPeriod(tall, {"300", "60", "40", 1, false}).stopped);
        QVERIFY(!CalculateLateralLoads(tall).stopped);
        std::vector<SheetDiagram> diagrams = {DiagramOf(Seismic()),
                                              DiagramOf(Seismic(), 1),
                                              DiagramOf(tall),
                                              DiagramOf(Wind("25")),
                                              DiagramOf(Wind("0")),
                                              BuildingWindOf(Tower(3, "100", "150")),
                                              BuildingWindOf(Tower(30, "20", "300"), 1),
                                              BuildingWindOf(Tower(30, "20", "300", false))};
        for (int c = 1; c <= 4; ++c)
            diagrams.push_back(DiagramOf(Drift(c)));
        SheetDiagram wild = diagrams[3]; // a text far longer than a page, a value far larger
        wild.title = std::string(400, 'W');
        wild.values[2].value = 1e30;
        wild.values[2].text = std::string(200, '9') + " psf";
        diagrams.push_back(wild);
        SheetDiagram negative = diagrams[0]; // forces against the direction, a moment too
        for (DiagramValue& v : negative.values)
            if (v.name == "F_x" || (v.name == "M_x" && v.level == "2")) v.value = -v.value;
        diagrams.push_back(negative);
        for (const SheetDiagram& d : diagrams) {
            for (int width : {1100, 420}) {
                QImage image(width + 200, 2400, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter p(&image);
                p.setFont(QFont(Font(), &image));
                const QFontMetricsF fm(p.font(), &image);
                const qreal height = DiagramHeight(d, fm, width);
                QVERIFY(height > 8 * fm.lineSpacing() && height < 2000);
                const QRect area(100, 100, width, static_cast<int>(height));
                DrawDiagram(p, d, area);
                p.end();
                int inside = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        if (qGray(image.pixel(x, y)) > 250) continue;
                        QVERIFY2(area.contains(x, y),
                                 qPrintable(QStringLiteral("%1: ink at %2, %3 outside %4 wide")
                                                .arg(QString::fromStdString(d.title.substr(0, 40)))
                                                .arg(x)
                                                .arg(y)
                                                .arg(width)));
                        ++inside;
                    }
                QVERIFY2(inside > area.width() * area.height() / 100, d.title.c_str());
            }
        }
    }

    // A storey diagram labels the same floors in every panel, each with its own F_x, V_x and M_x
    // (in kips and kip-ft, as the sheet writes them), the force beside its arrow, the shear at
    // its storey's middle; the top floor's force at its arrow's tip.
    void storeyLabelsAreTheirOwnFloors() {
        for (const int floors : {3, 12, 40, 100}) {
            const SheetDiagram d = DiagramOf(Floors(floors));
            QCOMPARE(d.kind, SheetDiagram::Kind::Storey);
            const std::vector<Drawn> drawn = Record(d);
            const QFontMetricsF fm(Font(), nullptr);
            // The texts by their middle, as the device's metrics place them.
            auto device = std::make_unique<RecordingDevice>(1500, 4000);
            const QFontMetricsF dfm(QFont(Font(), device.get()), device.get());
            struct Label {
                QString text;
                qreal x, y;
            };
            std::vector<Label> labels;
            for (const Drawn& t : Of(drawn, Drawn::Text))
                labels.push_back({t.text, t.points[0].x(),
                                  t.points[0].y() - (dfm.ascent() - dfm.descent()) / 2});
            auto text = [&](const char* name, const std::string& level) {
                for (const DiagramValue& v : d.values)
                    if (v.name == name && v.level == level)
                        return QString::fromStdString(v.text.substr(0, v.text.find(' ')));
                return QString();
            };
            auto xOf = [&](const QString& title) {
                for (const Label& l : labels)
                    if (l.text.contains(title + QStringLiteral(" ("))) return l.x;
                return -1.0;
            };
            const qreal fx = xOf(QStringLiteral("F_x")), vx = xOf(QStringLiteral("V_x")),
                        mx = xOf(QStringLiteral("M_x"));
            QVERIFY(fx > 0 && vx > fx && mx > vx);
            // The floors labelled on the axis: "96  1152.0", with their heights.
            const QRegularExpression axis(QStringLiteral("^(\\d+)  (\\d+\\.\\d)$"));
            std::map<int, qreal> floorY;
            for (const Label& l : labels)
                if (const auto m = axis.match(l.text); m.hasMatch() && l.x < fx)
                    floorY[m.captured(1).toInt()] = l.y;
            QVERIFY2(floorY.count(floors) == 1, "the top floor is labelled");
            QVERIFY(static_cast<int>(floorY.size()) >= std::min(floors, 10));
            // y against h, from the top floor and the ground
            const qreal ground = [&] {
                for (const Label& l : labels)
                    if (l.text == QStringLiteral("Ground")) return l.y;
                return 0.0;
            }();
            const double top = ValueOf(d, "h_x", std::to_string(floors));
            auto yAt = [&](double h) {
                return ground + (floorY[floors] - ground) * static_cast<qreal>(h / top);
            };
            int f = 0, m = 0, v = 0;
            for (const auto& [floor, y] : floorY) {
                const std::string level = std::to_string(floor);
                const double below = floor == 1 ? 0 : ValueOf(d, "h_x", std::to_string(floor - 1));
                const qreal middle = (yAt(below) + yAt(ValueOf(d, "h_x", level))) / 2;
                for (const Label& l : labels) {
                    const bool onFloor = std::abs(l.y - y) < 1,
                               atMiddle = std::abs(l.y - middle) < 1;
                    if (onFloor && l.x > fx && l.x < vx) {
                        QCOMPARE(l.text, text("F_x", level));
                        ++f;
                    } else if (onFloor && l.x > mx) {
                        QCOMPARE(l.text, text("M_x", level));
                        ++m;
                    } else if (atMiddle && l.x > vx && l.x < mx) {
                        QCOMPARE(l.text, text("V_x", level));
                        ++v;
                    }
                }
            }
            QCOMPARE(f, static_cast<int>(floorY.size()));
            QCOMPARE(m, static_cast<int>(floorY.size()));
            QCOMPARE(v, static_cast<int>(floorY.size()));
            // No figure in the panels but those of the floors labelled, and the base's moment.
            int inPanels = 0;
            for (const Label& l : labels)
                if (l.x > fx && !l.text.contains(QLatin1Char('(')) &&
                    l.text.contains(QLatin1Char('.')))
                    ++inPanels;
            QCOMPARE(inPanels, 3 * static_cast<int>(floorY.size()) + 1);
            // The top floor's force a character's width beyond its arrow's tip.
            const std::vector<QLineF> arrows = Arrows(drawn);
            const auto topArrow = std::min_element(
                arrows.begin(), arrows.end(),
                [](const QLineF& a, const QLineF& b) { return a.p2().y() < b.p2().y(); });
            QVERIFY(topArrow != arrows.end());
            for (const Label& l : labels)
                if (std::abs(l.y - floorY[floors]) < 1 && l.x > fx && l.x < vx) {
                    const qreal gap = l.x - topArrow->p2().x();
                    QVERIFY2(gap >= 0.9 * dfm.horizontalAdvance(QLatin1Char('0')) &&
                                 gap <= 2 * dfm.horizontalAdvance(QLatin1Char('0')),
                             qPrintable(QStringLiteral("%1 floors: %2").arg(floors).arg(gap)));
                }
        }
    }

    // No label lies on the rest of the drawing (a hatching, a bar, an arrow, a line) nor on
    // another label; a dashed leader stops a character's width short of its figure, so that no
    // value reads as negative.
    void labelsKeepClearOfTheDrawing() {
        std::vector<SheetDiagram> diagrams;
        for (const int floors : {3, 12, 40, 100})
            diagrams.push_back(DiagramOf(Floors(floors)));
        for (const int floors : {3, 12, 33})
            for (const int direction : {0, 1})
                diagrams.push_back(BuildingWindOf(Tower(floors, "60", "140"), direction));
        diagrams.push_back(BuildingWindOf(Tower(12, "100", "150", false)));
        diagrams.push_back(DiagramOf(Wind("25")));
        diagrams.push_back(DiagramOf(Wind("0")));
        for (int c = 1; c <= 4; ++c)
            diagrams.push_back(DiagramOf(Drift(c)));
        for (const SheetDiagram& d : diagrams) {
            for (const int width : {1100, 640}) {
                auto draw = [&](DiagramLabels& labels) {
                    QImage image(width + 200, 2400, QImage::Format_RGB32);
                    image.fill(Qt::white);
                    QPainter p(&image);
                    p.setFont(QFont(Font(), &image));
                    const QFontMetricsF fm(p.font(), &image);
                    DrawDiagram(p, d, QRectF(100, 100, width, DiagramHeight(d, fm, width)),
                                &labels);
                    return image;
                };
                DiagramLabels without{false, {}}, with;
                const QImage bare = draw(without), full = draw(with);
                QCOMPARE(without.labels.size(), with.labels.size());
                const QString what = QStringLiteral("%1 at %2: ")
                                         .arg(QString::fromStdString(d.title.substr(0, 44)))
                                         .arg(width);
                auto ink = [](const QImage& image, const QRectF& r) {
                    for (int y = static_cast<int>(std::ceil(r.top())); y < r.bottom(); ++y)
                        for (int x = static_cast<int>(std::ceil(r.left())); x < r.right(); ++x)
                            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 200) return true;
                    return false;
                };
                const qreal ch =
                    QFontMetricsF(QFont(Font(), &full), &full).horizontalAdvance(QLatin1Char('0'));
                const QRegularExpression figure(QStringLiteral("^-?\\d+\\.\\d+$"));
                for (size_t i = 0; i < without.labels.size(); ++i) {
                    const QRectF box = without.labels[i].box.adjusted(1, 1, -1, -1);
                    // Whole, never cut at the area's edge.
                    QVERIFY2(box.left() >= 100 && box.right() <= 100 + width,
                             qPrintable(what + QStringLiteral("%1 beyond the area at %2")
                                                   .arg(without.labels[i].text)
                                                   .arg(box.x())));
                    QVERIFY2(!ink(bare, box),
                             qPrintable(what + QStringLiteral("%1 on the drawing at %2, %3")
                                                   .arg(without.labels[i].text)
                                                   .arg(box.x())
                                                   .arg(box.y())));
                    for (size_t j = 0; j < i; ++j)
                        QVERIFY2(!box.intersects(without.labels[j].box.adjusted(1, 1, -1, -1)),
                                 qPrintable(what + QStringLiteral("two labels at %1, %2: %3 and %4")
                                                       .arg(box.x())
                                                       .arg(box.y())
                                                       .arg(without.labels[i].text,
                                                            without.labels[j].text)));
                    if (d.kind != SheetDiagram::Kind::Storey ||
                        !figure.match(without.labels[i].text).hasMatch())
                        continue;
                    // A character's width either side of a figure is clear of its leader, at
                    // the height of the digits' middle, where a minus sign would stand.
                    const QRectF& whole = without.labels[i].box;
                    const QRectF side =
                        whole.adjusted(0, 0.3 * whole.height(), 0, -0.3 * whole.height());
                    for (const QRectF& margin :
                         {QRectF(side.left() - 0.8 * ch, side.top(), 0.8 * ch - 1, side.height()),
                          QRectF(side.right() + 1, side.top(), 0.8 * ch - 1, side.height())})
                        QVERIFY2(!ink(full, margin),
                                 qPrintable(what + QStringLiteral("a leader at %1 at %2, %3")
                                                       .arg(without.labels[i].text)
                                                       .arg(side.x())
                                                       .arg(side.y())));
                }
            }
        }
    }

    // The wind on the building: the windward profile a polygon that steps at each band edge, as
    // far out as each band's pressure, heights to scale; each storey's shears of wind (below) and
    // earthquake (above) as long as their values, from one axis.
    void buildingWindStepsAtTheBandsAndBarsToScale() {
        for (const bool seismic : {true, false}) {
            const SheetDiagram d = BuildingWindOf(Tower(12, "100", "150", seismic));
            QCOMPARE(d.kind, SheetDiagram::Kind::BuildingWind);
            std::vector<double> z{0}, p;
            for (int k = 1; !std::isnan(ValueOf(d, "z", std::to_string(k))); ++k) {
                z.push_back(ValueOf(d, "z", std::to_string(k)));
                p.push_back(ValueOf(d, "p", std::to_string(k)));
            }
            QCOMPARE(p.size(), size_t(5)); // H = 145 ft: four bands and the fifth begun
            const std::vector<Drawn> drawn = Record(d);
            const auto profile = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& x) {
                return x.kind == Drawn::Polygon &&
                       static_cast<size_t>(x.points.size()) == 2 * p.size() + 2;
            });
            QVERIFY(profile != drawn.end());
            const QPolygonF& points = profile->points;
            const qreal wall = points[0].x(), ground = points[0].y();
            std::vector<double> out, up, edges;
            for (size_t k = 0; k < p.size(); ++k) {
                // Each band's two corners at its edges, level with the next band's.
                QCOMPARE(points[2 * k + 1].x(), points[2 * k + 2].x());
                out.push_back(wall - points[2 * k + 1].x());
                if (k > 0) {
                    up.push_back(ground - points[2 * k + 1].y());
                    edges.push_back(z[k]);
                }
                QCOMPARE(points[2 * k + 2].y(),
                         k + 1 < p.size() ? points[2 * k + 3].y() : points.back().y());
            }
            up.push_back(ground - points.back().y());
            edges.push_back(z.back());
            ExpectProportional(out, p, "p");
            ExpectProportional(up, edges, "band edges");

            // The shear bars: stroked rectangles right of the section, below its top.
            std::vector<Drawn> bars = Of(drawn, Drawn::Rect);
            const qreal plotTop = points.back().y();
            std::erase_if(bars, [&](const Drawn& r) {
                return !r.stroked || r.box.left() < 50 + 0.5 * 1400 || r.box.top() < plotTop - 1;
            });
            const int n = 12;
            QCOMPARE(static_cast<int>(bars.size()), seismic ? 2 * n : n);
            std::sort(bars.begin(), bars.end(), [](const Drawn& a, const Drawn& b) {
                return a.box.bottom() > b.box.bottom();
            });
            std::vector<double> lengths, values;
            for (size_t i = 0; i < bars.size(); ++i) {
                QCOMPARE(bars[i].box.left(), bars[0].box.left());
                lengths.push_back(bars[i].box.width());
                const std::string level = std::to_string(seismic ? i / 2 + 1 : i + 1);
                // In a storey, the wind's below and the earthquake's above it.
                values.push_back(ValueOf(d, seismic && i % 2 ? "seismic V_x" : "wind V_x", level));
            }
            ExpectProportional(lengths, values, "V_x");
        }
    }

    // The wind section draws the building to its proportions, its height against its length L,
    // and says so; a building too slender or too flat for that is said not to be to scale.
    void theWindSectionIsToScaleOrSaysSo() {
        const struct {
            const char* h2;
            const char* l;
            bool toScale;
        } rows[] = {{"30", "100", true}, {"60", "40", true}, {"390", "10", false}};
        for (const auto& r : rows) {
            CalcState s = Job();
            s.WindExposure = 2;
            s.BaseWindSpeed = 90;
            s.WindImportance = 1;
            QVERIFY(!CalculateWindPressures(s, {{"10", r.h2, r.l, "50", ""}, WallStructure, 0})
                         .stopped);
            const SheetDiagram d = DiagramOf(s);
            const std::vector<Drawn> drawn = Record(d);
            // The building: the outline of five points, ground to eave to ground.
            const auto outline = std::find_if(drawn.begin(), drawn.end(), [](const Drawn& x) {
                return x.kind == Drawn::Polyline && x.points.size() == 5;
            });
            QVERIFY(outline != drawn.end());
            const QPolygonF& b = outline->points;
            const qreal width = b[4].x() - b[0].x(), height = b[0].y() - b[1].y();
            const double ratio = std::stod(r.h2) / std::stod(r.l);
            if (r.toScale) QVERIFY(std::abs(height / width - ratio) < 0.01 * ratio);
            const QString note =
                r.toScale ? QStringLiteral("The building is drawn to scale: its height against "
                                           "its length L = %1 ft.")
                                .arg(QLatin1String(r.l))
                          : QStringLiteral("The building is not drawn to scale.");
            const std::vector<Drawn> texts = Of(drawn, Drawn::Text);
            QVERIFY2(std::any_of(texts.begin(), texts.end(),
                                 [&](const Drawn& t) { return t.text == note; }),
                     qPrintable(note));
        }
    }

    // A diagram under a line at every row of a page: it is printed whole on one page, under its
    // line; where it does not fit at the foot of the page, it starts the next one (its line
    // left where it is, at the foot); and every line is printed once, in order.
    void aDiagramIsNeverSplitAcrossPages() {
        const SheetDiagram d = DiagramOf(Wind("25"));
        QVERIFY(!d.values.empty());
        bool samePage = false, nextPage = false;
        QTemporaryDir dir;
        for (int before = 0; before <= 70; ++before) {
            LineSink out;
            out.Add("Title");
            for (int i = 1; i <= before; ++i)
                out.Add("line " + std::to_string(i));
            out.Add("anchor line");
            out.AddDiagram(d);
            for (int i = 1; i <= 5; ++i)
                out.Add("after " + std::to_string(i));
            out.Add("END");
            const ReportLines document = out.Take();
            RecordingWriter writer(dir.filePath(QStringLiteral("paged.pdf")));
            writer.setPageSize(QPageSize(QPageSize::Letter));
            writer.setResolution(300);
            QCOMPARE(PrintReport(document,
                                 {QStringLiteral("Paging"), QStringLiteral("J. Smith"),
                                  QStringLiteral("1/2/90")},
                                 writer, Font()),
                     QString());
            const std::vector<Drawn>& drawn = writer.engine.drawn;
            const QString at = QStringLiteral("%1 lines before").arg(before);

            // Every line once, in order; where each is.
            QStringList expected, printed;
            for (const std::string& line : document.lines)
                expected << QString::fromStdString(line);
            std::map<QString, std::pair<int, qreal>> where;
            for (const Drawn& x : drawn)
                if (x.kind == Drawn::Text && expected.contains(x.text)) {
                    printed << x.text;
                    where[x.text] = {x.page, x.points[0].y()};
                }
            QCOMPARE(printed, expected);

            // The diagram's ink (its labels, drawn as outlines, and its arrows' heads): on one
            // page, between the header's rule and the footer.
            std::vector<int> pages;
            QRectF ink;
            for (const Drawn& x : drawn)
                if (x.kind == Drawn::Path || x.kind == Drawn::Polygon) {
                    pages.push_back(x.page);
                    ink = ink.isNull() ? x.box : ink.united(x.box);
                }
            QVERIFY2(!pages.empty(), qPrintable(at));
            const int page = pages.front();
            QVERIFY2(std::all_of(pages.begin(), pages.end(), [&](int p) { return p == page; }),
                     qPrintable(QStringLiteral("split: ") + at));
            qreal rule = -1, footer = -1;
            for (const Drawn& x : drawn) {
                if (x.page != page) continue;
                if (x.kind == Drawn::Line && rule < 0) rule = x.box.bottom();
                if (x.kind == Drawn::Text && x.text.startsWith(QStringLiteral("Page ")))
                    footer = x.points[0].y();
            }
            QVERIFY2(rule > 0 && ink.top() > rule, qPrintable(at));
            QVERIFY2(footer > 0 && ink.bottom() < footer - writer.resolution() / 10.0,
                     qPrintable(at));

            // Under its line: on its page, or at the top of the next, its line left at the foot.
            const auto [anchorPage, anchorY] = where.at(QStringLiteral("anchor line"));
            if (anchorPage == page) {
                QVERIFY2(ink.top() > anchorY, qPrintable(at));
                samePage = true;
            } else {
                QCOMPARE(anchorPage + 1, page);
                for (const auto& [text, place] : where) {
                    if (place.first == anchorPage) QVERIFY(place.second <= anchorY);
                    if (place.first == page) QVERIFY2(place.second > ink.bottom(), qPrintable(at));
                }
                nextPage = true;
            }
            const auto [afterPage, afterY] = where.at(QStringLiteral("after 1"));
            QVERIFY2(afterPage > page || (afterPage == page && afterY > ink.bottom()),
                     qPrintable(at));
        }
        QVERIFY(samePage && nextPage);
    }

    // The viewer's sheet: its rows the sheet's lines, each diagram drawn in the row of its line,
    // under the line's text.
    void theViewerShowsEachDiagramUnderItsRow() {
        TestApp t;
        t.state = Seismic();
        ReportWindow w(t.app);
        w.resize(1000, 900);
        w.show();
        w.TabStrip1->setCurrentWidget(w.List2);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const ReportLines sheet = BuildCalculationSheet(t.state);
        QStringList lines;
        for (const std::string& line : sheet.lines)
            lines << QString::fromStdString(line);
        QCOMPARE(Rows(w.List2), lines);
        QCOMPARE(sheet.diagrams.size(), size_t(2));
        const int plain = w.List2->visualItemRect(w.List2->item(0)).height();
        QVERIFY(plain > 0);
        for (const ReportLines::Figure& f : sheet.diagrams) {
            QListWidgetItem* item = w.List2->item(static_cast<int>(f.after));
            QCOMPARE(item->text(), lines[static_cast<int>(f.after)]);
            w.List2->scrollToItem(item, QAbstractItemView::PositionAtTop);
            const QRect row = w.List2->visualItemRect(item);
            QVERIFY(row.height() > 12 * plain);
            const QImage shot = w.List2->viewport()->grab().toImage();
            auto ink = [&](const QRect& r) {
                int dark = 0;
                const QRect in = r.intersected(shot.rect());
                for (int y = in.top(); y <= in.bottom(); ++y)
                    for (int x = in.left(); x <= in.right(); ++x)
                        dark += qGray(shot.pixel(x, y)) < 128;
                return dark;
            };
            QVERIFY(ink(QRect(row.left(), row.top(), row.width(), plain)) > 0); // the line
            QVERIFY(ink(row.adjusted(0, plain, 0, 0)) > row.width() * 2);       // its diagram
            QCOMPARE(w.List2->visualItemRect(w.List2->item(static_cast<int>(f.after) - 1)).height(),
                     plain);
        }
    }
};

CORVANE_UI_TEST_MAIN(SheetDiagramsTest)
#include "sheet_diagrams_test.moc"
