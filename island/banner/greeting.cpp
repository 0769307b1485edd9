#include "island/banner/greeting.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvio::greeting {

QString word(const QString& language)
{
    static const std::pair<const char*, const char*> table[] = {
        {"ru", "Привет"},   {"uk", "Привіт"},     {"fr", "Bonjour"},  {"es", "Hola"},      {"de", "Hallo"},
        {"it", "Ciao"},     {"pt-BR", "Olá"},     {"tr", "Merhaba"},  {"ko", "안녕하세요"}, {"ja", "こんにちは"},
        {"zh-Hans", "你好"}, {"nl", "Hallo"},      {"pl", "Cześć"},    {"id", "Halo"},      {"vi", "Xin chào"},
        {"ar", "مرحبًا"},    {"hi", "नमस्ते"},      {"sv", "Hej"},      {"th", "สวัสดี"},
    };
    for (const auto& [code, text] : table) {
        if (language == QLatin1String(code))
            return QString::fromUtf8(text);
    }
    return QStringLiteral("Hello");
}

bool revealsFromRight(const QString& language) { return language == QLatin1String("ar"); }

namespace {
// The standard ease-in-out: a cubic Bézier through (0.42, 0) and (0.58, 1).
double easeInOut(double x)
{
    constexpr double p1 = 0.42, p2 = 0.58;
    const auto bez = [](double t, double a, double b) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    // x(t) rises monotonically; bisection finds t for x.
    double lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (bez(mid, p1, p2) < x ? lo : hi) = mid;
    }
    const double t = (lo + hi) / 2;
    return bez(t, 0, 1);
}
} // namespace

double revealProgress(double seconds, bool reduceMotion)
{
    if (reduceMotion)
        return 1;
    if (!std::isfinite(seconds))
        return seconds > 0 ? 1 : 0;
    const double x = std::clamp((seconds - revealDelay) / revealDuration, 0.0, 1.0);
    if (x <= 0 || x >= 1)
        return x;
    return easeInOut(x);
}

} // namespace tarvio::greeting
