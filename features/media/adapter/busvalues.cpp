#include "features/media/adapter/busvalues.h"

#include <QStringList>
#include <QVariantMap>

#include <dbus/dbus.h>

namespace tarvio::mpris {

namespace {

QString textAt(DBusMessageIter* it)
{
    const char* s = nullptr;
    dbus_message_iter_get_basic(it, &s);
    return QString::fromUtf8(s ? s : "");
}

template <class T>
T basicAt(DBusMessageIter* it)
{
    T v{};
    dbus_message_iter_get_basic(it, &v);
    return v;
}

QVariant valueAt(DBusMessageIter* it, int depth);

QVariant arrayAt(DBusMessageIter* it, int depth)
{
    DBusMessageIter items;
    dbus_message_iter_recurse(it, &items);
    const int element = dbus_message_iter_get_element_type(it);
    int count = 0;
    if (element == DBUS_TYPE_DICT_ENTRY) {
        QVariantMap map;
        for (; dbus_message_iter_get_arg_type(&items) == DBUS_TYPE_DICT_ENTRY && count < maximumContainerItems;
             dbus_message_iter_next(&items), ++count) {
            DBusMessageIter entry;
            dbus_message_iter_recurse(&items, &entry);
            const QVariant key = valueAt(&entry, depth + 1);
            if (!dbus_message_iter_next(&entry))
                continue;
            map.insert(key.toString(), valueAt(&entry, depth + 1));
        }
        return map;
    }
    if (element == DBUS_TYPE_STRING || element == DBUS_TYPE_OBJECT_PATH) {
        QStringList list;
        for (; dbus_message_iter_get_arg_type(&items) == element && count < maximumContainerItems;
             dbus_message_iter_next(&items), ++count)
            list.append(textAt(&items));
        return list;
    }
    QVariantList list;
    for (; dbus_message_iter_get_arg_type(&items) != DBUS_TYPE_INVALID && count < maximumContainerItems;
         dbus_message_iter_next(&items), ++count)
        list.append(valueAt(&items, depth + 1));
    return list;
}

QVariant valueAt(DBusMessageIter* it, int depth)
{
    if (depth > maximumValueDepth)
        return {};
    switch (dbus_message_iter_get_arg_type(it)) {
    case DBUS_TYPE_BYTE: return QVariant::fromValue(basicAt<unsigned char>(it));
    case DBUS_TYPE_BOOLEAN: return bool(basicAt<dbus_bool_t>(it));
    case DBUS_TYPE_INT16: return QVariant::fromValue(basicAt<dbus_int16_t>(it));
    case DBUS_TYPE_UINT16: return QVariant::fromValue(basicAt<dbus_uint16_t>(it));
    case DBUS_TYPE_INT32: return QVariant::fromValue(int(basicAt<dbus_int32_t>(it)));
    case DBUS_TYPE_UINT32: return QVariant::fromValue(uint(basicAt<dbus_uint32_t>(it)));
    case DBUS_TYPE_INT64: return QVariant::fromValue(qlonglong(basicAt<dbus_int64_t>(it)));
    case DBUS_TYPE_UINT64: return QVariant::fromValue(qulonglong(basicAt<dbus_uint64_t>(it)));
    case DBUS_TYPE_DOUBLE: return basicAt<double>(it);
    case DBUS_TYPE_STRING:
    case DBUS_TYPE_OBJECT_PATH:
    case DBUS_TYPE_SIGNATURE: return textAt(it);
    case DBUS_TYPE_VARIANT: {
        DBusMessageIter inner;
        dbus_message_iter_recurse(it, &inner);
        return valueAt(&inner, depth + 1);
    }
    case DBUS_TYPE_ARRAY: return arrayAt(it, depth);
    case DBUS_TYPE_STRUCT: {
        DBusMessageIter fields;
        dbus_message_iter_recurse(it, &fields);
        QVariantList list;
        for (int count = 0; dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_INVALID && count < maximumContainerItems;
             dbus_message_iter_next(&fields), ++count)
            list.append(valueAt(&fields, depth + 1));
        return list;
    }
    default: return {}; // file descriptors among them: never taken
    }
}

} // namespace

QVariantList messageArguments(DBusMessage* message)
{
    QVariantList out;
    DBusMessageIter it;
    if (!message || !dbus_message_iter_init(message, &it))
        return out;
    for (int count = 0; dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_INVALID && count < maximumContainerItems;
         dbus_message_iter_next(&it), ++count)
        out.append(valueAt(&it, 0));
    return out;
}

} // namespace tarvio::mpris
