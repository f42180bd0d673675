#include <QApplication>

#include "core/platform/IdiomaPrograma.h"
#include "core/startup/JOV_Splash.h"
#include "shell/JOV_mdi.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt's own dialogs (file and folder pickers) in Portuguese, like the rest of the program.
    const jov::IdiomaPrograma idioma;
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
        // The main window closes its tables while the splash still holds the application
        // folder's lock: no other copy may start on the folder before that is done.
        jov::JOV_mdi::Descarta();
    }
    return codigo;
}
