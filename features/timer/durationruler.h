#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace tarvio::ruler {

// A scale of 107 marks from 0 to 3 hours: 5-second marks in the first
// minute, 15-second ones to five minutes, minutes to the hour, then five
// minutes each.
constexpr double maxPosition = 107;
constexpr double maxSeconds = 10800;
constexpr double markSpacing = 7; // points between marks

double position(double seconds);
double value(double position);
double adjusted(double seconds, bool increasing);

const std::vector<double>& labelledValues();
bool isMajorMark(int mark);
QString labelText(double seconds);
bool labelIsCurrent(double labelSeconds, double seconds);
// The opacity of a counted mark (left of the needle) `distance` points away.
double countedMarkOpacity(double distance);

// One drag across the scale: where the needle stands, the duration it sets
// and whether this change crossed a mark (one tick each).
class Drag {
public:
    struct Step {
        double position = 0;
        double seconds = 0;
        bool tick = false;
    };
    // `translation` is the drag's horizontal distance from where it began.
    Step change(double translation, double currentSeconds);
    void end();
    bool active() const { return m_origin.has_value(); }
    std::optional<double> livePosition() const { return m_live; }

private:
    std::optional<double> m_origin;
    std::optional<double> m_live;
    std::optional<long long> m_lastMark;
};

} // namespace tarvio::ruler
