// The executable: real time, clock-seeded chance, the compiled-in pictures
// and real windows, then the window system's event loop.
#include "runtime/program.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/images.h"
#include "runtime/qt/qt_clock.h"
#include "runtime/qt/qt_windows.h"
#include "runtime/qt/resource_pictures.h"
#include "runtime/random.h"
#include "screens/startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char* argv[])
{
    // Whole scale factors only, so that the 1x pictures stay sharp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    runtime::qt::installFontSubstitutions();

    runtime::qt::ResourcePictures pictures;
    // The program's own icon is the one that every form carries.
    const runtime::PicturePtr icon = pictures.load("Form2_Icon");
    application.setWindowIcon(QIcon(QPixmap::fromImage(runtime::qt::wrap(icon->image()).copy())));

    runtime::qt::QtClock clock;
    runtime::ClockSeededRandom random;
    runtime::qt::QtWindowSystem windows;
    runtime::Program program({clock, random, pictures, &windows});
    screens::start(program);
    // However the program ends, by Command2 or by a close box, it ends well.
    if (!program.hasEnded())
        application.exec();
    return 0;
}
