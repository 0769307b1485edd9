// Program entry. This file and what it links stay free of Qt: the headless
// modes must start as fast as a plain process, so the GUI lives in a module
// that is loaded only when a window is wanted.
#include "app/guiloader.h"

int main(int argc, char** argv)
{
    return tarvio::runGui(argc, argv);
}
