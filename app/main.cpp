#include <QApplication>

#include "ui/main/frm_varnel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Varnel");
    app.setDesktopFileName("varnel");
    frm_Varnel Fenster;
    Fenster.show();
    return app.exec();
}
