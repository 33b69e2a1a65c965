/*
 * Passes the arguments to headless::Main and exits with its result.
 */
#include "tools/headless/Driver.h"

int main(int argc, char** argv) { return headless::Main(argc, argv); }
