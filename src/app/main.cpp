/*
 * Runs the game with the arguments after the program name.
 */
#include "app/Game.h"

int main(int argc, char** argv) { return velkrin::runGame({argv + 1, argv + argc}); }
