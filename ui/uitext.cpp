#include "ui/uitext.h"

namespace tarvio {

void UiText::setTranslator(Translate translate, bool english)
{
    m_translate = std::move(translate);
    m_english = english;
    ++m_revision;
    Q_EMIT changed();
}

} // namespace tarvio
