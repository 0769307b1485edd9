#include "platform/defaults.h"

#include "platform/storedform.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace tarvio {

using nlohmann::json;

struct DefaultsValue::Json {
    nlohmann::json value;
};

const json& DefaultsValue::jsonValue() const { return std::get<std::shared_ptr<const Json>>(m_value)->value; }

bool DefaultsValue::operator==(const DefaultsValue& other) const
{
    if (m_type != other.m_type || m_value.index() != other.m_value.index())
        return false;
    if (m_type == Type::Array || m_type == Type::Dictionary)
        return jsonValue() == other.jsonValue();
    return m_value == other.m_value;
}

DefaultsValue DefaultsValue::string(const QString& v) { return {Type::String, v}; }
DefaultsValue DefaultsValue::integer(qint64 v) { return {Type::Integer, v}; }
DefaultsValue DefaultsValue::real(double v) { return {Type::Real, v}; }
DefaultsValue DefaultsValue::boolean(bool v) { return {Type::Bool, v}; }
DefaultsValue DefaultsValue::date(const QDateTime& v) { return {Type::Date, storedform::secondsSince2001(v)}; }
DefaultsValue DefaultsValue::dateSeconds(double s) { return {Type::Date, s}; }
DefaultsValue DefaultsValue::data(const QByteArray& v) { return {Type::Data, v}; }
DefaultsValue DefaultsValue::array(const nlohmann::json& v)
{
    return {Type::Array, std::make_shared<const Json>(Json{v.is_array() ? v : nlohmann::json::array()})};
}
DefaultsValue DefaultsValue::dictionary(const nlohmann::json& v)
{
    return {Type::Dictionary, std::make_shared<const Json>(Json{v.is_object() ? v : nlohmann::json::object()})};
}

std::optional<QString> DefaultsValue::toString() const
{
    if (m_type != Type::String)
        return std::nullopt;
    return std::get<QString>(m_value);
}

std::optional<qint64> DefaultsValue::toInteger() const
{
    if (m_type == Type::Integer)
        return std::get<qint64>(m_value);
    if (m_type == Type::Real) {
        const double d = std::get<double>(m_value);
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
            return static_cast<qint64>(d);
    }
    return std::nullopt;
}

std::optional<double> DefaultsValue::toReal() const
{
    if (m_type == Type::Real)
        return std::get<double>(m_value);
    if (m_type == Type::Integer)
        return static_cast<double>(std::get<qint64>(m_value));
    return std::nullopt;
}

std::optional<bool> DefaultsValue::toBool() const
{
    if (m_type == Type::Bool)
        return std::get<bool>(m_value);
    if (m_type == Type::Integer) {
        const qint64 i = std::get<qint64>(m_value);
        if (i == 0 || i == 1)
            return i == 1;
    }
    return std::nullopt;
}

std::optional<QDateTime> DefaultsValue::toDate() const
{
    if (m_type != Type::Date)
        return std::nullopt;
    return storedform::dateFromSecondsSince2001(std::get<double>(m_value));
}

std::optional<double> DefaultsValue::toDateSeconds() const
{
    if (m_type != Type::Date)
        return std::nullopt;
    return std::get<double>(m_value);
}

std::optional<QByteArray> DefaultsValue::toData() const
{
    if (m_type != Type::Data)
        return std::nullopt;
    return std::get<QByteArray>(m_value);
}

std::optional<json> DefaultsValue::toArray() const
{
    if (m_type != Type::Array)
        return std::nullopt;
    return jsonValue();
}

std::optional<json> DefaultsValue::toDictionary() const
{
    if (m_type != Type::Dictionary)
        return std::nullopt;
    return jsonValue();
}

json DefaultsValue::toStored() const
{
    switch (m_type) {
    case Type::String: return {{"string", std::get<QString>(m_value).toStdString()}};
    case Type::Integer: return {{"integer", std::get<qint64>(m_value)}};
    case Type::Real: {
        const double d = std::get<double>(m_value);
        // JSON has no NaN or infinity; such a value is stored as 0.
        return {{"real", std::isfinite(d) ? d : 0.0}};
    }
    case Type::Bool: return {{"bool", std::get<bool>(m_value)}};
    case Type::Date: {
        const double d = std::get<double>(m_value);
        return {{"date", std::isfinite(d) ? d : 0.0}};
    }
    case Type::Data: return {{"data", std::get<QByteArray>(m_value).toBase64().toStdString()}};
    case Type::Array: return {{"array", jsonValue()}};
    case Type::Dictionary: return {{"dictionary", jsonValue()}};
    }
    return nullptr;
}

std::optional<DefaultsValue> DefaultsValue::fromStored(const json& stored)
{
    if (!stored.is_object() || stored.size() != 1)
        return std::nullopt;
    const std::string name = stored.begin().key();
    const json& v = stored.begin().value();
    if (name == "string" && v.is_string())
        return string(QString::fromStdString(v.get<std::string>()));
    if (name == "integer" && v.is_number_integer())
        return integer(v.get<qint64>());
    if (name == "real" && v.is_number())
        return real(v.get<double>());
    if (name == "bool" && v.is_boolean())
        return boolean(v.get<bool>());
    if (name == "date" && v.is_number())
        return dateSeconds(v.get<double>());
    if (name == "data" && v.is_string()) {
        auto bytes = storedform::fromBase64(QString::fromStdString(v.get<std::string>()));
        if (!bytes)
            return std::nullopt;
        return data(*bytes);
    }
    if (name == "array" && v.is_array())
        return array(v);
    if (name == "dictionary" && v.is_object())
        return dictionary(v);
    return std::nullopt;
}

std::optional<bool> Defaults::boolValue(const QString& key) const
{
    auto v = value(key);
    return v ? v->toBool() : std::nullopt;
}

std::optional<qint64> Defaults::integerValue(const QString& key) const
{
    auto v = value(key);
    return v ? v->toInteger() : std::nullopt;
}

std::optional<double> Defaults::realValue(const QString& key) const
{
    auto v = value(key);
    return v ? v->toReal() : std::nullopt;
}

std::optional<QString> Defaults::stringValue(const QString& key) const
{
    auto v = value(key);
    return v ? v->toString() : std::nullopt;
}

std::optional<QByteArray> Defaults::dataValue(const QString& key) const
{
    auto v = value(key);
    return v ? v->toData() : std::nullopt;
}

std::optional<QDateTime> Defaults::dateValue(const QString& key) const
{
    auto v = value(key);
    return v ? v->toDate() : std::nullopt;
}

} // namespace tarvio
