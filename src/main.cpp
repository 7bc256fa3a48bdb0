/*
 * Hands the command line to PlayerMain and returns its exit code.
 */
#include "app/startup.h"

int main(int argc, char** argv) {
  return velton::PlayerMain(argc, argv);
}
