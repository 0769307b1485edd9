#include "settings/controls/languagemenu.h"

#include "model/localizer.h"

#include <QVariantMap>

namespace tarvio {

QVariantList languageMenuOptions(const QString& currentLanguage)
{
    QVariantList out;
    out << QVariantMap{{QStringLiteral("title"), Localizer::translate(QStringLiteral("System language"), currentLanguage)},
                       {QStringLiteral("value"), QStringLiteral("system")}};
    for (const Localizer::Language& language : Localizer::languages())
        out << QVariantMap{{QStringLiteral("title"), language.name}, {QStringLiteral("value"), language.code}};
    return out;
}

} // namespace tarvio
