// vexil: the desktop program.
#include <QApplication>

#include <string>
#include <vector>

#include "app/core/command_line.h"
#include "app/frame/vexil_app.h"
#include "platform/paths.h"

int main(int argc, char** argv)
{
    // The registration switches end the program before any window exists; there is
    // nothing to register outside the desktop file, which the installer ships.
    if (ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)).action != StartAction::Run)
        return 0;

    QApplication application(argc, argv);
    application.setApplicationName("Vexil");
    application.setOrganizationName("Ortelan Software");
    std::vector<std::string> arguments;
    for (const QString& argument : application.arguments().mid(1))
        arguments.push_back(argument.toStdString());

    CVexilApp vexil(ResourceFolder(), platform::DocumentsFolder());
    if (!vexil.InitInstance(ParseCommandLine(arguments)))
        return 1;
    const int result = application.exec();
    vexil.ExitInstance();
    return result;
}
