#include "print/sheet_diagrams.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <vector>

namespace corvane {

namespace {

using Kind = SheetDiagram::Kind;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A value of the diagram by name (and level); null where it has none.
const DiagramValue* Find(const SheetDiagram& d, std::string_view name,
                         std::string_view level = {}) {
    for (const DiagramValue& v : d.values)
        if (v.name == name && v.level == level) return &v;
    return nullptr;
}

// A value's number for the drawing's sizes: 0 where it is missing or not a number.
double Num(const DiagramValue* v) {
    return v && std::isfinite(v->value) ? v->value : 0;
}

QString Label(const DiagramValue* v) {
    return v ? Q(v->text) : QString();
}

// A value's text without its unit, where a heading names the unit.
QString Bare(const DiagramValue* v) {
    if (!v) return {};
    QString text = Q(v->text);
    const QString unit = QLatin1Char(' ') + Q(v->unit);
    if (!v->unit.empty() && text.endsWith(unit)) text.chop(unit.size());
    return text;
}

// "hb = 1.17 ft"
QString Named(const char* symbol, const DiagramValue* v) {
    return QString::fromLatin1(symbol) + QStringLiteral(" = ") + Label(v);
}

// Rows of text the parts of a diagram take: its title, and the drawing of each kind.
constexpr qreal TitleRows = 1.6;
constexpr qreal WindRows = 19;
constexpr qreal DriftRows = 15;
// The rows above the plot of the wind on a building: the titles, then the legend.
constexpr qreal BuildingWindHead = 3;

// The storey diagram's plot: a row and a fifth a level, between 12 and 26 rows.
qreal StoreyPlotRows(size_t levels) {
    return std::clamp(1.2 * static_cast<qreal>(levels), 12.0, 26.0);
}

size_t LevelCount(const SheetDiagram& d) {
    return static_cast<size_t>(std::count_if(
        d.values.begin(), d.values.end(), [](const DiagramValue& v) { return v.name == "h_x"; }));
}

// A wind section's building to the proportions of its height against its length L, where that
// fits the drawing (neither too slender nor too flat to read); its height is the walls' top H2,
// else the roof's h.
struct BuildingShape {
    bool toScale = false;
    double height = 0, length = 0;
};
BuildingShape ShapeOf(const SheetDiagram& d) {
    BuildingShape b;
    b.length = Num(Find(d, "L"));
    b.height = Find(d, "H2") ? Num(Find(d, "H2")) : Num(Find(d, "h"));
    b.toScale =
        b.length > 0 && b.height > 0 && b.height / b.length <= 3 && b.height / b.length >= 0.08;
    return b;
}

// The lines a diagram prints under its drawing: its notes, then what it says of its values.
QStringList NoteLines(const SheetDiagram& d) {
    QStringList lines;
    for (const std::string& note : d.notes)
        lines << Q(note);
    if (d.kind == Kind::Storey) {
        lines << QString(); // kept for a word on the labels left out, where some are
    } else if (d.kind == Kind::BuildingWind) {
        lines << QString() << QString(); // the section's scale; the labels left out
    } else if (d.kind == Kind::WindSection) {
        lines << (ShapeOf(d).toScale
                      ? QStringLiteral("The building is drawn to scale: its height against its "
                                       "length L = %1.")
                            .arg(Label(Find(d, "L")))
                      : QStringLiteral("The building is not drawn to scale."));
        if (Find(d, "H1"))
            lines << QStringLiteral("Walls from H1 = %1 to H2 = %2 above the ground; side walls: "
                                    "bottom %3, top %4.")
                         .arg(Label(Find(d, "H1")), Label(Find(d, "H2")),
                              Label(Find(d, "side bottom")), Label(Find(d, "side top")));
        if (Find(d, "h"))
            lines << QStringLiteral("Roof h = %1, slope a = %2, the wind normal to the ridge; "
                                    "the wind parallel to the ridge: %3 on all sides.")
                         .arg(Label(Find(d, "h")), Label(Find(d, "a")),
                              Label(Find(d, "roof parallel")));
    } else if (d.kind == Kind::Drift) {
        if (d.configuration <= 2)
            lines << QStringLiteral("Higher roof Wb = %1; hc = hr - hb = %2.")
                         .arg(Label(Find(d, "Wb")), Label(Find(d, "hc")));
        else
            lines << QStringLiteral(
                         "Side 1 fed by Wb1 = %1, side 2 by Wb2 = %2; hc = hr - hb = %3.")
                         .arg(Label(Find(d, "Wb1")), Label(Find(d, "Wb2")), Label(Find(d, "hc")));
        if (d.configuration == 4)
            lines << QStringLiteral("The two walls of the corner, each with its drift, shown "
                                    "facing each other.");
    }
    return lines;
}

// A line cut short with an ellipsis where it is wider than `width`.
QString Elided(const QString& line, const QFontMetricsF& fm, qreal width) {
    return fm.elidedText(line, Qt::ElideRight, width);
}

// Lines wrapped at blanks to `width`.
QStringList Wrapped(const QStringList& lines, const QFontMetricsF& fm, qreal width) {
    QStringList out;
    for (const QString& line : lines) {
        QString row;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString longer = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
            if (!row.isEmpty() && fm.horizontalAdvance(longer) > width) {
                out << row;
                row = QStringLiteral("    ") + word;
            } else {
                row = longer;
            }
        }
        out << row;
    }
    return out;
}

// The painter with the diagram's font and its pens, and the drawing's small parts.
class Canvas {
public:
    Canvas(QPainter& painter, DiagramLabels* labels)
        : p_(painter), labels_(labels), font_(painter.font(), painter.device()),
          bold_(Bold(font_, painter)), fm_(font_, painter.device()),
          boldFm_(bold_, painter.device()) {}
    // Whether the labels, and the leaders that run to them, are drawn.
    bool LabelsDrawn() const { return !labels_ || labels_->drawn; }

    QPainter& P() { return p_; }
    const QFontMetricsF& Metrics(bool bold = false) const { return bold ? boldFm_ : fm_; }
    qreal Row() const { return fm_.lineSpacing(); }
    qreal Char() const { return std::max<qreal>(fm_.horizontalAdvance(QLatin1Char('0')), 1); }
    // About a point, for a face of 10 points: the unit of the pens.
    qreal Pt() const { return std::max<qreal>(fm_.height() / 12, 0.5); }
    qreal Width(const QString& s, bool bold = false) const {
        return (bold ? boldFm_ : fm_).horizontalAdvance(s);
    }

    QPen Pen(qreal points, Qt::PenStyle style = Qt::SolidLine) const {
        QPen pen(Qt::black, points * Pt(), style, Qt::FlatCap, Qt::MiterJoin);
        if (style == Qt::DashLine) pen.setDashPattern({5, 4});
        return pen;
    }

    // The box a text takes with its corner, edge or centre at `at`, as `align` says.
    QRectF Box(QPointF at, const QString& s, Qt::Alignment align, bool bold = false) const {
        const QFontMetricsF& fm = bold ? boldFm_ : fm_;
        const qreal w = fm.horizontalAdvance(s), h = fm.ascent() + fm.descent();
        qreal x = at.x(), y = at.y();
        if (align & Qt::AlignRight) x -= w;
        if (align & Qt::AlignHCenter) x -= w / 2;
        if (align & Qt::AlignBottom) y -= h;
        if (align & Qt::AlignVCenter) y -= h / 2;
        return {x, y, w, h};
    }

    // A label, as text; on a white ground a character wider either side where `blank` (over a
    // leader), so that a dashed line never runs into it and no value reads as negative.
    QRectF Text(QPointF at, const QString& s, Qt::Alignment align, bool bold = false,
                bool blank = false) {
        const QRectF box = Box(at, s, align, bold);
        if (s.isEmpty()) return box;
        if (labels_) labels_->labels.push_back({box, s});
        if (!LabelsDrawn()) return box;
        if (blank) {
            const qreal m = Char();
            p_.fillRect(box.adjusted(-m, 0, m, 0), Qt::white);
        }
        p_.save();
        p_.setFont(bold ? bold_ : font_);
        p_.setPen(Qt::black);
        p_.drawText(QPointF(box.left(), box.top() + (bold ? boldFm_ : fm_).ascent()), s);
        p_.restore();
        return box;
    }

