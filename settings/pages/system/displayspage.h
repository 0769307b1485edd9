#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarvio {

class Brightness;
struct ScreenInfo;

// The Displays page's menu of screens and its brightness slider. The
// brightness row exists only while the main display's backlight reads.
class DisplaysPage : public QObject {
    Q_OBJECT
    // [{title, value}]: "Automatic" (0), then each screen by its own name.
    Q_PROPERTY(QVariantList displayOptions READ displayOptions NOTIFY screensChanged)
    Q_PROPERTY(bool hasBrightness READ hasBrightness NOTIFY brightnessChanged)
    Q_PROPERTY(double brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged)
public:
    struct Host {
        std::function<std::vector<ScreenInfo>()> screens;
        Brightness* brightness = nullptr; // may be null: no brightness row
        std::function<QString()> language;
    };

    explicit DisplaysPage(Host host, QObject* parent = nullptr);
    ~DisplaysPage() override;

    QVariantList displayOptions() const;
    bool hasBrightness() const { return m_hasReading; }
    double brightness() const { return m_brightness; }
    // Sets the display at once; the value is not stored anywhere else.
    void setBrightness(double level);

    // The page came on screen: the screens and the backlight are read again.
    Q_INVOKABLE void shown();
    // The language changed.
    void refresh() { Q_EMIT screensChanged(); }

Q_SIGNALS:
    void screensChanged();
    void brightnessChanged();

private:
    void readBrightness();

    Host m_host;
    bool m_hasReading = false;
    double m_brightness = 0.5;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
