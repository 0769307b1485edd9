#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <variant>

namespace tarvio {

// One stored user-defaults value. Strings, data and dates stay distinct, as
// property-list values do; arrays and dictionaries hold plain JSON.
class DefaultsValue {
public:
    enum class Type { String, Integer, Real, Bool, Date, Data, Array, Dictionary };

    static DefaultsValue string(const QString& v);
    static DefaultsValue integer(qint64 v);
    static DefaultsValue real(double v);
    static DefaultsValue boolean(bool v);
    static DefaultsValue date(const QDateTime& v);
    static DefaultsValue dateSeconds(double secondsSince2001);
    static DefaultsValue data(const QByteArray& v);
    static DefaultsValue array(const nlohmann::json& v);      // must be a JSON array
    static DefaultsValue dictionary(const nlohmann::json& v); // must be a JSON object

    Type type() const { return m_type; }

    std::optional<QString> toString() const;
    std::optional<qint64> toInteger() const; // integers, and reals with an integral value
    std::optional<double> toReal() const;    // integers and reals
    std::optional<bool> toBool() const;      // bools, and integers 0/1 as property lists allow
    std::optional<QDateTime> toDate() const;
    std::optional<double> toDateSeconds() const;
    std::optional<QByteArray> toData() const;
    std::optional<nlohmann::json> toArray() const;
    std::optional<nlohmann::json> toDictionary() const;

    // The file form: a one-member object naming the type.
    nlohmann::json toStored() const;
    static std::optional<DefaultsValue> fromStored(const nlohmann::json& stored);

    bool operator==(const DefaultsValue& other) const;

private:
    // Arrays and dictionaries, shared between copies: a value never changes.
    struct Json;
    using Storage = std::variant<QString, qint64, double, bool, QByteArray, std::shared_ptr<const Json>>;
    DefaultsValue(Type t, Storage v) : m_type(t), m_value(std::move(v)) {}
    const nlohmann::json& jsonValue() const;
    Type m_type;
    Storage m_value;
};

// A typed key-value store of one defaults domain.
class Defaults {
public:
    virtual ~Defaults() = default;

    virtual std::optional<DefaultsValue> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const DefaultsValue& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual QStringList keys() const = 0;
    // Writes what a store keeps back for a while; at quit.
    virtual void flush() {}

    bool contains(const QString& key) const { return value(key).has_value(); }
    // Typed reads; a missing key or a value of another type gives nullopt.
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integerValue(const QString& key) const;
    std::optional<double> realValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QByteArray> dataValue(const QString& key) const;
    std::optional<QDateTime> dateValue(const QString& key) const;

    void setBool(const QString& key, bool v) { setValue(key, DefaultsValue::boolean(v)); }
    void setInteger(const QString& key, qint64 v) { setValue(key, DefaultsValue::integer(v)); }
    void setReal(const QString& key, double v) { setValue(key, DefaultsValue::real(v)); }
    void setString(const QString& key, const QString& v) { setValue(key, DefaultsValue::string(v)); }
    void setData(const QString& key, const QByteArray& v) { setValue(key, DefaultsValue::data(v)); }
    void setDate(const QString& key, const QDateTime& v) { setValue(key, DefaultsValue::date(v)); }
};

// Opens defaults domains by name. The standard domain is the application's own.
class DefaultsDomains {
public:
    virtual ~DefaultsDomains() = default;
    virtual Defaults& standard() = 0;
    // nullptr when the domain cannot be opened.
    virtual Defaults* suite(const QString& domain) = 0;
};

inline constexpr auto kDefaultsDomain = "com.orbiquellanta.tarvio";
inline constexpr auto kEarlierDefaultsDomain = "com.orbiquellanta.kirvu";

} // namespace tarvio
