#include "app/Game.h"

int main() { return app::RunGame(nullptr) == 0 ? 0 : 1; }
