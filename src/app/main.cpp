/*
 * Process entry: the return value of runConsole becomes the exit status.
 */
#include "app/console.h"

int main(int argc, char** argv) { return app::runConsole(argc, argv); }
