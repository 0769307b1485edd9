#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <span>

namespace tarvio {

// What the quick-settings page needs of the settings record and the model.
// Fields are named as in the settings record ("openOnHover", ...).
class QuickSettingsSource {
public:
    virtual ~QuickSettingsSource() = default;
    virtual bool flag(const QString& field) const = 0;
    // One settings update that changes exactly this field (saved, with its side effects).
    virtual void setFlag(const QString& field, bool on) = 0;
    virtual double textScale() const = 0;
    virtual bool interfaceIsEnglish() const = 0;
    virtual void openSettings() = 0;
};

// One switch; `field` is a Flag field of the settings table
// (model/settingsfields.h), which the build checks.
struct QuickSettingsTile {
    const char* title;
    const char* symbol;
    const char* field;
};

namespace quicksettings {
const QStringList& categories();
// The tiles of a category; any unknown category shows "Interaction".
std::span<const QuickSettingsTile> tiles(const QString& category);
// Whether some tile of any category is bound to this field.
bool hasTile(const QString& field);
// The title key of a category button, or the literal "Appearance" for the
// appearance category in English.
QString categoryTitle(const QString& category, bool english);
double tileHeight(double textScale);
} // namespace quicksettings

// The tiles of the selected category, each bound to one settings field.
class QuickSettingsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application with its settings source")
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    Q_PROPERTY(double tileHeight READ tileHeight NOTIFY settingsChanged)
    Q_PROPERTY(bool english READ english NOTIFY settingsChanged)
public:
    enum Role { TitleRole = Qt::UserRole + 1, SymbolRole, FieldRole, OnRole };

    explicit QuickSettingsModel(QuickSettingsSource& source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString category() const { return m_category; }
    void setCategory(const QString& category);
    QStringList categories() const { return quicksettings::categories(); }
    double tileHeight() const { return quicksettings::tileHeight(m_source.textScale()); }
    bool english() const { return m_source.interfaceIsEnglish(); }

    Q_INVOKABLE QString categoryTitle(const QString& category) const
    {
        return quicksettings::categoryTitle(category, english());
    }
    Q_INVOKABLE void setOn(int row, bool on);
    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void openSettings() { m_source.openSettings(); }

public Q_SLOTS:
    // The settings record changed.
    void reload();

Q_SIGNALS:
    void categoryChanged();
    void settingsChanged();

private:
    QuickSettingsSource& m_source;
    QString m_category = QStringLiteral("Interaction");
};

} // namespace tarvio
