#pragma once

#include "model/archiveerror.h"
#include "platform/base/jsontext.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>
#include <variant>

namespace tarvio {

namespace archive {

bool sameShape(const nlohmann::json& stored, const nlohmann::json& expected);

} // namespace archive

// One value of type T kept in one JSON file (T has to_json/from_json).
// The file is read once, on construction. A missing file is empty; any
// other failure is kept and blocks every write, so a file we could not
// understand is never replaced by an empty or partial value.
template <typename T>
class LocalJSONArchive {
public:
    explicit LocalJSONArchive(QString url)
        : m_url(std::move(url))
    {
        auto read = archive::readFile(m_url);
        if (std::holds_alternative<archive::Missing>(read))
            return;
        if (auto* error = std::get_if<ArchiveError>(&read)) {
            m_readError = *error;
            return;
        }
        decode(std::get<QByteArray>(read));
    }

    const QString& url() const { return m_url; }
    const std::optional<T>& value() const { return m_value; }
    const std::optional<ArchiveError>& readError() const { return m_readError; }

    // Does not change the archive: value() stays what was read at creation.
    std::optional<ArchiveError> write(const T& value) const
    {
        if (m_readError)
            return m_readError;
        std::string bytes;
        try {
            bytes = nlohmann::json(value).dump();
        } catch (const nlohmann::json::exception& e) {
            return ArchiveError{ArchiveError::Kind::Unencodable, QString::fromUtf8(e.what())};
        }
        return archive::writeFile(m_url, QByteArray::fromStdString(bytes));
    }

private:
    void decode(const QByteArray& bytes)
    {
        // A byte loop, before anything is built: no record nests this far.
        if (jsontext::nestingDepth({bytes.constData(), std::size_t(bytes.size())}) > jsontext::maximumDepth)
            return fail(QStringLiteral("%1: the document nests deeper than %2 levels").arg(m_url).arg(jsontext::maximumDepth));
        try {
            const auto stored = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size());
            // A lenient from_json could read a document of another kind
            // (an array where an object belongs) as defaults; refuse it.
            if constexpr (std::is_default_constructible_v<T>) {
                if (!archive::sameShape(stored, nlohmann::json(T{})))
                    return fail(QStringLiteral("%1: the document has the wrong top-level type").arg(m_url));
            }
            m_value = stored.get<T>();
        } catch (const nlohmann::json::exception& e) {
            fail(QStringLiteral("%1: %2").arg(m_url, QString::fromUtf8(e.what())));
        }
    }

    void fail(const QString& detail)
    {
        m_value.reset();
        m_readError = ArchiveError{ArchiveError::Kind::Undecodable, detail};
    }

    QString m_url;
    std::optional<T> m_value;
    std::optional<ArchiveError> m_readError;
};

} // namespace tarvio
