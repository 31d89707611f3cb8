/*
 * Prepares the process, then gives the launcher the application's factory.
 */
#include "app/Main.h"
#include "platform/Launcher.h"

int main(int argc, char** argv)
{
    app::Main::prepareProcess();
    return platform::Launcher::run(argc, argv, [] { return std::make_unique<app::Main>(); });
}
