#pragma once

#include <QJSEngine>
#include <QQmlEngine>

namespace tarvio {

// The one instance, built by the composition root, behind a QML singleton
// type. A foreign declaration (QML_FOREIGN + QML_SINGLETON) returns it from
// its create(); the root sets it before any QML that uses it loads. Every
// engine gets the same object, and none of them owns it.
template <typename T>
class QmlInstance {
public:
    static void set(T* instance) { s_instance = instance; }
    static T* get() { return s_instance; }
    static T* create(QQmlEngine*, QJSEngine*)
    {
        if (s_instance)
            QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
        return s_instance;
    }

private:
    static inline T* s_instance = nullptr;
};

// The base of a foreign singleton declaration, which then only names the
// type:
//     struct FooSingleton : QmlSingleton<Foo> {
//         Q_GADGET QML_FOREIGN(tarvio::Foo) QML_NAMED_ELEMENT(Foo) QML_SINGLETON
//     };
template <typename T>
struct QmlSingleton {
    static T* create(QQmlEngine* qml, QJSEngine* js) { return QmlInstance<T>::create(qml, js); }
};

} // namespace tarvio
