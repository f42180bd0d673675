#include <QApplication>

#include "core/JOV_Splash.h"
#include "core/JOV_mdi.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The splash window closes before the main window shows; the program ends when the main
    // window ends it or the start-up fails, never because no window happens to be open.
    QApplication::setQuitOnLastWindowClosed(false);
    int codigo = 0;
    {
        jov::JOV_Splash splash(jov::JOV_mdi::SobDemanda());
        QObject::connect(
            &splash, &jov::JOV_Splash::Encerrar, &app, [] { QCoreApplication::exit(1); },
            Qt::QueuedConnection);
        splash.show();
        codigo = QApplication::exec();
    }
    jov::JOV_mdi::Descarta();
    return codigo;
}
