#include "features/timer/characterpainter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace tarvio::companion {

namespace {

QColor rgb(double r, double g, double b, double a = 1) { return QColor::fromRgbF(r, g, b, a); }

const QColor ink = rgb(0.14, 0.13, 0.18);
const QColor yellow = rgb(1.0, 0.82, 0.17);
const QColor blue = rgb(0.12, 0.43, 0.90);
const QColor pink = rgb(1.0, 0.53, 0.67);
const QColor orange = rgb(0.98, 0.51, 0.14);
const QColor cream = rgb(1.0, 0.91, 0.73);
const QColor brown = rgb(0.38, 0.20, 0.10);
// The platform's named colours the designs use.
const QColor systemOrange = QColor(0xff, 0x9f, 0x0a);
const QColor systemGreen = QColor(0x30, 0xd1, 0x58);
const QColor systemCyan = QColor(0x64, 0xd2, 0xff);
const QColor systemPurple = QColor(0xbf, 0x5a, 0xf2);
const QColor systemTeal = QColor(0x40, 0xc8, 0xe0);
const QColor systemIndigo = QColor(0x5e, 0x5c, 0xe6);
const QColor systemRed = QColor(0xff, 0x45, 0x3a);
const QColor systemMint = QColor(0x63, 0xe6, 0xe2);

QColor blend(const QColor& a, const QColor& b, double f)
{
    if (!a.isValid() || !b.isValid() || !std::isfinite(f))
        return a;
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * f, a.greenF() + (b.greenF() - a.greenF()) * f,
                            a.blueF() + (b.blueF() - a.blueF()) * f, a.alphaF() + (b.alphaF() - a.alphaF()) * f);
}

void rotatedCapsule(QPainter& p, QPointF centre, QSizeF size, double degrees, const QColor& c);

class Painter {
public:
    Painter(QPainter& p, Gait gait, Scheme scheme) : p(p), gait(gait), s(scheme) {}

    void draw(const QString& name)
    {
        fill(QRectF(27, 127, 66, 7), QColor(0, 0, 0, 41), true);
        p.save();
        p.translate(0, gait.bounce);
        switch (routineFor(name)) {
        case Routine::sorrel: sorrel(); break;
        case Routine::fennel: fennel(); break;
        case Routine::tulip: tulip(); break;
        case Routine::basil: basil(); break;
        case Routine::saffron: saffron(); break;
        case Routine::thistle: thistle(); break;
        case Routine::cedar: cedar(); break;
        case Routine::clover: clover(); break;
        case Routine::trio: trio(name); break;
        case Routine::marble: marble(); break;
        case Routine::rowan: rowan(); break;
        case Routine::duo: duo(name == QLatin1String("Juniper")); break;
        case Routine::panda: panda(); break;
        case Routine::pumpkin: pumpkin(); break;
        case Routine::yarrow: yarrow(); break;
        case Routine::birch: birch(); break;
        }
        p.restore();
    }

