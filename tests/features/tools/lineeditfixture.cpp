// A Qt window with one focused line edit for the accessibility test: prints
// "ready", then prints the field's text for every line read on its input.
#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setText(QStringLiteral("ab"));
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    edit.setCursorPosition(1);
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char c;
        if (::read(STDIN_FILENO, &c, 1) <= 0)
            return app.quit();
        if (c == '\n') {
            std::printf("%s\n", edit.text().toUtf8().constData());
            std::fflush(stdout);
        }
    });
    return app.exec();
}
