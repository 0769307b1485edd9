// A calling program's windows for the accessibility test: a call window
// with Mute and End call, and a ringing window with the caller, Accept and
// Decline. Prints "ready", then the title of every button pressed.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    auto report = [](QPushButton* b) {
        QObject::connect(b, &QPushButton::clicked, [b] {
            std::printf("%s\n", b->text().toUtf8().constData());
            std::fflush(stdout);
        });
    };
    QMainWindow call; // a frame, as calling programs' main windows are
    call.setWindowTitle(QStringLiteral("Meeting"));
    auto* central = new QWidget;
    call.setCentralWidget(central);
    auto* callLayout = new QVBoxLayout(central);
    for (const char* title : {"Mute", "End call"}) {
        auto* b = new QPushButton(QString::fromUtf8(title));
        report(b);
        callLayout->addWidget(b);
    }
    call.show();
    QDialog ringing;
    ringing.setWindowTitle(QStringLiteral("Incoming call"));
    auto* ringLayout = new QVBoxLayout(&ringing);
    ringLayout->addWidget(new QLabel(QStringLiteral("Incoming call")));
    ringLayout->addWidget(new QLabel(QStringLiteral("Ada Example")));
    for (const char* title : {"Accept", "Decline"}) {
        auto* b = new QPushButton(QString::fromUtf8(title));
        report(b);
        ringLayout->addWidget(b);
    }
    ringing.show();
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
