#include "app/Game.h"

int main() { return app::RunGame(nullptr); }