    // A shaft with a head at `to`.
    void Arrow(QPointF from, QPointF to, qreal points) {
        const QLineF shaft(from, to);
        const qreal length = shaft.length();
        if (length < Pt()) return;
        p_.setPen(Pen(points));
        p_.drawLine(shaft);
        const qreal head = std::min(0.55 * Row(), 0.6 * length);
        const QPointF u = (from - to) / length;
        const QPointF n(-u.y(), u.x());
        const QPointF base = to + u * head;
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawPolygon(QPolygonF{to, base + n * 0.42 * head, base - n * 0.42 * head});
        p_.setBrush(Qt::NoBrush);
    }

    // Parallel lines at `degrees` across `shape`, a line every `spacing` rows.
    void Hatch(const QPainterPath& shape, qreal degrees, qreal spacing = 0.45) {
        const QRectF r = shape.boundingRect();
        if (r.isEmpty()) return;
        p_.save();
        p_.setClipPath(shape, Qt::IntersectClip);
        p_.setPen(Pen(0.5));
        const qreal step = spacing * Row();
        const qreal t = std::tan(degrees * std::numbers::pi / 180);
        const qreal span = r.height() * std::abs(t);
        for (int k = 0;; ++k) {
            const qreal x = r.left() - span + k * step;
            if (x > r.right() + span) break;
            p_.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height() * t, r.top()));
        }
        p_.restore();
    }

    // The ground, or a structure cut, along y from x1 to x2: a line with short ticks under it.
    void Ground(qreal x1, qreal x2, qreal y) {
        p_.setPen(Pen(1.6));
        p_.drawLine(QPointF(x1, y), QPointF(x2, y));
        p_.setPen(Pen(0.6));
        const qreal tick = 0.35 * Row();
        for (int k = 1;; ++k) {
            const qreal x = x1 + k * tick;
            if (x > x2) break;
            p_.drawLine(QPointF(x, y), QPointF(x - tick, y + tick));
        }
    }

    // A dimension line between two points, with a small tick across each end.
    void Dimension(QPointF a, QPointF b) {
        const QLineF line(a, b);
        if (line.length() <= 0) return;
        p_.setPen(Pen(0.6));
        p_.drawLine(line);
        const QPointF u = (b - a) / line.length();
        const QPointF n = QPointF(-u.y(), u.x()) * 0.3 * Row();
        for (QPointF end : {a, b})
            p_.drawLine(end - n, end + n);
    }

private:
    static QFont Bold(const QFont& font, QPainter& painter) {
        QFont bold(font, painter.device());
        bold.setBold(true);
        return bold;
    }

    QPainter& p_;
    DiagramLabels* labels_;
    QFont font_, bold_;
    QFontMetricsF fm_, boldFm_;
};

// --- the storey diagram -------------------------------------------------------------------

struct Level {
    QString name;
    double h = 0, f = 0, v = 0, m = 0;
    const DiagramValue *hv = nullptr, *fv = nullptr, *vv = nullptr, *mv = nullptr;
};

// Each floor of a diagram ("h_x" at each level), with the values named at its level.
std::vector<Level> LevelsOf(const SheetDiagram& d, const char* f, const char* v, const char* m) {
    std::vector<Level> levels;
    for (const DiagramValue& h : d.values)
        if (h.name == "h_x") {
            Level l;
            l.name = Q(h.level);
            l.hv = &h;
            l.fv = Find(d, f, h.level);
            l.vv = Find(d, v, h.level);
            l.mv = *m ? Find(d, m, h.level) : nullptr;
            l.h = Num(l.hv);
            l.f = Num(l.fv);
            l.v = Num(l.vv);
            l.m = Num(l.mv);
            levels.push_back(l);
        }
    return levels;
}

// A panel's scale: where 0 lies, and the length of a unit, so that the values fit its width
// with room for the longest label on the side of its value.
struct Scale {
    qreal zero = 0, unit = 0;
    qreal At(double value) const { return zero + static_cast<qreal>(value) * unit; }
};

Scale PanelScale(const std::vector<double>& values, qreal left, qreal right, qreal label) {
    double pos = 0, neg = 0;
    for (double v : values) {
        pos = std::max(pos, v);
        neg = std::max(neg, -v);
    }
    const qreal width = right - left;
    const qreal room = std::max(width - label, 0.4 * width);
    const double total = pos + neg > 0 ? pos + neg : 1;
    const qreal neededLeft = neg > 0 ? label : 0;
    const qreal bars = std::max(room - neededLeft, 0.3 * width);
    Scale s;
    s.unit = static_cast<qreal>(bars / total);
    s.zero = left + neededLeft + static_cast<qreal>(neg) * s.unit;
    return s;
}

// The levels that are labelled, the same in every panel and on the height axis, so that a row's
// figures are all its own floor's: the top floor, then each that lies at least a row below the
// last one labelled, its storey's middle too (where its shear is labelled), and a row above the
// ground (where the axis says Ground).
std::vector<bool> LabelledLevels(const std::vector<qreal>& y, const std::vector<qreal>& middle,
                                 qreal ground, qreal row) {
    std::vector<bool> labelled(y.size(), false);
    qreal lastY = 0, lastMiddle = 0;
    for (size_t k = y.size(); k-- > 0;) {
        const bool top = k + 1 == y.size();
        if (!top && (y[k] - lastY < row || middle[k] - lastMiddle < row || ground - y[k] < row))
            continue;
        labelled[k] = true;
        lastY = y[k];
        lastMiddle = middle[k];
    }
    return labelled;
}

// What a bar or an arrow of a panel takes: from `top` to `bottom`, out to `x`.
struct Ink {
    qreal top, bottom, x;
};

