#pragma once

// Strict JSON reading for the settings records: a missing or null member
// keeps the fallback, a member of another JSON type fails the whole record.
#include "platform/base/saturating.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace tarvio {

class SettingsDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsEncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace coding {

using json = nlohmann::json;

[[noreturn]] inline void fail(const std::string& key, const char* expected)
{
    throw SettingsDecodeError("member \"" + key + "\": expected " + expected);
}

inline void requireObject(const json& j, const char* what)
{
    if (!j.is_object())
        throw SettingsDecodeError(std::string(what) + ": expected an object");
}

// nullptr for a missing or null member.
inline const json* member(const json& obj, const std::string& key)
{
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null())
        return nullptr;
    return &*it;
}

// A member that must be present and not null.
inline const json& required(const json& obj, const std::string& key)
{
    const json* v = member(obj, key);
    if (!v)
        throw SettingsDecodeError("member \"" + key + "\" is missing");
    return *v;
}

inline bool toBool(const json& v, const std::string& key)
{
    if (!v.is_boolean())
        fail(key, "a Boolean");
    return v.get<bool>();
}

inline double toDouble(const json& v, const std::string& key)
{
    if (!v.is_number())
        fail(key, "a number");
    return v.get<double>();
}

// Integers must be whole and in range; an integral float is accepted.
inline qint64 toInteger(const json& v, const std::string& key, qint64 lo = std::numeric_limits<qint64>::min(),
                        qint64 hi = std::numeric_limits<qint64>::max())
{
    qint64 result = 0;
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            fail(key, "an integer in range");
        result = static_cast<qint64>(u);
    } else if (v.is_number_integer()) {
        result = v.get<std::int64_t>();
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18)
            fail(key, "an integer");
        result = saturatingInt<qint64>(d);
    } else {
        fail(key, "an integer");
    }
    if (result < lo || result > hi)
        fail(key, "an integer in range");
    return result;
}

inline quint32 toUInt32(const json& v, const std::string& key)
{
    return static_cast<quint32>(toInteger(v, key, 0, std::numeric_limits<quint32>::max()));
}

inline QString toString(const json& v, const std::string& key)
{
    if (!v.is_string())
        fail(key, "a string");
    return QString::fromStdString(v.get<std::string>());
}

inline QStringList toStringList(const json& v, const std::string& key)
{
    if (!v.is_array())
        fail(key, "an array of strings");
    QStringList out;
    out.reserve(static_cast<qsizetype>(v.size()));
    for (const json& e : v)
        out.append(toString(e, key));
    return out;
}

inline std::map<QString, QString> toStringMap(const json& v, const std::string& key)
{
    if (!v.is_object())
        fail(key, "an object of strings");
    std::map<QString, QString> out;
    for (auto it = v.begin(); it != v.end(); ++it)
        out[QString::fromStdString(it.key())] = toString(it.value(), key);
    return out;
}

// Reads of optional members into a value that already holds the fallback.
inline void read(const json& o, const std::string& k, bool& out)
{
    if (const json* v = member(o, k))
        out = toBool(*v, k);
}
inline void read(const json& o, const std::string& k, double& out)
{
    if (const json* v = member(o, k))
        out = toDouble(*v, k);
}
inline void read(const json& o, const std::string& k, qint64& out)
{
    if (const json* v = member(o, k))
        out = toInteger(*v, k);
}
inline void read(const json& o, const std::string& k, quint32& out)
{
    if (const json* v = member(o, k))
        out = toUInt32(*v, k);
}
inline void read(const json& o, const std::string& k, QString& out)
{
    if (const json* v = member(o, k))
        out = toString(*v, k);
}
inline void read(const json& o, const std::string& k, QStringList& out)
{
    if (const json* v = member(o, k))
        out = toStringList(*v, k);
}
inline void read(const json& o, const std::string& k, std::map<QString, QString>& out)
{
    if (const json* v = member(o, k))
        out = toStringMap(*v, k);
}

// Writing: doubles that JSON cannot carry fail the encoding instead of
// turning into null.
inline json number(double d)
{
    if (!std::isfinite(d))
        throw SettingsEncodeError("a number is not finite");
    return json(d);
}
inline json value(bool b) { return json(b); }
inline json value(double d) { return number(d); }
inline json value(qint64 i) { return json(static_cast<std::int64_t>(i)); }
inline json value(quint32 u) { return json(static_cast<std::uint32_t>(u)); }
inline json value(const QString& s) { return json(s.toStdString()); }
inline json value(const QStringList& list)
{
    json a = json::array();
    for (const QString& s : list)
        a.push_back(s.toStdString());
    return a;
}
inline json value(const std::map<QString, QString>& m)
{
    json o = json::object();
    for (const auto& [k, v] : m)
        o[k.toStdString()] = v.toStdString();
    return o;
}

} // namespace coding
} // namespace tarvio
