#pragma once

namespace Corvane::Framework::Console {

class ConsoleController;

/// The console on screen, if there is one. It enters itself here for as long as it lives, so that the run's own
/// commands reach it without knowing which scene holds it.
class ConsolePresence {
public:
    ConsoleController* Console() const { return console; }

private:
    friend class ConsoleController;
    ConsoleController* console = nullptr;
};

} // namespace Corvane::Framework::Console