// Where a label of the value at `y` goes: beyond the farthest ink of the panel (an arrow's tip, a
// bar's end) within a label's height of it, on the side of its value, a character's width away.
QPointF BeyondTheInk(const std::vector<Ink>& ink, qreal y, qreal half, const Scale& s, double value,
                     qreal gap, Qt::Alignment& align) {
    qreal far = s.zero;
    for (const Ink& i : ink)
        if (i.bottom >= y - half && i.top <= y + half)
            far = value >= 0 ? std::max(far, i.x) : std::min(far, i.x);
    align = (value >= 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    return {value >= 0 ? far + gap : far - gap, y};
}

// The floors against height: each floor's level and its storey's middle, the floors labelled
// (LabelledLevels); the levels dashed across the plot from `plotLeft` to `right` (the leaders of
// the labelled floors' figures), the ground under them, and at the plot's left "Ground" and each
// labelled floor's number and height.
struct FloorAxis {
    std::vector<qreal> y, middle;
    std::vector<bool> labelled;
};
template <class YOf>
FloorAxis DrawFloorAxis(Canvas& c, const std::vector<Level>& levels, YOf yOf, qreal plotLeft,
                        qreal right) {
    FloorAxis a;
    const qreal ground = yOf(0.0), gap = c.Char();
    for (size_t i = 0; i < levels.size(); ++i) {
        a.y.push_back(yOf(levels[i].h));
        a.middle.push_back((yOf(i == 0 ? 0.0 : levels[i - 1].h) + a.y.back()) / 2);
    }
    a.labelled = LabelledLevels(a.y, a.middle, ground, c.Row());
    if (c.LabelsDrawn()) {
        c.P().setPen(c.Pen(0.5, Qt::DashLine));
        for (const qreal y : a.y)
            c.P().drawLine(QPointF(plotLeft, y), QPointF(right, y));
    }
    c.Ground(plotLeft - 0.5 * gap, right, ground);
    c.Text(QPointF(plotLeft - gap, ground), QStringLiteral("Ground"),
           Qt::AlignRight | Qt::AlignVCenter);
    for (size_t k = 0; k < levels.size(); ++k)
        if (a.labelled[k])
            c.Text(QPointF(plotLeft - gap, a.y[k]),
                   levels[k].name + QStringLiteral("  ") + Bare(levels[k].hv),
                   Qt::AlignRight | Qt::AlignVCenter);
    return a;
}

// The storey diagram's frame, shared by its three panels.
struct StoreyPlot {
    const std::vector<Level>& levels;
    const DiagramValue* baseMoment;
    FloorAxis axis;
    std::function<qreal(double)> yOf;
    qreal ground, top, half;
};

// One panel's figure, and where each bar or arrow ends, by its height, for the labels beside
// them: a force at each floor; each storey's shear, from the floor below (or the ground) up; the
// moment, straight between the levels, where the shear is constant.
std::vector<Ink> DrawStoreyFigure(Canvas& c, const StoreyPlot& plot, int k, const Scale& s) {
    QPainter& p = c.P();
    const qreal row = c.Row();
    const std::vector<Level>& levels = plot.levels;
    const std::vector<qreal>& y = plot.axis.y;
    std::vector<Ink> ink;
    if (k == 0) {
        for (size_t i = 0; i < levels.size(); ++i) {
            c.Arrow(QPointF(s.zero, y[i]), QPointF(s.At(levels[i].f), y[i]), 2.2);
            ink.push_back({y[i] - 0.3 * row, y[i] + 0.3 * row, s.At(levels[i].f)}); // its head
        }
    } else if (k == 1) {
        for (size_t i = 0; i < levels.size(); ++i) {
            const qreal y1 = plot.yOf(i == 0 ? 0 : levels[i - 1].h), y2 = y[i];
            const QRectF bar(QPointF(std::min(s.zero, s.At(levels[i].v)), std::min(y1, y2)),
                             QPointF(std::max(s.zero, s.At(levels[i].v)), std::max(y1, y2)));
            QPainterPath shape;
            shape.addRect(bar);
            c.Hatch(shape, 45);
            p.setPen(c.Pen(1));
            p.drawRect(bar);
            ink.push_back({bar.top(), bar.bottom(), s.At(levels[i].v)});
        }
    } else {
        QPolygonF line{QPointF(s.At(Num(plot.baseMoment)), plot.ground)};
        for (size_t i = 0; i < levels.size(); ++i)
            line << QPointF(s.At(levels[i].m), y[i]);
        QPolygonF area = line;
        area.prepend(QPointF(s.zero, plot.ground));
        area << QPointF(s.zero, y.back());
        QPainterPath shape;
        shape.addPolygon(area);
        shape.closeSubpath();
        c.Hatch(shape, -45, 0.6);
        p.setPen(c.Pen(1.6));
        p.drawPolyline(line);
    }
    p.setPen(c.Pen(1));
    p.drawLine(QPointF(s.zero, plot.ground), QPointF(s.zero, plot.top - 0.3 * row));
    return ink;
}

// Panel k of the storey diagram between left and right: its title, its figure and the labelled
// levels' figures (each floor's force beyond its arrow, each storey's shear beyond its bar at the
// storey's middle, the moments in a column at the panel's right and the base's under the
// ground's ticks).
void DrawStoreyPanel(Canvas& c, const StoreyPlot& plot, int k, qreal left, qreal right,
                     qreal titleTop) {
    struct Panel {
        QString title, shortTitle;
        const DiagramValue* unitOf;
    };
    const Panel panels[] = {
        {QStringLiteral("Floor forces F_x"), QStringLiteral("F_x"), plot.levels[0].fv},
        {QStringLiteral("Storey shears V_x"), QStringLiteral("V_x"), plot.levels[0].vv},
        {QStringLiteral("Overturning moments M_x"), QStringLiteral("M_x"), plot.baseMoment},
    };
    const qreal gap = c.Char();
    const QString unit =
        panels[k].unitOf ? QStringLiteral(" (%1)").arg(Q(panels[k].unitOf->unit)) : QString();
    QString title = panels[k].title + unit;
    if (c.Width(title, true) > right - left) title = panels[k].shortTitle + unit;
    c.Text(QPointF(left, titleTop), title, Qt::AlignLeft | Qt::AlignTop, true);

    std::vector<double> values;
    std::vector<QString> texts;
    for (const Level& l : plot.levels) {
        values.push_back(k == 0 ? l.f : k == 1 ? l.v : l.m);
        texts.push_back(Bare(k == 0 ? l.fv : k == 1 ? l.vv : l.mv));
    }
    if (k == 2) {
        values.push_back(Num(plot.baseMoment));
        texts.push_back(Bare(plot.baseMoment));
    }
    qreal label = 0;
    for (const QString& t : texts)
        label = std::max(label, c.Width(t));
    // Room for a label and its margin beyond the longest bar; the moments' column at the right
    // with a character's width between it and their line.
    const Scale s = PanelScale(values, left, right, label + 2 * gap);
    const std::vector<Ink> ink = DrawStoreyFigure(c, plot, k, s);

    const Qt::Alignment column = Qt::AlignRight | Qt::AlignVCenter;
    const qreal row = c.Row();
    if (k == 2)
        c.Text(QPointF(right, plot.ground + 0.35 * row + plot.half), texts.back(), column, false,
               true);
    for (size_t i = 0; i < plot.levels.size(); ++i) {
        if (!plot.axis.labelled[i]) continue;
        if (k == 2) {
            c.Text(QPointF(right, plot.axis.y[i]), texts[i], column, false, true);
            continue;
        }
        Qt::Alignment align;
        const QPointF at = BeyondTheInk(ink, k == 1 ? plot.axis.middle[i] : plot.axis.y[i],
                                        plot.half, s, values[i], gap, align);
        c.Text(at, texts[i], align, false, true);
    }
}

void DrawStorey(Canvas& c, const SheetDiagram& d, const QRectF& body, QString& leftOutNote) {
    const std::vector<Level> levels = LevelsOf(d, "F_x", "V_x", "M_x");
    const DiagramValue* baseMoment = Find(d, "M_x", "Base");
    if (levels.empty()) return;
    const qreal row = c.Row(), gap = c.Char();
    const qreal half = 0.5 * (c.Metrics().ascent() + c.Metrics().descent()) + 0.1 * row;

    // The height axis: each floor's number and height, at its left.
    const QString axisTitle = QStringLiteral("Floor, h_x (%1)").arg(Q(levels[0].hv->unit));
    qreal axisWidth = c.Width(axisTitle);
    for (const Level& l : levels)
        axisWidth = std::max(axisWidth, c.Width(l.name + QStringLiteral("  ") + Bare(l.hv)));
    axisWidth = std::min(axisWidth + gap, 0.3 * body.width());
    const qreal plotLeft = body.left() + axisWidth;
    const qreal panelWidth = (body.right() - plotLeft) / 3;

    const qreal top = body.top() + 2.2 * row;
    const qreal bottom = body.bottom() - 1.4 * row; // the base's moment below the ground's ticks
    double hmax = 0, hmin = 0;
    for (const Level& l : levels) {
        hmax = std::max(hmax, l.h);
        hmin = std::min(hmin, l.h);
    }
    const double span = hmax > hmin ? hmax - hmin : 1;
    auto yOf = [=](double h) {
        return bottom - static_cast<qreal>((h - hmin) / span) * (bottom - top);
    };
    const StoreyPlot plot{levels, baseMoment, DrawFloorAxis(c, levels, yOf, plotLeft, body.right()),
                          yOf,    yOf(0),     top,
                          half};
    c.Text(QPointF(body.left(), body.top()), axisTitle, Qt::AlignLeft | Qt::AlignTop);
    for (int k = 0; k < 3; ++k)
        DrawStoreyPanel(c, plot, k, plotLeft + k * panelWidth + gap,
                        plotLeft + (k + 1) * panelWidth - gap, body.top());
    const std::vector<bool>& labelled = plot.axis.labelled;
    if (std::find(labelled.begin(), labelled.end(), false) != labelled.end())
        leftOutNote = QStringLiteral("Figures left out where floors are close: the table above "
                                     "gives every one.");
}

// --- the wind section ---------------------------------------------------------------------

// A pressure on a surface at `at`, whose outward normal is `out`, `unit` long a psf: toward the
// surface where it is positive, away from it where it is negative, its label at the arrow's outer
// end.
void DrawPressure(Canvas& c, qreal unit, const DiagramValue* v, QPointF at, QPointF out) {
    if (!v) return;
    const qreal gap = c.Char();
    const qreal length = std::abs(static_cast<qreal>(Num(v))) * unit;
    const QPointF outer = at + out * length;
    if (Num(v) >= 0)
        c.Arrow(outer, at, 1.8);
    else
        c.Arrow(at, outer, 1.8);
    const QPointF labelAt = at + out * (length + 0.7 * gap);
    Qt::Alignment align = Qt::AlignVCenter | Qt::AlignHCenter;
    if (out.x() < -0.3) align = Qt::AlignVCenter | Qt::AlignRight;
    if (out.x() > 0.3) align = Qt::AlignVCenter | Qt::AlignLeft;
    if (out.y() < -0.3) align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignBottom;
    c.Text(labelAt, Label(v), align, false, true);
}

// The walls of the wind section between bx and ex: the wall from H1 to H2, heavier, its levels
// marked inside the building, and the pressures at them.
void DrawWalls(Canvas& c, const SheetDiagram& d, qreal bx, qreal ex, qreal ground, qreal eave,
               qreal unit) {
    QPainter& p = c.P();
    const qreal row = c.Row(), gap = c.Char();
    const double h1 = Num(Find(d, "H1")), h2 = Num(Find(d, "H2"));
    const qreal y1 =
        h2 > 0 ? ground - static_cast<qreal>(std::clamp(h1 / h2, 0.0, 1.0)) * (ground - eave)
               : ground;
    p.setPen(c.Pen(2.4));
    p.drawLine(QPointF(bx, y1), QPointF(bx, eave));
    p.drawLine(QPointF(ex, y1), QPointF(ex, eave));
    p.setPen(c.Pen(0.5, Qt::DashLine));
    p.drawLine(QPointF(bx, y1), QPointF(ex, y1));
    c.Text(QPointF(bx + gap, y1 - 0.15 * row), QStringLiteral("H1"),
           Qt::AlignLeft | Qt::AlignBottom);
    c.Text(QPointF(bx + gap, eave + 0.15 * row), QStringLiteral("H2"),
           Qt::AlignLeft | Qt::AlignTop);
    DrawPressure(c, unit, Find(d, "windward bottom"), QPointF(bx, y1), QPointF(-1, 0));
    DrawPressure(c, unit, Find(d, "windward top"), QPointF(bx, eave), QPointF(-1, 0));
    DrawPressure(c, unit, Find(d, "leeward bottom"), QPointF(ex, y1), QPointF(1, 0));
    DrawPressure(c, unit, Find(d, "leeward top"), QPointF(ex, eave), QPointF(1, 0));
    c.Text(QPointF(bx - gap, ground + 0.3 * row), QStringLiteral("Windward wall"),
           Qt::AlignRight | Qt::AlignTop, false, true);
    c.Text(QPointF(ex + gap, ground + 0.3 * row), QStringLiteral("Leeward wall"),
           Qt::AlignLeft | Qt::AlignTop, false, true);
}

void DrawWindSection(Canvas& c, const SheetDiagram& d, const QRectF& body) {
    QPainter& p = c.P();
    const qreal row = c.Row(), gap = c.Char();
    const bool walls = Find(d, "H1"), roof = Find(d, "h");
    const char* pressureNames[] = {"windward bottom", "windward top",  "leeward bottom",
                                   "leeward top",     "roof windward", "roof lee"};
    double most = 0;
    qreal label = 0;
    for (const char* name : pressureNames)
        if (const DiagramValue* v = Find(d, name)) {
            most = std::max(most, std::abs(Num(v)));
            label = std::max(label, c.Width(Label(v)));
        }

    // The building in the middle, the arrows and their labels either side: as wide as a third
    // of the drawing at most, and, drawn to scale, as wide as its height gives it.
    const BuildingShape shape = ShapeOf(d);
    const qreal widest = std::clamp(0.34 * body.width(), 8 * gap, body.width());
    const qreal side = (body.width() - widest) / 2;
    const qreal longest = std::max(std::min(side - label - 2 * gap, 10 * gap), 2 * gap);
    const qreal unit = most > 0 ? longest / static_cast<qreal>(most) : 0;

    const qreal ground = body.bottom() - 1.6 * row; // the walls' names under it
    const qreal headroom = roof ? longest + 1.6 * row : 1.6 * row;
    const qreal room = std::max(ground - body.top() - headroom - 1.5 * row, 4 * row);
    // The roof's rise for a width w: slope x w / 2.
    const qreal slope =
        roof ? static_cast<qreal>(
                   std::tan(std::clamp(Num(Find(d, "a")), 0.0, 89.0) * std::numbers::pi / 180)) /
                   2
             : 0;
    qreal width = widest, wallHeight = 0, rise = 0;
    if (shape.toScale) { // the walls' height to the width as H to L, the roof on them
        const qreal ratio = static_cast<qreal>(shape.height / shape.length);
        width = std::min(widest, room / (ratio + slope));
        wallHeight = width * ratio;
        rise = width * slope;
    } else { // a sketch: the walls at least three fifths of the height
        rise = std::min(width * slope, 0.4 * room);
        wallHeight = room - rise;
    }
    const qreal bx = body.left() + (body.width() - width) / 2, ex = bx + width;
    const qreal eave = ground - wallHeight;
    const QPointF ridge(bx + width / 2, eave - rise);

    // The wind.
    const qreal windY = body.top() + 1.6 * row;
    c.Arrow(QPointF(body.left() + gap, windY), QPointF(body.left() + 8 * gap, windY), 2.2);
    c.Text(QPointF(body.left() + gap, windY - 0.5 * row), QStringLiteral("WIND"),
           Qt::AlignLeft | Qt::AlignBottom, true);

    c.Ground(body.left(), body.right(), ground);
    p.setPen(c.Pen(1.2));
    p.drawPolyline(QPolygonF{QPointF(bx, ground), QPointF(bx, eave), ridge, QPointF(ex, eave),
                             QPointF(ex, ground)});

    if (walls) DrawWalls(c, d, bx, ex, ground, eave, unit);
    if (roof) {
        // At the middle of each side of the roof, along its outward normal.
        const QPointF left((bx + ridge.x()) / 2, (eave + ridge.y()) / 2);
        const QPointF right((ex + ridge.x()) / 2, (eave + ridge.y()) / 2);
        const qreal n = std::hypot(rise, width / 2);
        const QPointF outLeft(-rise / n, -(width / 2) / n), outRight(rise / n, -(width / 2) / n);
        DrawPressure(c, unit, Find(d, "roof windward"), left, outLeft);
        DrawPressure(c, unit, Find(d, "roof lee"), right, outRight);
    }
}

// --- the drift profile --------------------------------------------------------------------

// A drift's figures in feet, and how its drawing is laid out: the heights and widths to one
// scale, the higher roof (or the projection) a sketch of a set width, and room beside them for
// the labels.
struct DriftPlan {
    int config = 1;
    double hb = 0, hr = 0, hd1 = 0, hd2 = 0, w1 = 0, w2 = 0, s = 0, tail = 0;
    double across = 0, up = 0; // the feet drawn to scale
    qreal sketch = 0, right = 0, top = 0, bottom = 0, unit = 0;
    qreal Height() const { return top + static_cast<qreal>(up) * unit + bottom; }
};

DriftPlan PlanDrift(const SheetDiagram& d, const QFontMetricsF& fm, qreal width, qreal most) {
    DriftPlan p;
    p.config = std::clamp(d.configuration, 1, 4);
    auto ft = [&](const char* name) { return std::max(Num(Find(d, name)), 0.0); };
    const bool two = p.config >= 3;
    p.hb = ft("hb");
    p.hr = ft("hr");
    p.hd1 = two ? ft("hd1") : ft("hd");
    p.hd2 = two ? ft("hd2") : 0;
    p.w1 = p.config == 4 ? ft("w1") : ft("w");
    p.w2 = p.config == 4 ? ft("w2") : two ? ft("w") : 0;
    p.s = p.config == 2 ? ft("S") : 0;
    p.tail = std::max(0.35 * std::max(p.w1, p.w2), 1.0);
    p.across = two ? p.w1 + p.w2 + 2 * p.tail : std::max(p.w1, p.s) + p.tail;
    p.up = std::max(p.hr + p.hb, 1e-6);

    const qreal row = fm.lineSpacing(), gap = fm.horizontalAdvance(QLatin1Char('0'));
    auto w = [&](const QString& s) { return fm.horizontalAdvance(s); };
    const qreal hr = w(Named("hr", Find(d, "hr"))) + 3 * gap;
    if (p.config <= 2)
        p.sketch = std::max({0.18 * width, hr, w(QStringLiteral("Higher roof")) + 2 * gap});
    else if (p.config == 3)
        p.sketch = std::max({0.16 * width, hr, w(QStringLiteral("Projection")) + 2 * gap});
    else
        p.sketch = 2 * std::max({0.1 * width, hr, w(QStringLiteral("Side 1")) + 2 * gap});
    p.right = std::max(w(Named("hb", Find(d, "hb"))), w(Named("pf", Find(d, "pf")))) + 2 * gap;
    if (p.config == 4) p.right = 0; // the balanced depth is shown between the drifts
    p.top = 3 * row;
    p.bottom = (p.config == 2 ? 3.5 : 2.3) * row;
    const qreal across = std::max(width - p.sketch - p.right, 4 * gap);
    const qreal up = std::max(most - p.top - p.bottom, 2 * row);
    auto scale = [&] {
        p.unit = std::min(across / static_cast<qreal>(std::max(p.across, 1e-6)),
                          up / static_cast<qreal>(p.up));
    };
    scale();
    if (p.config == 4) {
        // The balanced snow between the two drifts wide enough for its depth and load above it.
        const qreal labels =
            std::max(w(Named("hb", Find(d, "hb"))), w(Named("pf", Find(d, "pf")))) + 2 * gap;
        for (int k = 0; k < 4 && 2 * p.tail * p.unit < labels && p.unit > 0; ++k) {
            const double tail = labels / p.unit / 2;
            p.across += 2 * (tail - p.tail);
            p.tail = tail;
            scale();
        }
    }
    return p;
}

// The drift profile, drawn: its frame worked out once, then each configuration's profile and
// the balanced depth beside it.
class DriftDrawing {
public:
    DriftDrawing(Canvas& c, const SheetDiagram& d, const QRectF& body)
        : c_(c), p_(c.P()), d_(d), body_(body), row_(c.Row()), gap_(c.Char()),
          plan_(PlanDrift(d, c.Metrics(), body.width(), body.height())) {
        const qreal drawn = plan_.sketch + L(plan_.across);
        left_ = body.left() + std::max((body.width() - drawn - plan_.right) / 2, 0.0);
        right_ = left_ + drawn;
        roofY_ = body.top() + std::max((body.height() - plan_.Height()) / 2, 0.0) + plan_.top +
                 L(plan_.up);
        upper_ = roofY_ - L(plan_.hr);
        level_ = roofY_ - L(plan_.hb);
    }

    void Draw() {
        if (plan_.config <= 2)
            StepProfile();
        else if (plan_.config == 3)
            ProjectionProfile();
        else
            FacingWallsProfile();
        Balanced();
    }

private:
    qreal L(double feet) const { return static_cast<qreal>(feet) * plan_.unit; }
    QString NamedValue(const char* symbol) const { return Named(symbol, Find(d_, symbol)); }

    // Snow: hatched, its surface drawn, and its end where it stops short of a wall.
    void Snow(const QPolygonF& shape, bool freeEnd) {
        QPainterPath path;
        path.addPolygon(shape);
        path.closeSubpath();
        c_.Hatch(path, 60, 0.35);
        p_.setPen(c_.Pen(1));
        QPolygonF surface = shape;
        surface.removeFirst();
        if (!freeEnd) surface.removeLast();
        p_.drawPolyline(surface);
    }
    // The snow against a wall at x, the wall on its left (`facing` 1) or right (-1), out to
    // `end`: the drift of height hd and width w, then the balanced snow.
    void Drift(qreal wall, qreal end, double hd, double w, int facing, bool freeEnd) {
        const qreal toe = wall + facing * L(w);
        const qreal far = facing > 0 ? std::max(end, toe) : std::min(end, toe);
        Snow(QPolygonF{QPointF(wall, roofY_), QPointF(wall, level_ - L(hd)), QPointF(toe, level_),
                       QPointF(far, level_), QPointF(far, roofY_)},
             freeEnd);
    }
    void LevelSnow(qreal x1, qreal x2) {
        Snow(QPolygonF{QPointF(x1, upper_), QPointF(x1, upper_ - L(plan_.hb)),
                       QPointF(x2, upper_ - L(plan_.hb)), QPointF(x2, upper_)},
             true);
    }
    void Wall(qreal x, qreal y1, qreal y2) {
        p_.setPen(c_.Pen(1.6));
        p_.drawLine(QPointF(x, y1), QPointF(x, y2));
    }
    void Vertical(qreal x, qreal y1, qreal y2, const QString& text, bool toRight) {
        c_.Dimension(QPointF(x, y1), QPointF(x, y2));
        c_.Text(QPointF(x + (toRight ? 0.6 : -0.6) * gap_, (y1 + y2) / 2), text,
                (toRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, false, true);
    }
    void Horizontal(qreal x1, qreal x2, qreal y, const QString& text) {
        c_.Dimension(QPointF(x1, y), QPointF(x2, y));
        c_.Text(QPointF((x1 + x2) / 2, y + 0.2 * row_), text, Qt::AlignHCenter | Qt::AlignTop,
                false, true);
    }
    // A drift's height: its dimension along the wall, its label above the top of the drift on
    // the drift's side (and the load at the top above that, for the higher drift).
    void Height(qreal face, int facing, double hd, const char* symbol, bool load) {
        const qreal peak = level_ - L(hd);
        c_.Dimension(QPointF(face + facing * 0.8 * gap_, level_),
                     QPointF(face + facing * 0.8 * gap_, peak));
        const Qt::Alignment align = (facing > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom;
        qreal x = face + facing * 1.6 * gap_;
        const QString text = NamedValue(symbol);
        const QString pt = NamedValue("pt");
        if (facing < 0) x = std::max(x, body_.left() + std::max(c_.Width(text), c_.Width(pt)));
        c_.Text(QPointF(x, peak - 0.2 * row_), text, align, false, true);
        if (load) c_.Text(QPointF(x, peak - 1.2 * row_), pt, align, false, true);
    }

    // The higher roof on the left with its level snow; the step (or the gap S), and the lower
    // roof with the drift against it.
    void StepProfile() {
        const qreal step = left_ + plan_.sketch, edge = step + L(plan_.s);
        c_.Ground(left_, step, upper_);
        LevelSnow(left_, step);
        Wall(step, upper_, roofY_ + 1.6 * row_);
        if (plan_.config == 2) Wall(edge, roofY_, roofY_ + 1.6 * row_);
        c_.Ground(edge, right_, roofY_);
        Drift(edge, right_, plan_.hd1, std::max(plan_.w1 - plan_.s, 0.0), 1, true);
        Vertical(step - 0.8 * gap_, roofY_, upper_, NamedValue("hr"), false);
        Height(edge, 1, plan_.hd1, "hd", true);
        Horizontal(step, step + L(plan_.w1), roofY_ + 0.9 * row_, NamedValue("w"));
        if (plan_.config == 2) Horizontal(step, edge, roofY_ + 2.1 * row_, NamedValue("S"));
        c_.Text(QPointF(left_ + plan_.sketch / 2, upper_ - L(plan_.hb) - 0.3 * row_),
                QStringLiteral("Higher roof"), Qt::AlignHCenter | Qt::AlignBottom, false, true);
    }

    // A projection on the roof, a drift either side of it.
    void ProjectionProfile() {
        const qreal a = left_ + L(plan_.w1 + plan_.tail), b = a + plan_.sketch;
        c_.Ground(left_, right_, roofY_);
        p_.setPen(c_.Pen(1.6));
        p_.drawRect(QRectF(QPointF(a, upper_), QPointF(b, roofY_)));
        LevelSnow(a, b);
        Drift(a, left_, plan_.hd1, plan_.w1, -1, true);
        Drift(b, right_, plan_.hd2, plan_.w2, 1, true);
        Height(a, -1, plan_.hd1, "hd1", plan_.hd1 >= plan_.hd2);
        Height(b, 1, plan_.hd2, "hd2", plan_.hd1 < plan_.hd2);
        Vertical(a + 1.2 * gap_, roofY_, upper_, NamedValue("hr"), true);
        Horizontal(a - L(plan_.w1), a, roofY_ + 0.9 * row_, NamedValue("w"));
        Horizontal(b, b + L(plan_.w2), roofY_ + 0.9 * row_, NamedValue("w"));
        c_.Text(QPointF((a + b) / 2, upper_ - L(plan_.hb) - 0.3 * row_),
                QStringLiteral("Projection"), Qt::AlignHCenter | Qt::AlignBottom, false, true);
        c_.Text(QPointF(left_, roofY_ + 0.9 * row_), QStringLiteral("Side 1"),
                Qt::AlignLeft | Qt::AlignTop);
        c_.Text(QPointF(right_, roofY_ + 0.9 * row_), QStringLiteral("Side 2"),
                Qt::AlignRight | Qt::AlignTop);
    }

    // Two higher walls facing each other across the lower roof, a drift against each.
    void FacingWallsProfile() {
        const qreal a = left_ + plan_.sketch / 2, b = right_ - plan_.sketch / 2;
        c_.Ground(left_, a, upper_);
        c_.Ground(b, right_, upper_);
        c_.Ground(a, b, roofY_);
        Wall(a, upper_, roofY_);
        Wall(b, upper_, roofY_);
        LevelSnow(left_, a);
        LevelSnow(b, right_);
        const qreal middle = a + L(plan_.w1 + plan_.tail);
        Drift(a, middle, plan_.hd1, plan_.w1, 1, false);
        Drift(b, middle, plan_.hd2, plan_.w2, -1, false);
        Height(a, 1, plan_.hd1, "hd1", plan_.hd1 >= plan_.hd2);
        Height(b, -1, plan_.hd2, "hd2", plan_.hd1 < plan_.hd2);
        Vertical(a - 0.8 * gap_, roofY_, upper_, NamedValue("hr"), false);
        Horizontal(a, a + L(plan_.w1), roofY_ + 0.9 * row_, NamedValue("w1"));
        Horizontal(b - L(plan_.w2), b, roofY_ + 0.9 * row_, NamedValue("w2"));
        c_.Text(QPointF(left_, upper_ - L(plan_.hb) - 0.3 * row_), QStringLiteral("Side 1"),
                Qt::AlignLeft | Qt::AlignBottom, false, true);
        c_.Text(QPointF(right_, upper_ - L(plan_.hb) - 0.3 * row_), QStringLiteral("Side 2"),
                Qt::AlignRight | Qt::AlignBottom, false, true);
    }

    // The balanced depth and load at the right, beyond the profile; between the drifts, where
    // higher roofs stand at both ends, its dimension in the middle of the balanced snow and the
    // two above the snow's surface.
    void Balanced() {
        if (plan_.config == 4) {
            const qreal middle = left_ + plan_.sketch / 2 + L(plan_.w1 + plan_.tail);
            c_.Dimension(QPointF(middle, roofY_), QPointF(middle, level_));
            c_.Text(QPointF(middle, level_ - 0.3 * row_), NamedValue("hb"),
                    Qt::AlignHCenter | Qt::AlignBottom, false, true);
            c_.Text(QPointF(middle, level_ - 1.3 * row_), NamedValue("pf"),
                    Qt::AlignHCenter | Qt::AlignBottom, false, true);
            return;
        }
        const qreal end = right_ + 0.8 * gap_;
        Vertical(end, roofY_, level_, NamedValue("hb"), true);
        c_.Text(QPointF(end + 0.6 * gap_,
                        std::min(level_ - 0.3 * row_, (roofY_ + level_) / 2 - 0.6 * row_)),
                NamedValue("pf"), Qt::AlignLeft | Qt::AlignBottom, false, true);
    }

    Canvas& c_;
    QPainter& p_;
    const SheetDiagram& d_;
    const QRectF body_;
    const qreal row_, gap_;
    const DriftPlan plan_;
    qreal left_ = 0, right_ = 0, roofY_ = 0, upper_ = 0, level_ = 0;
};

void DrawDrift(Canvas& c, const SheetDiagram& d, const QRectF& body) {
    DriftDrawing(c, d, body).Draw();
}

// --- the wind on the building ---------------------------------------------------------------

// The building's section at the left, to scale where its proportions let it be drawn so: the
// windward pressure stepped band by band against the windward wall, the leeward pressure a band
// of one width against the other. At the right the storey shears of wind (hatched) and earthquake
// (open) side by side in each storey, the wind's in the lower half, with the floors' heights to
// the same scale as the section's. Returns the two lines under the drawing.
// The bands of the windward wall's pressure, from the ground up.
struct Band {
    double from, to, p;
    const DiagramValue *z, *pv;
};
std::vector<Band> BandsOf(const SheetDiagram& d) {
    std::vector<Band> bands;
    for (int k = 1;; ++k) {
        const std::string level = std::to_string(k);
        const DiagramValue *z = Find(d, "z", level), *pv = Find(d, "p", level);
        if (!z || !pv) break;
        bands.push_back({bands.empty() ? 0.0 : bands.back().to, Num(z), Num(pv), z, pv});
    }
    return bands;
}

// The section's walls between bx and ex on the ground, to the height's scale, and the pressures'
// own scale.
struct SectionFrame {
    qreal bx, ex, ground, top, partRight, unit;
    double height;
};

// The band edges dashed across the windward side from the axis at `axisX`, each height on the
// axis where it has room.
void DrawBandEdges(Canvas& c, const std::vector<Band>& bands, const SectionFrame& f, qreal axisX) {
    QPainter& p = c.P();
    const qreal row = c.Row(), gap = c.Char();
    auto yOf = [&](double h) {
        return f.ground - static_cast<qreal>(h / f.height) * (f.ground - f.top);
    };
    qreal lastLabel = f.ground + row;
    auto edge = [&](double z, const QString& text) {
        const qreal y = yOf(z);
        if (c.LabelsDrawn() && z > 0 && z < f.height) {
            p.setPen(c.Pen(0.5, Qt::DashLine));
            p.drawLine(QPointF(axisX, y), QPointF(f.bx, y));
        }
        if (lastLabel - y < row && z < f.height) return;
        c.Text(QPointF(axisX - gap, y), text, Qt::AlignRight | Qt::AlignVCenter);
        lastLabel = y;
    };
    edge(0, QStringLiteral("0.0"));
    for (const Band& b : bands)
        edge(b.to, Bare(b.z));
}

// The windward profile stepped band by band and the leeward pressure against the section's walls,
// with their labels.
void DrawSectionPressures(Canvas& c, const std::vector<Band>& bands, const DiagramValue* leeward,
                          const SectionFrame& f) {
    QPainter& p = c.P();
    const qreal row = c.Row(), gap = c.Char();
    const qreal half = 0.5 * (c.Metrics().ascent() + c.Metrics().descent()) + 0.1 * row;
    const qreal bx = f.bx, ex = f.ex, ground = f.ground, partRight = f.partRight, unit = f.unit;
    const double height = f.height;
    const double suction = std::abs(Num(leeward));
    auto yOf = [&](double h) { return ground - static_cast<qreal>(h / height) * (ground - f.top); };
    // The windward profile: a step at each band edge, nothing between.
    QPolygonF profile{QPointF(bx, ground)};
    for (const Band& b : bands) {
        profile << QPointF(bx - static_cast<qreal>(b.p) * unit, yOf(b.from))
                << QPointF(bx - static_cast<qreal>(b.p) * unit, yOf(b.to));
    }
    profile << QPointF(bx, yOf(height));
    QPainterPath windward;
    windward.addPolygon(profile);
    windward.closeSubpath();
    c.Hatch(windward, 45);
    p.setPen(c.Pen(1));
    p.drawPolygon(profile);
    // The leeward pressure, pulling away from its wall.
    const QRectF lee(QPointF(ex, yOf(height)),
                     QPointF(ex + static_cast<qreal>(suction) * unit, ground));
    QPainterPath leewardShape;
    leewardShape.addRect(lee);
    c.Hatch(leewardShape, -45, 0.6);
    p.setPen(c.Pen(1));
    p.drawRect(lee);
    p.setPen(c.Pen(1.4));
    p.drawRect(QRectF(QPointF(bx, yOf(height)), QPointF(ex, ground)));

    // Each band's pressure beside its step, where the band is tall enough for its label; an
    // arrow toward the wall under it.
    qreal lastP = ground + row;
    for (const Band& b : bands) {
        const qreal y = (yOf(b.from) + yOf(b.to)) / 2;
        if (yOf(b.from) - yOf(b.to) < 2 * half || lastP - y < row) continue;
        const qreal outer = bx - static_cast<qreal>(b.p) * unit;
        c.Arrow(QPointF(outer, y), QPointF(bx, y), 1.2);
        c.Text(QPointF(outer - gap, y), Label(b.pv), Qt::AlignRight | Qt::AlignVCenter, false,
               true);
        lastP = y;
    }
    const qreal leeY = (yOf(height) + ground) / 2;
    c.Arrow(QPointF(ex, leeY), QPointF(lee.right(), leeY), 1.2);
    c.Text(QPointF(partRight, yOf(height) - 0.3 * row), QStringLiteral("p_l = ") + Label(leeward),
           Qt::AlignRight | Qt::AlignBottom, false, true);
    c.Text(QPointF(bx - gap, ground + 0.3 * row), QStringLiteral("Windward"),
           Qt::AlignRight | Qt::AlignTop, false, true);
    // Under the leeward wall, within the section.
    const QString leewardName = QStringLiteral("Leeward");
    c.Text(QPointF(std::min(ex + gap, partRight - c.Width(leewardName)), ground + 0.3 * row),
           leewardName, Qt::AlignLeft | Qt::AlignTop, false, true);
}

// The shears' legend under their title, from `at`: a swatch of each kind of bar before its name.
void DrawShearLegend(Canvas& c, QPointF at, bool seismic) {
    QPainter& p = c.P();
    const qreal row = c.Row(), gap = c.Char();
    qreal x = at.x();
    auto legend = [&](const QString& name, bool hatched) {
        const qreal y0 = at.y();
        const QRectF box(QPointF(x, y0 + 0.15 * row), QSizeF(1.6 * gap, 0.7 * row));
        if (hatched) {
            QPainterPath shape;
            shape.addRect(box);
            c.Hatch(shape, 45, 0.25);
        }
        p.setPen(c.Pen(hatched ? 1 : 1.6));
        p.drawRect(box);
        x = c.Text(QPointF(box.right() + 0.6 * gap, y0), name, Qt::AlignLeft | Qt::AlignTop)
                .right() +
            2 * gap;
    };
    legend(seismic ? QStringLiteral("wind /") : QStringLiteral("wind"), true);
    if (seismic) legend(QStringLiteral("earthquake"), false);
}

// Where the storey shears go beside the section: their left, the floors' axis and the widest
// figure, the ground and the top.
struct ShearsFrame {
    qreal left, floorAxis, widest, ground, top;
};

// The storey shears of wind (hatched) and earthquake (open) side by side in each storey, the
// wind's in the lower half, with the legend under their title; which storeys are labelled.
std::vector<bool> DrawWindShears(Canvas& c, const std::vector<Level>& floors,
                                 const std::function<qreal(double)>& yOf, const QRectF& body,
                                 const ShearsFrame& frame) {
    QPainter& p = c.P();
    const qreal row = c.Row(), gap = c.Char();
    const qreal half = 0.5 * (c.Metrics().ascent() + c.Metrics().descent()) + 0.1 * row;
    const bool seismic = floors[0].vv;
    const qreal left = frame.left, floorAxis = frame.floorAxis, widest = frame.widest;
    const qreal ground = frame.ground, top = frame.top;
    auto figures = [&](const Level& l) {
        return seismic ? Bare(l.fv) + QStringLiteral(" / ") + Bare(l.vv) : Bare(l.fv);
    };
    c.Text(QPointF(left, body.top()),
           QStringLiteral("Storey shears V_x (%1)")
               .arg(Q(floors[0].fv ? floors[0].fv->unit : std::string())),
           Qt::AlignLeft | Qt::AlignTop, true);
    const qreal plotLeft = left + floorAxis, right = body.right();
    std::vector<double> values;
    for (const Level& l : floors) {
        values.push_back(l.f);
        if (seismic) values.push_back(l.v);
    }
    const Scale s = PanelScale(values, plotLeft + gap, right, widest + 2 * gap);

    const FloorAxis floorAxes = DrawFloorAxis(c, floors, yOf, plotLeft, right);
    const std::vector<qreal>&y = floorAxes.y, &middle = floorAxes.middle;

    // A bar from the axis out to the shear, over the part of the storey given: the wind's
    // hatched, the earthquake's open with a heavier line.
    std::vector<Ink> ink;
    auto bar = [&](double value, qreal y1, qreal y2, bool hatched) {
        const QRectF r(QPointF(std::min(s.zero, s.At(value)), std::min(y1, y2)),
                       QPointF(std::max(s.zero, s.At(value)), std::max(y1, y2)));
        if (hatched) {
            QPainterPath shape;
            shape.addRect(r);
            c.Hatch(shape, 45);
        }
        p.setPen(c.Pen(hatched ? 1 : 1.6));
        p.drawRect(r);
        ink.push_back({r.top(), r.bottom(), s.At(value)});
    };
    for (size_t i = 0; i < floors.size(); ++i) {
        const qreal y1 = yOf(i == 0 ? 0 : floors[i - 1].h), y2 = y[i];
        if (seismic) {
            bar(floors[i].f, y1, middle[i], true);
            bar(floors[i].v, middle[i], y2, false);
        } else {
            bar(floors[i].f, y1, y2, true);
        }
    }
    p.setPen(c.Pen(1));
    p.drawLine(QPointF(s.zero, ground), QPointF(s.zero, top - 0.3 * row));
    for (size_t i = 0; i < floors.size(); ++i) {
        if (!floorAxes.labelled[i]) continue;
        Qt::Alignment align;
        const QPointF at =
            BeyondTheInk(ink, middle[i], half, s, std::max(floors[i].f, floors[i].v), gap, align);
        c.Text(at, figures(floors[i]), align, false, true);
    }

    DrawShearLegend(c, QPointF(left, body.top() + 1.1 * row), seismic);
    return floorAxes.labelled;
}

QStringList DrawBuildingWind(Canvas& c, const SheetDiagram& d, const QRectF& body) {
    const qreal row = c.Row(), gap = c.Char();
    const double height = Num(Find(d, "H")), along = Num(Find(d, "along"));
    const DiagramValue* leeward = Find(d, "p_l");
    const std::vector<Band> bands = BandsOf(d);
    // The wind's shear in the place of a force, the earthquake's (where there is one) of a shear.
    const std::vector<Level> floors = LevelsOf(d, "wind V_x", "seismic V_x", "");
    if (bands.empty() || floors.empty() || height <= 0) return {};
    const bool seismic = floors[0].vv;

    const qreal top = body.top() + BuildingWindHead * row; // the titles and the legend
    const qreal ground = body.bottom() - 1.4 * row;        // the walls' names under it
    auto yOf = [&](double h) { return ground - static_cast<qreal>(h / height) * (ground - top); };

    // --- the section
    qreal axis = c.Width(QStringLiteral("0.0"));
    for (const Band& b : bands)
        axis = std::max(axis, c.Width(Bare(b.z)));
    axis += gap;
    qreal label = 0;
    double most = 0;
    for (const Band& b : bands) {
        label = std::max(label, c.Width(Label(b.pv)));
        most = std::max(most, b.p);
    }
    const double suction = std::abs(Num(leeward));
    // The building as long as it is high, to the heights' scale, with room beside it for the
    // pressures (to a scale of their own) and the windward labels at their left: the section
    // takes half the drawing, up to three fifths for a building that is long for its height.
    // Where it still does not fit, or would be a sliver, its length is not to scale.
    const qreal toScale = (ground - top) * static_cast<qreal>(along / height);
    const qreal beside = axis + label + 3 * gap + 9 * gap; // the pressures at least 9 wide
    // What the storey shears need at the right: the floors' axis, bars at least 10 wide and
    // the figures beyond them (each labelled storey's on one line: "wind / earthquake").
    qreal floorAxis = 0;
    for (const Level& l : floors)
        floorAxis = std::max(floorAxis, c.Width(l.name + QStringLiteral("  ") + Bare(l.hv)));
    floorAxis += gap;
    auto figures = [&](const Level& l) {
        return seismic ? Bare(l.fv) + QStringLiteral(" / ") + Bare(l.vv) : Bare(l.fv);
    };
    qreal widest = 0;
    for (const Level& l : floors)
        widest = std::max(widest, c.Width(figures(l)));
    const qreal shears = 2 * gap + floorAxis + gap + 10 * gap + widest + 2 * gap;
    const qreal partWidth =
        std::min(std::clamp(beside + toScale, 0.45 * body.width(), 0.55 * body.width()),
                 std::max(body.width() - shears, 0.3 * body.width()));
    const qreal partRight = body.left() + partWidth;
    const bool scaled = along > 0 && toScale >= 2 * gap && toScale <= partWidth - beside;
    const qreal width = scaled ? toScale : std::clamp(toScale, 2 * gap, partWidth / 5);
    const qreal room = std::max(partWidth - axis - label - 3 * gap - width, 4 * gap);
    const qreal unit = most + suction > 0 ? room / static_cast<qreal>(most + suction) : 0;
    const qreal bx = body.left() + axis + label + 2 * gap + static_cast<qreal>(most) * unit;
    const qreal ex = bx + width;
    c.Text(body.topLeft(), QStringLiteral("Pressures p(z) and p_l (%1)").arg(Q(bands[0].pv->unit)),
           Qt::AlignLeft | Qt::AlignTop, true);

    c.Ground(body.left() + axis - 0.5 * gap, partRight, ground);
    DrawBandEdges(c, bands, {bx, ex, ground, top, partRight, unit, height}, body.left() + axis);
    DrawSectionPressures(c, bands, leeward, {bx, ex, ground, top, partRight, unit, height});

    // --- the storey shears
    const std::vector<bool> labelled =
        DrawWindShears(c, floors, yOf, body, {partRight + 2 * gap, floorAxis, widest, ground, top});

    QStringList lines;
    lines << (scaled ? QStringLiteral("The section is to scale: H = %1, %2 along the wind.")
                           .arg(Label(Find(d, "H")), Label(Find(d, "along")))
                     : QStringLiteral("The section's height is to scale, not its length along "
                                      "the wind (%1).")
                           .arg(Label(Find(d, "along"))));
    lines << (std::find(labelled.begin(), labelled.end(), false) != labelled.end()
                  ? QStringLiteral("Figures left out where floors or bands are close: the tables "
                                   "above give every one.")
                  : QString());
    return lines;
}

} // namespace

qreal DiagramHeight(const SheetDiagram& diagram, const QFontMetricsF& fm, qreal width) {
    const qreal row = std::max<qreal>(fm.lineSpacing(), 1);
    qreal rows =
        TitleRows + static_cast<qreal>(Wrapped(NoteLines(diagram), fm, width).size()) + 0.4;
    // A sketch no taller than about half its width, on a narrow page too.
    const qreal sketch = std::max<qreal>(0.5 * width / row, 8);
    switch (diagram.kind) {
    case Kind::Storey:
        rows += 2.2 + StoreyPlotRows(LevelCount(diagram)) + 1.4;
        break;
    case Kind::BuildingWind:
        rows += BuildingWindHead + StoreyPlotRows(LevelCount(diagram)) + 1.4;
        break;
    case Kind::WindSection: {
        qreal section = std::min(WindRows, sketch);
        // A building drawn to scale no taller than it is, with room above it for the roof's
        // arrows and the wind.
        if (const BuildingShape shape = ShapeOf(diagram); shape.toScale) {
            const bool roof = Find(diagram, "h");
            const qreal slope =
                roof ? static_cast<qreal>(std::tan(std::clamp(Num(Find(diagram, "a")), 0.0, 89.0) *
                                                   std::numbers::pi / 180)) /
                           2
                     : 0;
            const qreal building = std::clamp(0.34 * width, 0.0, width) *
                                   (static_cast<qreal>(shape.height / shape.length) + slope);
            const qreal headroom =
                roof ? 10 * fm.horizontalAdvance(QLatin1Char('0')) + 1.6 * row : 1.6 * row;
            section = std::clamp((building + headroom) / row + 4.7, 8.0, section);
        }
        rows += section;
        break;
    }
    case Kind::Drift:
        rows += std::clamp(PlanDrift(diagram, fm, width, DriftRows * row).Height() / row, 6.0,
                           DriftRows);
        break;
    }
    return rows * row;
}

void DrawDiagram(QPainter& painter, const SheetDiagram& diagram, const QRectF& area,
                 DiagramLabels* labels) {
    if (area.width() <= 0 || area.height() <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area, Qt::IntersectClip);
    Canvas c(painter, labels);
    const qreal row = c.Row();
    c.Text(area.topLeft(), Elided(Q(diagram.title), c.Metrics(true), area.width()),
           Qt::AlignLeft | Qt::AlignTop, true);
    QStringList notes = Wrapped(NoteLines(diagram), c.Metrics(), area.width());
    const qreal notesTop = area.bottom() - static_cast<qreal>(notes.size()) * row - 0.2 * row;
    const QRectF body(QPointF(area.left(), area.top() + TitleRows * row),
                      QPointF(area.right(), notesTop));
    QString leftOut;
    QStringList drawnNotes; // what the drawing says under it, in the lines kept for it
    if (body.height() > 4 * row) {
        switch (diagram.kind) {
        case Kind::Storey:
            DrawStorey(c, diagram, body, leftOut);
            break;
        case Kind::BuildingWind:
            drawnNotes = DrawBuildingWind(c, diagram, body);
            break;
        case Kind::WindSection:
            DrawWindSection(c, diagram, body);
            break;
        case Kind::Drift:
            DrawDrift(c, diagram, body);
            break;
        }
    }
    if (diagram.kind == Kind::Storey && !notes.isEmpty())
        notes.back() = Elided(leftOut, c.Metrics(), area.width());
    for (qsizetype i = 0; i < drawnNotes.size() && i < notes.size(); ++i)
        notes[notes.size() - drawnNotes.size() + i] =
            Elided(drawnNotes[i], c.Metrics(), area.width());
    for (qsizetype i = 0; i < notes.size(); ++i)
        c.Text(QPointF(area.left(), notesTop + 0.2 * row + static_cast<qreal>(i) * row), notes[i],
               Qt::AlignLeft | Qt::AlignTop);
    painter.restore();
}

} // namespace corvane
