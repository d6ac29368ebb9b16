#include "players/IGame.h"
