#pragma once

// nlohmann-json coding of QString, so records with QString members can use
// the usual to_json/from_json pairs.
#include <QString>
#include <nlohmann/json.hpp>

NLOHMANN_JSON_NAMESPACE_BEGIN
template <>
struct adl_serializer<QString> {
    static void to_json(json& j, const QString& s) { j = s.toStdString(); }
    static void from_json(const json& j, QString& s) { s = QString::fromStdString(j.get<std::string>()); }
};
NLOHMANN_JSON_NAMESPACE_END
