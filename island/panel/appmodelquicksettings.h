#pragma once

#include "island/panel/quicksettings.h"
#include "model/tarviosettings.h"

namespace tarvio {

class AppModel;

// The quick-settings tiles over the model's settings record.
class AppModelQuickSettingsSource final : public QuickSettingsSource {
public:
    explicit AppModelQuickSettingsSource(AppModel& model) : m_model(model) {}

    // Unknown fields read as off and are never written.
    bool flag(const QString& field) const override;
    void setFlag(const QString& field, bool on) override;
    double textScale() const override;
    bool interfaceIsEnglish() const override;
    void openSettings() override;

    // The switch of the record a tile field names; null for any other name.
    static bool TarvioSettings::*member(const QString& field);

private:
    AppModel& m_model;
};

} // namespace tarvio
