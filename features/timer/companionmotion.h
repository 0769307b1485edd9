#pragma once

#include <QString>

namespace tarvio::companion {

// How a drawn figure moves at one moment; a pure function of the time.
struct Gait {
    double stride = 0;    // -1...1, legs and arms
    double liftLeft = 0;  // 0...5 units
    double liftRight = 0; // 0...5 units
    double bounce = 0;    // units, negative is up
    bool blink = false;
    bool operator==(const Gait&) const = default;

    static Gait at(double time, bool resting, bool reducedMotion);
};

// What the Pomodoro companion shows for a name, in the order tried.
enum class Rendering { animation, drawn, image, focusBuddy, teaCup };
struct Choice {
    bool hasAnimation = false; // an animated picture of the name could be read
    bool hasImage = false;     // the imported picture is loaded
};
Rendering choose(const QString& character, bool isBreak, Choice available);

bool isDrawnName(const QString& character);

// The built-in figure: the bob of pictures and built-in figures, the focus
// buddy's arms (degrees, clockwise) and its blink.
double bob(const QString& character, double time, bool reduceMotion);
double leftArmDegrees(double time, bool reduceMotion);
double rightArmDegrees(double time, bool reduceMotion);
bool buddyBlinks(double time, bool reduceMotion);

} // namespace tarvio::companion