    void cup()
    {
        p.setPen(Qt::NoPen);
        p.setBrush(systemCyan);
        p.drawRoundedRect(QRectF(87, 100, 21, 19), 5, 5);
        fill(QRectF(90, 99, 15, 4), cream, true);
        line({109, 104}, {112, 111}, systemCyan, 5);
        line({94, 94}, {96, 88}, QColor(255, 255, 255, 153), 2);
        line({101, 94}, {103, 88}, QColor(255, 255, 255, 153), 2);
    }

private:
    void fill(const QRectF& r, const QColor& c, bool ellipse)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        if (ellipse)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }
    void shaded(const QRectF& r, const QColor& base)
    {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, blend(base, Qt::white, 0.28));
        g.setColorAt(0.55, base);
        g.setColorAt(1, blend(base, Qt::black, 0.17));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(r);
    }
    void rounded(const QRectF& r, double radius, const QColor& c)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(r, radius, radius);
    }
    void polygon(const std::vector<QPointF>& points, const QColor& c)
    {
        if (points.empty())
            return;
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.moveTo(points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        path.closeSubpath();
        p.fillPath(path, c);
    }
    void line(QPointF a, QPointF b, const QColor& c, double width)
    {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLine(a, b);
    }
    void legs(QPointF left, QPointF right, double length, double width, const QColor& legColor, const QColor& footColor)
    {
        leg(left, length, width, legColor, footColor, +1, gait.liftLeft);
        leg(right, length, width, legColor, footColor, -1, gait.liftRight);
    }
    void leg(QPointF hip, double length, double width, const QColor& legColor, const QColor& footColor, int sign,
             double lift)
    {
        p.save();
        p.translate(hip);
        p.rotate(sign * 0.3 * gait.stride * 180 / M_PI);
        const QPointF foot(sign * 3 * gait.stride, length - lift);
        line({0, 0}, foot, legColor, width);
        fill(QRectF(foot.x() - 10, foot.y() - 3, 23, 12), footColor, true);
        fill(QRectF(foot.x() - 6, foot.y() - 2, 10, 3), blend(footColor, Qt::white, 0.28), true);
        p.restore();
    }
    void arms(QPointF left, QPointF right, double length, const QColor& armColor, const QColor& handColor)
    {
        arm(left, length, armColor, handColor, -1);
        arm(right, length, armColor, handColor, +1);
    }
    void arm(QPointF shoulder, double length, const QColor& armColor, const QColor& handColor, int sign)
    {
        p.save();
        p.translate(shoulder);
        p.rotate(sign * (0.28 + 0.38 * gait.stride) * 180 / M_PI);
        line({0, 0}, {0, length}, armColor, 9);
        fill(QRectF(-6, length - 3, 12, 12), handColor, true);
        p.restore();
    }
    // Solid bean eyes with one highlight, not googly ones, so no figure
    // borrows a known cartoon face.
    void eye(const QRectF& r, const QColor& iris)
    {
        const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
        if (gait.blink) {
            line({x + 0.25 * w, y + h / 2}, {x + 0.75 * w, y + h / 2}, iris, 2.5);
            return;
        }
        fill(QRectF(x + 0.27 * w, y + 0.2 * h, 0.46 * w, 0.6 * h), iris, true);
        fill(QRectF(x + 0.36 * w, y + 0.28 * h, 0.16 * w, 0.16 * h), QColor(255, 255, 255, 230), true);
    }
    // The panda keeps the white of its eyes inside its dark patches.
    void openEye(const QRectF& r, const QColor& iris)
    {
        if (gait.blink) {
            line({r.x(), r.y() + r.height() / 2}, {r.x() + r.width(), r.y() + r.height() / 2}, Qt::white, 2.5);
            return;
        }
        const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
        fill(r, Qt::white, true);
        fill(QRectF(x + 0.30 * w, y + 0.25 * h, 0.45 * w, 0.62 * h), iris, true);
        fill(QRectF(x + 0.38 * w, y + 0.30 * h, 0.15 * w, 0.18 * h), Qt::white, true);
    }
    void eyes(const QRectF& left, const QRectF& right, const QColor& iris)
    {
        eye(left, iris);
        eye(right, iris);
    }
    // Rosy cheeks just below and outside the eyes.
    void cheeks(const QRectF& left, const QRectF& right)
    {
        const QColor rose(255, 110, 130, 95);
        fill(QRectF(left.x() - 3, left.bottom() - 2, 11, 6), rose, true);
        fill(QRectF(right.right() - 8, right.bottom() - 2, 11, 6), rose, true);
    }
    void face(const QRectF& left, const QRectF& right, const QColor& iris)
    {
        eyes(left, right, iris);
        cheeks(left, right);
    }
    void ears(QPointF left, QPointF right, double radius, const QColor& outer, const QColor& inner)
    {
        for (const QPointF c : {left, right}) {
            fill(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), outer, true);
            fill(QRectF(c.x() - radius / 2, c.y() - radius / 2, radius, radius), inner, true);
        }
    }
    void spikes(double left, double right, double base, double height, int count, const QColor& c)
    {
        const double step = (right - left) / count;
        for (int i = 0; i < count; ++i)
            polygon({{left + i * step, base}, {left + (i + 0.5) * step, base - height}, {left + (i + 1) * step, base}}, c);
    }
    void mouth(QPointF a, QPointF b, QPointF control)
    {
        QPainterPath path(a);
        path.quadTo(control, b);
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    void sorrel()
    {
        legs({43, 104}, {77, 104}, 17, 7, s.face, s.foot);
        arms({22, 68}, {98, 68}, 24, s.body, s.body);
        line({60, 27}, {63, 15}, s.second, 3);
        fill({60, 9, 11, 8}, s.second, true);
        rounded({24, 25, 72, 70}, 26, s.body);
        face({36, 43, 23, 29}, {61, 43, 23, 29}, s.iris);
        mouth({52, 80}, {68, 80}, {60, 86});
    }
    void fennel()
    {
        legs({44, 105}, {76, 105}, 15, 9, s.body, s.body);
        arms({33, 79}, {87, 79}, 19, s.body, s.body);
        shaded({30, 65, 60, 53}, s.body);
        rotatedCapsule(p, {42, 26}, {13, 26}, -18, s.body);
        rotatedCapsule(p, {78, 26}, {13, 26}, 18, s.body);
        rotatedCapsule(p, {42, 27}, {6, 17}, -18, s.face);
        rotatedCapsule(p, {78, 27}, {6, 17}, 18, s.face);
        shaded({28, 29, 64, 60}, s.body);
        face({37, 48, 13, 18}, {68, 48, 13, 18}, s.iris);
        mouth({49, 75}, {71, 75}, {60, 87});
    }
    void tulip()
    {
        legs({45, 102}, {76, 102}, 18, 14, s.second, s.foot);
        arms({31, 76}, {89, 76}, 24, s.body, s.hand);
        rounded({34, 65, 53, 38}, 15, s.body);
        fill({26, 42, 15, 19}, s.face, true);
        fill({82, 42, 15, 19}, s.face, true);
        shaded({33, 24, 55, 48}, s.face);
        // A knitted cap over the brow, pom-pom on top.
        QPainterPath cap;
        cap.moveTo(33.5, 42);
        cap.arcTo(QRectF(33, 20, 55, 44), 180, -180);
        cap.closeSubpath();
        p.fillPath(cap, s.body);
        rounded({31, 38, 59, 7}, 3.5, blend(s.body, Qt::white, 0.25));
        fill({54, 14, 13, 13}, s.hand, true);
        face({42, 46, 12, 16}, {65, 46, 12, 16}, s.iris);
        mouth({54, 64}, {67, 64}, {60.5, 69});
    }
    void basil()
    {
        legs({47, 99}, {74, 99}, 19, 8, s.body, s.foot);
        arms({36, 75}, {85, 75}, 24, s.face, s.hand);
        shaded({37, 65, 47, 41}, s.body);
        fill({46, 73, 28, 27}, s.face, true);
        shaded({30, 24, 61, 52}, s.body);
        polygon({{58, 25}, {66, 12}, {74, 8}, {71, 19}}, blend(s.body, Qt::black, 0.2));
        face({40, 38, 18, 24}, {62, 38, 18, 24}, s.iris);
        mouth({52, 64}, {68, 64}, {60, 70});
    }
    void saffron()
    {
        legs({44, 99}, {77, 99}, 21, 15, s.body, s.body);
        arms({29, 70}, {90, 70}, 24, s.body, s.body);
        shaded({27, 57, 66, 54}, s.body);
        polygon({{32, 72}, {60, 15}, {89, 74}}, s.body);
        fill({54, 6, 13, 13}, s.second, true);
        face({45, 46, 16, 22}, {63, 46, 16, 22}, s.iris);
        mouth({53, 75}, {68, 75}, {60.5, 80});
    }
    void thistle()
    {
        legs({42, 100}, {78, 100}, 18, 12, s.body, s.foot);
        arms({22, 74}, {98, 74}, 18, s.body, s.body);
        spikes(38, 82, 44, 13, 5, blend(s.body, Qt::black, 0.18));
        shaded({23, 38, 75, 76}, s.body);
        face({39, 58, 16, 20}, {64, 58, 16, 20}, s.iris);
        mouth({53, 88}, {68, 88}, {60.5, 93});
    }
    void cedar()
    {
        legs({36, 105}, {83, 105}, 15, 17, s.body, s.face);
        arms({23, 79}, {97, 79}, 24, s.body, s.body);
        shaded({21, 57, 78, 64}, s.body);
        shaded({32, 71, 57, 43}, s.face);
        ears({33, 30}, {87, 30}, 10, s.body, s.face);
        shaded({28, 27, 64, 52}, s.body);
        fill({34, 37, 53, 40}, s.face, true);
        fill({55, 55, 11, 7}, s.foot, true);
        // A sleeper: the eyes stay shut whatever the blink says.
        line({44, 51}, {52, 52}, ink, 2);
        line({70, 52}, {77, 51}, ink, 2);
        mouth({48, 63}, {73, 63}, {60.5, 75});
    }
    void clover()
    {
        legs({44, 105}, {76, 105}, 14, 13, s.body, s.body);
        arms({29, 77}, {91, 77}, 24, s.body, s.body);
        shaded({30, 62, 60, 53}, s.body);
        shaded({39, 78, 42, 32}, s.face);
        rotatedCapsule(p, {40, 28}, {9, 18}, -25, s.face);
        rotatedCapsule(p, {80, 28}, {9, 18}, 25, s.face);
        shaded({24, 29, 72, 51}, s.body);
        face({38, 44, 19, 20}, {63, 44, 19, 20}, s.iris);
        mouth({53, 70}, {67, 70}, {60, 76});
    }
    void trio(const QString& name)
    {
        const bool cobalt = name == QLatin1String("Cobalt");
        const bool poppy = name == QLatin1String("Poppy");
        legs({44, 101}, {76, 101}, 19, 12, cobalt ? s.second : s.body, s.foot);
        arms({32, 74}, {87, 74}, 24, s.body, s.body);
        if (poppy) {
            polygon({{46, 67}, {73, 67}, {92, 109}, {25, 109}}, s.face);
            // A scalloped head inside the circle of radius 37 round (60, 41).
            QPainterPath head;
            const int petals = 9;
            for (int i = 0; i <= petals * 8; ++i) {
                const double a = 2 * M_PI * i / (petals * 8);
                const double r = 31 + 4 * std::cos(petals * a);
                const QPointF pt(60 + r * std::cos(a), 41 + r * std::sin(a));
                if (i == 0)
                    head.moveTo(pt);
                else
                    head.lineTo(pt);
            }
            head.closeSubpath();
            p.fillPath(head, s.body);
        } else {
            rounded({34, 69, 52, 31}, 9, cobalt ? QColor(Qt::white) : s.face);
            rounded({35, 94, 50, 16}, 5, s.second);
            rounded(cobalt ? QRectF(31, 21, 57, 54) : QRectF(31, 18, 57, 61), 18, s.body);
        }
        if (!poppy) {
            line({60, 21}, {60, 9}, s.second, 2.5);
            fill({55, 3, 10, 10}, s.second, true);
        }
        face({41, 39, 20, 22}, {60, 39, 20, 22}, s.iris);
        mouth({53, 66}, {68, 66}, {60.5, 71});
    }
    void marble()
    {
        legs({44, 103}, {76, 103}, 17, 14, s.second, s.foot);
        arms({30, 70}, {90, 70}, 24, s.face, s.face);
        rounded({33, 66, 55, 44}, 13, s.second);
        shaded({33, 28, 54, 45}, s.face);
        // A side-swept fringe instead of a frown.
        QPainterPath fringe;
        fringe.moveTo(33, 47);
        fringe.arcTo(QRectF(33, 28, 54, 40), 180, -180);
        fringe.quadTo(70, 44, 52, 38);
        fringe.quadTo(42, 43, 33, 47);
        p.fillPath(fringe, s.iris);
        face({43, 45, 12, 16}, {65, 45, 12, 16}, s.iris);
        mouth({54, 62}, {66, 62}, {60, 67});
    }
    void rowan()
    {
        legs({46, 98}, {73, 98}, 22, 10, s.face, s.foot);
        arms({36, 75}, {84, 75}, 19, s.face, s.face);
        rounded({38, 72, 45, 30}, 8, s.second);
        shaded({26, 27, 69, 50}, s.face);
        // A single curl on top.
        QPainterPath curl;
        curl.moveTo(60, 28);
        curl.cubicTo(52, 14, 70, 10, 66, 22);
        p.setPen(QPen(s.foot, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curl);
        face({38, 40, 18, 20}, {63, 40, 18, 20}, s.iris);
        mouth({55, 65}, {67, 65}, {61, 70});
    }
    void duo(bool juniper)
    {
        legs({41, 101}, {80, 101}, 18, 14, s.body, s.body);
        arms({28, 73}, {92, 73}, 24, s.body, s.body);
        shaded({30, 61, 61, 52}, s.body);
        shaded({40, 71, 42, 38}, s.face);
        if (juniper)
            spikes(45, 75, 27, 11, 3, blend(s.body, Qt::black, 0.15));
        else
            ears({40, 27}, {81, 27}, 8, s.body, s.face);
        shaded({35, 23, 51, 47}, s.body);
        face({45, 37, 13, 19}, {66, 37, 13, 19}, s.iris);
        fill({50, 55, 30, 13}, s.face, true);
        fill({61, 55, 9, 6}, s.iris, true);
        mouth({59, 63}, {71, 63}, {65, 67});
    }
    void panda()
    {
        legs({41, 103}, {79, 103}, 17, 15, ink, ink);
        arms({29, 75}, {91, 75}, 24, ink, ink);
        shaded({29, 59, 62, 53}, Qt::white);
        rounded({29, 71, 62, 18}, 7, ink);
        fill({27, 20, 25, 25}, ink, true);
        fill({70, 20, 25, 25}, ink, true);
        shaded({26, 27, 69, 53}, Qt::white);
        fill({37, 42, 20, 25}, ink, true);
        fill({65, 42, 20, 25}, ink, true);
        openEye({42, 47, 10, 16}, Qt::black);
        openEye({69, 47, 10, 16}, Qt::black);
        fill({53, 60, 15, 10}, ink, true);
        mouth({50, 69}, {72, 69}, {61, 81});
    }
    void pumpkin()
    {
        legs({41, 103}, {79, 103}, 17, 9, brown, brown);
        arms({25, 74}, {95, 74}, 24, brown, brown);
        shaded({22, 31, 77, 79}, orange);
        line({40, 39}, {38, 100}, systemOrange, 2);
        line({81, 39}, {83, 100}, systemOrange, 2);
        line({60, 34}, {62, 17}, systemGreen, 9);
        polygon({{62, 23}, {80, 15}, {86, 20}, {70, 29}}, systemGreen);
        face({38, 54, 16, 20}, {67, 54, 16, 20}, Qt::black);
        mouth({45, 81}, {75, 81}, {60, 93});
    }
    void yarrow()
    {
        legs({46, 106}, {77, 106}, 13, 13, s.body, s.body);
        arms({34, 73}, {85, 73}, 28, s.second, s.second);
        shaded({33, 79, 56, 38}, s.body);
        shaded({38, 60, 46, 30}, s.body);
        shaded({36, 18, 49, 53}, s.body);
        // A knitted scarf, one end hanging.
        rounded({37, 64, 48, 9}, 4.5, s.second);
        rounded({68, 66, 9, 20}, 4, s.second);
        face({45, 33, 14, 17}, {63, 33, 14, 17}, s.iris);
        mouth({54, 56}, {67, 56}, {60.5, 61});
    }
    void birch()
    {
        legs({44, 101}, {76, 101}, 20, 8, s.body, s.body);
        arms({32, 74}, {88, 74}, 24, s.body, s.body);
        rounded({36, 70, 49, 32}, 8, s.second);
        shaded({31, 19, 58, 52}, s.body);
        polygon({{44, 26}, {52, 10}, {58, 22}, {66, 8}, {72, 25}}, blend(s.body, Qt::black, 0.22));
        face({41, 41, 18, 21}, {61, 41, 18, 21}, s.iris);
        mouth({53, 62}, {67, 62}, {60, 67});
    }

    QPainter& p;
    Gait gait;
    Scheme s;
};

void smile(QPainter& p, const QRectF& r, const QColor& c, double width)
{
    QPainterPath path(r.topLeft());
    path.quadTo(QPointF(r.center().x(), r.top() + 1.4 * r.height()), r.topRight());
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QRectF centred(double x, double y, double w, double h) { return QRectF(x - w / 2, y - h / 2, w, h); }

void capsule(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double radius = std::min(r.width(), r.height()) / 2;
    p.drawRoundedRect(r, radius, radius);
}

void rotatedCapsule(QPainter& p, QPointF centre, QSizeF size, double degrees, const QColor& c)
{
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    capsule(p, centred(0, 0, size.width(), size.height()), c);
    p.restore();
}

} // namespace

Routine routineFor(const QString& n)
{
    static const std::pair<const char*, Routine> table[] = {
        {"Sorrel", Routine::sorrel}, {"Fennel", Routine::fennel}, {"Tulip", Routine::tulip},
        {"Basil", Routine::basil},   {"Saffron", Routine::saffron}, {"Thistle", Routine::thistle},
        {"Cedar", Routine::cedar},   {"Clover", Routine::clover},   {"Hazel", Routine::trio},
        {"Poppy", Routine::trio},    {"Cobalt", Routine::trio},     {"Marble", Routine::marble},
        {"Rowan", Routine::rowan},   {"Willow", Routine::duo},      {"Juniper", Routine::duo},
        {"Panda", Routine::panda},   {"Pumpkin", Routine::pumpkin}, {"Yarrow", Routine::yarrow},
        {"Birch", Routine::birch},
    };
    for (const auto& [name, routine] : table)
        if (n == QLatin1String(name))
            return routine;
    return Routine::sorrel;
}

Scheme schemeFor(const QString& name)
{
    switch (routineFor(name)) {
    case Routine::sorrel: return {yellow, orange, cream, brown, yellow, ink};
    case Routine::fennel: return {pink, cream, cream, pink, pink, ink};
    case Routine::tulip: return {blue, blue, cream, brown, cream, ink};
    case Routine::basil: return {systemGreen, cream, cream, brown, systemGreen, ink};
    case Routine::saffron: return {orange, yellow, cream, brown, orange, ink};
    case Routine::thistle: return {systemPurple, cream, cream, ink, systemPurple, ink};
    case Routine::cedar: return {brown.lighter(150), cream, cream, brown, brown, ink};
    case Routine::clover: return {systemTeal, cream, cream, ink, systemTeal, ink};
    case Routine::trio: return {systemRed, blue, cream, ink, systemRed, ink};
    case Routine::marble: return {cream, blue, cream, ink, cream, brown};
    case Routine::rowan: return {pink, systemMint, cream, brown, cream, blue};
    case Routine::duo:
        if (name == QLatin1String("Juniper"))
            return {systemCyan, cream, cream, ink, systemCyan, ink};
        return {QColor(0xac, 0x8e, 0x68), cream, cream, ink, QColor(0xac, 0x8e, 0x68), ink};
    case Routine::panda: return {Qt::white, ink, Qt::white, ink, ink, Qt::black};
    case Routine::pumpkin: return {orange, brown, orange, brown, brown, Qt::black};
    case Routine::yarrow: return {QColor(0xe5, 0xe5, 0xea), blue, cream, ink, blue, ink};
    case Routine::birch: return {systemIndigo, yellow, cream, ink, systemIndigo, cream};
    }
    return {yellow, orange, cream, brown, yellow, ink};
}

void paintCharacter(QPainter& p, const QRectF& frame, const QString& name, double t, bool resting, bool reducedMotion)
{
    const double s = std::min(frame.width() / 120, frame.height() / 140);
    if (!(s > 0) || !std::isfinite(s))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(frame.x() + (frame.width() - 120 * s) / 2, frame.y() + (frame.height() - 140 * s) / 2);
    p.scale(s, s);
    Painter painter(p, Gait::at(t, resting, reducedMotion), schemeFor(name));
    painter.draw(name);
    if (resting)
        painter.cup();
    p.restore();
}

void paintBuiltInFigure(QPainter& p, const QRectF& frame, bool isBreak, double t, bool reduceMotion)
{
    const double s = std::min(frame.width() / 104, frame.height() / 125);
    if (!(s > 0) || !std::isfinite(s))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(frame.center());
    p.scale(s, s);
    const QColor light = rgb(1.0, 0.87, 0.33);
    const QColor deep = rgb(0.98, 0.66, 0.13);
    if (isBreak) {
        const QColor cupInk = rgb(0.06, 0.25, 0.36);
        QColor steam = systemCyan;
        steam.setAlphaF(0.55);
        rotatedCapsule(p, {-10.5, -43}, {4, 21}, -13, steam);
        rotatedCapsule(p, {10.5, -43}, {4, 21}, 13, steam);
        p.setPen(QPen(systemCyan, 12));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centred(40, -1, 33, 33));
        const QRectF cupRect = centred(-4, 4, 70, 59);
        QLinearGradient g(cupRect.topLeft(), cupRect.bottomRight());
        g.setColorAt(0, systemCyan);
        g.setColorAt(1, rgb(0.12, 0.58, 0.85));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(cupRect, 14, 14);
        p.setBrush(cupInk);
        p.drawEllipse(centred(-13, -3, 6, 6));
        p.drawEllipse(centred(5, -3, 6, 6));
        smile(p, centred(-4, 15, 20, 9), cupInk, 2.5);
        QColor saucer = systemCyan;
        saucer.setAlphaF(0.82);
        capsule(p, centred(0, 39, 91, 9), saucer);
    } else {
        QColor arm = deep;
        arm.setAlphaF(0.72);
        rotatedCapsule(p, {-44, 9}, {14, 33}, leftArmDegrees(t, reduceMotion), arm);
        rotatedCapsule(p, {44, 9}, {14, 33}, rightArmDegrees(t, reduceMotion), arm);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(0.62, 0.39, 0.08));
        p.drawEllipse(centred(-20, 50, 24, 12));
        p.drawEllipse(centred(20, 50, 24, 12));
        const QRectF body = centred(0, 0, 82, 91);
        QLinearGradient g(body.topLeft(), body.bottomRight());
        g.setColorAt(0, light);
        g.setColorAt(1, deep);
        p.setBrush(g);
        p.setPen(QPen(QColor(255, 255, 255, 82), 1));
        p.drawRoundedRect(body, 23, 23);
        const bool closed = buddyBlinks(t, reduceMotion);
        for (double x : {-17.5, 17.5}) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(centred(x, -10, 20, closed ? 3 : 26));
            if (!closed) {
                p.setBrush(rgb(0.25, 0.32, 0.42));
                p.drawEllipse(centred(x, -8, 9, 9));
            }
        }
        smile(p, centred(0, 23, 32, 13), rgb(0.39, 0.25, 0.1), 3);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(1.0, 0.43, 0.35, 0.55));
        p.drawEllipse(centred(-30, 15, 6, 6));
        p.drawEllipse(centred(30, 15, 6, 6));
    }
    p.restore();
}

QImage characterImage(const QString& name, QSize size, double t, bool resting, bool reducedMotion)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintCharacter(p, QRectF(QPointF(0, 0), QSizeF(size)), name, t, resting, reducedMotion);
    return image;
}

} // namespace tarvio::companion
